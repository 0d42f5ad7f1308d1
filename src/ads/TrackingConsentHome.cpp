// TrackingConsentHome: the consent step of the home screen.
#include "ads/TrackingConsentHome.h"

#include "ads/AllowTrackingLogic.h"
#include "ads/AllowTrackingUI.h"
#include "ads/TrackRewardUI.h"
#include "ads/TrackingWidget.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

bool TrackingConsentHome::CheckPopAllowTracking() {
    auto logic = LogicMng::Live(&LogicMng::AllowTrackingLogic);
    return logic && logic->checkPopAllowTracking();
}

bool TrackingConsentHome::CheckPopAllowTrackingReward() {
    return LogicMng::Live(&LogicMng::AllowTrackingLogic) && AllowTrackingLogic::checkPopAllowTrackingReward();
}

void TrackingConsentHome::OpenAllowTracking(std::function<void()> ok, std::function<void()> close) {
    auto* dialog = dynamic_cast<AllowTrackingUI*>(UIHelp::Open(UIName::AllowTrackingUI));
    if (!dialog) {
        // No dialog: the home screen goes on as after a close.
        if (close) close();
        return;
    }
    dialog->okAction = std::move(ok);
    dialog->closeAction = std::move(close);
}

void TrackingConsentHome::OpenTrackReward(std::function<void()> ok) {
    auto* dialog = dynamic_cast<TrackRewardUI*>(UIHelp::Open(UIName::TrackRewardUI));
    // The button goes as soon as the reward is taken, not at the next home opening.
    if (dialog) dialog->okAction = [ok = std::move(ok)] {
        RefreshTrackingWidget();
        if (ok) ok();
    };
    // No dialog: the home screen must not wait for it.
    else if (ok) ok();
}

void TrackingConsentHome::RefreshTrackingWidget() {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    auto* home = screens ? dynamic_cast<MainUI*>(screens->GetUIByName(UIName::MainUI)) : nullptr;
    if (home && home->mainPage) TrackingWidget::Refresh(home->mainPage->trackingWidget);
}
