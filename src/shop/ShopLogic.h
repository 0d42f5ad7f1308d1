// The shop lists (head rows, the full list, the simple list around the best payment) and the one
// door through which the game buys anything, behind the waiting overlay.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/IapShopTable.h"
#include "engine/Task.h"
#include "play/ctrl/LevelServices.h"
#include "shop/IShopPass.h"
#include "ui/IShopListChoice.h"

class OfferLogic;

/// One entry of a shop list.
struct ShowShopList {
    /// The row kind (the catalogue's `Type`); -1 the "more" button, -2 the restore button.
    int Type = 0;
    /// The row shown; none for the "more" button.
    std::shared_ptr<const IapShopElement> Data;
};

/// Lends the screen facade its list choice while it lives; opens the piggy bank after a won level.
class ShopLogic : public IShopListChoice, public ILevelPiggyBank {
public:
    using Purchase = std::function<Engine::Task<bool>(std::string)>;

    ShopLogic();
    ~ShopLogic() override;
    ShopLogic(const ShopLogic&) = delete;
    ShopLogic& operator=(const ShopLogic&) = delete;

    /// 0: the simple list; other values: the full list.
    int NowShowListType = 0;

    /// The battle pass; none: no pass row, and no pass product to buy.
    std::shared_ptr<IShopPass> pass;
    /// The offers; none: no offer row.
    std::weak_ptr<OfferLogic> offer;
    /// The purchase flow; none: the logic owner's IAPLogic.
    Purchase purchase;

    int GetShopListType() override { return NowShowListType; }
    void SetShopListType(int type) override { NowShowListType = type; }

    /// A new list on every call: the head rows (pass, offer), then the list of NowShowListType.
    std::vector<ShowShopList> GetShopList();
    /// The price window of one row kind: `getcount` active rows around the last one priced at most
    /// `hightPrice`, pulled back to end at the last row, sorted by price.
    std::vector<ShowShopList> GetShopByType(int type, int getcount, float hightPrice);

    /// Buys behind the waiting overlay; true when the purchase was processed. An offer or the ad
    /// removal then sends "RefreshShopList".
    Engine::Task<bool> Buy(std::string productId);
    Engine::Task<bool> buyPiggy();
    bool OpenPiggyBank(int piggyCash, std::function<void()> onClose) override;
    /// Buys the season's pass product ("BattlePassClick" first).
    Engine::Task<bool> buyGoldenPass();

private:
    std::vector<ShowShopList> HeadRows();
    /// The entry of the product; none (logged once per kind) when the catalogue lacks it.
    void AddNoAd(std::vector<ShowShopList>& list);
    void AddRestore(std::vector<ShowShopList>& list);
    /// The overlay opens before and closes after the purchase on every path, a fault included
    /// (which answers false).
    Engine::Task<bool> BuyBehindWaiting(std::string productId);

    bool noAdMissingLogged = false;
    bool restoreMissingLogged = false;
};
