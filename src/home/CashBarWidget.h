// The coin bar: shows the displayed coins, counts up through "UpdateCashInView", and its sale badge.
#pragma once
#include <functional>

#include "core/event/BaseEventParams.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

class CashBarWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Button> ShopBtn;
    Engine::Ref<Engine::Text> CashTxt;
    /// The sale badge; shown while an offer runs.
    Engine::Ref<Engine::GameObject> SaleObj;
    /// The coin icon: where flying coins land.
    Engine::Ref<Engine::GameObject> CoinObj;
    /// The "+" icon.
    Engine::Ref<Engine::GameObject> addIcon;
    /// Run by the bar's button; set by the hosting screen.
    std::function<void()> addAction;
    /// A bar of the flying-coins screen ignores both coin events.
    bool IsInFlyCashUI = false;
    /// Seconds of a count-up.
    float duration = 0.5f;
    int from = 0;
    int to = 0;
    bool isStart = false;

    /// CashTxt := the displayed coins.
    void UpdateInfo();
    /// "UpdateCashBar".
    void UpdateInfo(BaseEventParams* params);
    /// "UpdateCashInView": counts from the payload's `from` to its `to`.
    void UpdateInfoWithAnim(BaseEventParams* params);
    /// Counts up from `from` to `to` in `duration`; a decrease shows `to` at once.
    Engine::Task<void> AddCash(int from, int to);
    void HideAddIcon();
    void ShowAddIcon();
    /// The sale badge follows the offers once the start sequence has completed.
    void UpdateSale();
    /// Opens the shop with the short list.
    void OnOpenShop();

    /// Builds a bar under `parent`: its button, "Icon", "Count", "Plus" and "Sale".
    static CashBarWidget* Create(Engine::GameObject* parent, const char* name, bool withPlus);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Register(bool on);
};
