// The dialog of the running limited-time offer: its contents, coins, prices, countdown and buy button.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/records/ItemType.h"
#include "data/tables/IapShopTable.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "shop/ItemCountTexts.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

class YarvTimer;

class OfferUI : public Orvane::UI::BaseUI, public ItemCountTexts {
public:
    std::shared_ptr<const IapShopElement> Data;
    Engine::Ref<Engine::Text> RewardNum, Price, OldPrice, ShowTime, MoreText;
    Engine::Ref<Engine::GameObject> MorePanel, ItemParent4, ItemParent7A, ItemParent7B, StartPoint;
    Engine::Ref<Engine::Image> Ads;
    Engine::Ref<Engine::Button> BuyThisBtn, CloseBtn;
    /// Set by the opener; runs once after the dialog has closed.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    Engine::Task<void> closeUI();
    Engine::Task<void> OnBuyProduct();
    void UpdateInfo();

    /// The pack's contents in display order, each with its amount above 0.
    static std::vector<std::pair<ItemType, int>> Contents(const IapShopElement& row);
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitLimitedSale();
    void SetData();
    void StopTimer();
    std::shared_ptr<YarvTimer> timer;
};
