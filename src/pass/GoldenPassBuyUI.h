// The pass ticket's purchase dialog, its open request and the confirmation after a purchase.
#pragma once
#include <functional>
#include <string>

#include "core/track/PassTrackEvents.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

/// Opens the purchase dialog with its opener, which picks the dialog's variant.
class GoldenPassBuyUIOpenEventParams : public UIOpenEventParams {
public:
    explicit GoldenPassBuyUIOpenEventParams(BattlePassBuyUIFrom from = BattlePassBuyUIFrom::BattlePassUI)
        : UIOpenEventParams(UIName::GoldenPassBuyUI), from(from) {}
    BattlePassBuyUIFrom from;
};

/// Offers the ticket with its price, the season's countdown and the lives it gives.
class GoldenPassBuyUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::GameObject> timeNode;
    Engine::Ref<Engine::Text> timeText;
    /// "{0}" the lives with the ticket, "{1}" the current cap.
    std::string lifeStr = "Lives up to {0} (now {1})";
    Engine::Ref<Engine::Text> lifeText;
    Engine::Ref<Engine::GameObject> spaceNode;
    Engine::Ref<Engine::GameObject> addTimeNode;
    /// Runs when the completed dialog is confirmed.
    std::function<void()> okAction;
    /// Runs when this dialog is closed without buying.
    std::function<void()> closeAction;
    BattlePassBuyUIFrom from = BattlePassBuyUIFrom::BattlePassUI;

    void Init(BaseEventParams* data) override;
    void initView();
    void setCountdownText();
    void initPriceText();
    Engine::Task<void> onBtnClick();
    Engine::Task<void> onCloseBtnClick();

    /// Opens the dialog for `from` and hands it `okAction` (and `closeAction`); records the opening.
    /// The strip's openers pass the open request; the others open by name.
    static GoldenPassBuyUI* OpenFrom(BattlePassBuyUIFrom from, std::function<void()> okAction,
                                     std::function<void()> closeAction = {}, bool withParams = false);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Task<void> tick(int run);
    int timerRun_ = 0;
};

/// Confirms a purchase; both buttons run the ok action once.
class GoldenPassBuyCompletedUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::Button> closeBtn;
    std::function<void()> okAction;

    void Init(BaseEventParams* data) override;
    Engine::Task<void> onBtnClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
};
