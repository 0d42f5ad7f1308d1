// The plain clear screen: its view with the time left, the replay key and its template.
#include "play/dialogs/LevelClearUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/TimerLogic.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

using namespace Engine;

// Fills the plain clear screen with the won level, the time left and the league and streak parts.
// Its buttons and both ways out come from the base class. In debug builds, Update passes a made-up
// streak change to the streak logic and then has ReplayWinContinuity show the bar anew.
void LevelClearUI::initView() {
    ShowWonLevel();
    std::string left = TimerLogic::formatCountdown(TimerLogic().getGameLeftTime());
    for (Text* t : leftTimeTexts)
        if (t) t->setText(left);
    ShowLeagueAndStreak();
}

void LevelClearUI::Update() {
    if (!AppConfig::IsDebug() || !Input::GetKeyUp(KeyCode::Q)) return;
    WinContinuityChangedEventParams change;
    change.from = idx;
    // The steps run 0 to 1, 1 to 2, 2 to 3 and then 3 back to 0, so repeated presses show the
    // rises and the loss.
    change.to = idx >= 3 ? 0 : idx + 1;
    idx = change.to;
    // The change is stored before the bar is switched off and on, so it is in place when the bar
    // shows again.
    if (auto logic = LogicMng::Live(&LogicMng::WinContinuityLogic)) logic->SetChangedEventParams(change);
    ReplayWinContinuity().Forget();
}

// The bar stays off for one frame so that switching it on counts as a new showing. The screen may
// be gone after that frame, hence the Ref.
Task<void> LevelClearUI::ReplayWinContinuity() {
    if (!winContinuityGO) co_return;
    Ref<GameObject> bar(winContinuityGO);
    bar->SetActive(false);
    co_await NextFrame();
    if (bar) bar->SetActive(true);
}

void LevelClearUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::LevelClearUI), [] {
        ScreenTemplate t(UIName::LevelClearUI);
        t.AddAnimator(0.3f, 0.2f);
        auto* ui = t.root->AddComponent<LevelClearUI>();
        const float starsY = 330;
        GameObject* panel = AddPanel(*ui, t, 1300, 560, starsY);
        ScreenTemplate::AddText(panel, "TimeLabel", "Time left", {0, 140}, {600, 70});
        // The text only holds the place; initView overwrites it.
        ui->leftTimeTexts.push_back(ScreenTemplate::AddText(panel, "LeftTime", "0:00", {0, 60}, {600, 90}));
        AddLeagueAndStreak(*ui, panel, starsY, -200);
        AddNextAndClose(*ui, panel, {0, -480}, {420, 130}, {400, 610});
        return t.root;
    });
}
