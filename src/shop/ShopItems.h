// The shop's row views: one component per row kind, filled from one shop-list entry and handling
// the row's button (buy, open the pass dialog, show the full list, restore).
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "data/records/ItemType.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "shop/ItemCountTexts.h"
#include "shop/ShopLogic.h"
#include "ui/SVItem.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

class YarvTimer;

/// A list entry as the shop page hands it to its list view.
class ShopRowData : public Orvane::UI::SVData {
public:
    ShowShopList entry;
};

class ShopItemBase : public Engine::Cloneable<ShopItemBase, Orvane::UI::SVItem> {
public:
    Engine::Ref<Engine::Text> productNameText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> cashText;
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Engine::Image> tagImg;
    /// The start point of the flying coins.
    Engine::Ref<Engine::Image> cashImg;
    Engine::Ref<Engine::GameObject> effectNode;
    ShowShopList Data;
    int NowIndex = 0;
    std::vector<std::pair<ItemType, int>> datalist;

    /// Fills the row from `data` at list position `index`; rebinds the button.
    virtual void Init(const ShowShopList& data, int index);
    virtual void SetTag();
    virtual void SetPrice();
    virtual void OnBuyClick();
    virtual void OnBuyFailed();
    virtual Engine::Task<void> OnBuySuccessAsync();
    virtual void SetItemData();
    /// Buys the row's product; the button is off while the purchase runs and on again after it,
    /// whatever its outcome.
    Engine::Task<void> OnBuyProduct();

    void UpdateData(Orvane::UI::SVData* data) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void SetBuyInteractable(bool on);
    /// The entry's product still has an active catalogue row.
    bool Buyable() const;
};

class ShopItemWithItems : public Engine::Cloneable<ShopItemWithItems, ShopItemBase>, public ItemCountTexts {
public:
    void Init(const ShowShopList& data, int index) override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class ShopItemPackBase : public Engine::Cloneable<ShopItemPackBase, ShopItemWithItems> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> layouts;

    /// Layout 1 for six contents, 2 for seven, else 0.
    void Init(const ShowShopList& data, int index) override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class ShopItem_ItemPack : public Engine::Cloneable<ShopItem_ItemPack, ShopItemPackBase> {
public:
    void Init(const ShowShopList& data, int index) override { ShopItemPackBase::Init(data, index); }
};

class ShopItem_UnlimitedItemPack : public Engine::Cloneable<ShopItem_UnlimitedItemPack, ShopItemPackBase> {};

/// The running offer's row: its old price and a countdown refreshed each real second while shown.
class ShopLimitSaleBase : public Engine::Cloneable<ShopLimitSaleBase, ShopItemWithItems> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> layouts;
    Engine::Ref<Engine::Text> lastTimeText;
    Engine::Ref<Engine::Text> oldPriceText;
    std::shared_ptr<YarvTimer> timer;

    /// Layout 0 below five contents, else 1.
    void Init(const ShowShopList& data, int index) override;
    /// The countdown; once the offer has ended the button stays off.
    void UpdateTime();

    ShopLimitSaleBase() = default;
    /// A copy never shares the original's timer.
    ShopLimitSaleBase(const ShopLimitSaleBase& other);
    ShopLimitSaleBase& operator=(const ShopLimitSaleBase&) = delete;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartTimer();
    void StopTimer();
};

class ShopItem_LimitSale : public Engine::Cloneable<ShopItem_LimitSale, ShopLimitSaleBase> {};
class ShopItem_UnlimitedLimitSale : public Engine::Cloneable<ShopItem_UnlimitedLimitSale, ShopLimitSaleBase> {};
class ShopItem_CashPack : public Engine::Cloneable<ShopItem_CashPack, ShopItemBase> {};
class ShopItem_NoAds : public Engine::Cloneable<ShopItem_NoAds, ShopItemBase> {};

/// Opens the pass purchase dialog instead of buying.
class ShopItem_Pass : public Engine::Cloneable<ShopItem_Pass, ShopItemBase> {
public:
    void OnBuyClick() override;
};

/// Switches the shop to the full list.
class ShopItem_BtnMore : public Engine::Cloneable<ShopItem_BtnMore, ShopItemBase> {
public:
    void OnBuyClick() override;
};

class ShopItem_BtnRestore : public Engine::Cloneable<ShopItem_BtnRestore, ShopItemBase> {
public:
    void OnBuyClick() override;
};
