// The continue dialog of a level about to be lost: coins, a rewarded video or the battle pass; its
// first close shows what giving up loses, the second gives up.
#pragma once
#include "play/ctrl/LevelDialogs.h"
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/dialogs/DifficultDynamicUI.h"
#include "play/ctrl/OutType.h"

class LastChanceItemWidget;
class OutOfItemWidget;

enum class OutOfUIStatus : int { OutOf = 0, LastChance = 1 };

class OutOfUI : public DifficultDynamicUI, public ILevelContinueDialog {
public:
    void OfferContinue(OutType type, Ways ways) override;
    std::vector<Engine::Text*> titleTextArr, priceTexts, descTexts, lightningTexts, rvTimeCountTexts;
    Engine::GameObject* rvBtnGroup = nullptr;
    Engine::Button* sureBtnLong = nullptr;
    Engine::Button* sureBtnShort = nullptr;
    Engine::Button* closeBtn = nullptr;
    /// Paid continue; filled by the opener.
    std::function<void()> okAction;
    /// Give up; filled by the opener.
    std::function<void()> cancelAction;
    /// Video continue; filled by the opener.
    std::function<void()> rvAction;
    /// The continue after a battle-pass purchase (no coins taken); without it the paid continue runs.
    std::function<void()> passAction;
    Engine::Button* rvBtn = nullptr;
    OutOfItemWidget* outOfItemWidget = nullptr;
    Engine::CanvasGroup* outOfItemWidgetCanvasGroup = nullptr;
    ::LastChanceItemWidget* LastChanceItemWidget = nullptr;
    Engine::CanvasGroup* LastChanceItemWidgetCanvasGroup = nullptr;
    /// The battle-pass offer strip (its behaviour is the pass subsystem's).
    Engine::GameObject* GoldenPassBottomWidget = nullptr;
    OutType outType = OutType::Time;
    OutOfUIStatus outOfUIStatus = OutOfUIStatus::OutOf;

    void Init(BaseEventParams* data) override;
    /// Prepares one opening of `type`; the opener calls it after filling the callbacks.
    void SetOutType(OutType type);
    void SetCanClick(bool v);
    void OnSure();
    void OnClose();
    Engine::Task<void> onRvBtnClick();
    Engine::Task<void> ChangeStatus();

    static void RegisterTemplate();

private:
    /// What the pass strip runs after a purchase.
    Engine::Task<void> PassContinue();
    /// Opens this dialog again once `shop` has left the screen stack.
    Engine::Task<void> BackAfterShop(Orvane::UI::BaseUI* opened);
    static void Call(std::function<void()>& action);
};
