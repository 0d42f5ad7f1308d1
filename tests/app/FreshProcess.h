#pragma once
// What a new process of the game starts with, for the whole-app tests: the saved records stay in
// the data folder, everything held in memory starts over.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/StartWiring.h"
#include "board/ToyTemplates.h"
#include "play/ctrl/GameCtrl.h"
#include "board/Toy.h"
#include "board/MatchLogic.h"
#include "board/GroundView.h"
#include "board/GroundMgr.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "home/NotificationManager.h"
#include "pass/GoldenPassLogic.h"
#include "pass/GoldenPassStartUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "platform/RemoteConfigService.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace TestSupport {

/// Empties the engine and the logic objects, clears the start flags, installs the remote
/// configuration stand-in (`remote`, or a local one) and the app's wiring; with `toyModels`, the
/// catalogue's toy templates from the toy models, as the launcher does.
inline void FreshGameProcess(const std::filesystem::path& dataDir,
                             std::unique_ptr<Platform::IRemoteConfigService> remote = nullptr,
                             bool toyModels = true) {
    Engine::EngineLoop::Reset();
    Engine::Application::SetResourcesPath(BuildResources());
    Engine::Application::SetPersistentDataPath(dataDir);
    LogicMng::Reset();
    GameStart::IsStarted = false;
    GameStart::isFirstOpen = false;
    GameStart::failure.reset();
    NotificationManager::unregisterCount = NotificationManager::registerCount = 0;
    if (!remote) remote = std::make_unique<Platform::LocalRemoteConfigService>();
    Platform::RemoteConfigService::Install(std::move(remote));
    App::StartWiring::Install();
    if (toyModels) ToyTemplates::Install();
}

/// Waits a while for the pass season's start dialog among the home popups and, when it shows,
/// dismisses it as a player would: its close opens the progress screen, whose close closes both.
inline void DismissPassSeasonStart(int maxFrames = 300) {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    auto shown = [screens] { return screens && screens->GetUIByName(UIName::GoldenPassStartUI) != nullptr; };
    if (!Engine::EngineLoop::StepUntil(shown, maxFrames, 1.0f / 30.0f)) return;
    auto* start = dynamic_cast<GoldenPassStartUI*>(screens->GetUIByName(UIName::GoldenPassStartUI));
    ASSERT_TRUE(start);
    Engine::EngineLoop::StepUntil([start] { return start->CanClick(); }, 120, 1.0f / 30.0f);
    Click(start->closeBtn->gameObject());
    auto* progress = screens->GetUIByName(UIName::GoldenPassProgressUI);
    ASSERT_TRUE(progress);
    progress->Close().Forget();
    auto gone = [screens] { return screens->GetUIByName(UIName::GoldenPassStartUI) == nullptr; };
    ASSERT_TRUE(Engine::EngineLoop::StepUntil(gone, 300, 1.0f / 30.0f));
}

/// Joins the running pass season now and counts its start dialog as shown, so that the next
/// process, in the same season, shows none (for cases about other home popups).
inline void AnnouncePassSeason() {
    if (auto pass = LogicMng::Instance().GoldenPassLogic) pass->InitActivityInfo();
    Engine::EngineLoop::StepUntil([] { return DataMng::Instance().PassData->Times >= 1; }, 60, 1.0f / 30.0f);
    PassData& record = *DataMng::Instance().PassData;
    record.PopStart = true;
    record.Save();
}

/// Counts every guide as done and today's daily bonus as taken, and saves them, so that the home
/// screen opens without either.
inline void FinishGuidesAndTodaysBonus() {
    OtherData& other = *DataMng::Instance().OtherData;
    for (auto& step : other.GuideSteps) step = 99;
    other.LastDailyBonusTime = DateTimeUtil::Now();
    other.Save();
}

/// Counts the ad-removal offer as just made and saves it, so that no offer follows the
/// interstitials of cases about other things.
inline void MarkRemoveAdOfferSeen() {
    OtherData& other = *DataMng::Instance().OtherData;
    other.RemoveAdTipTime = DateTimeUtil::Now();
    other.Save();
}

/// Goes into the level that is starting, through the level-start dialog where one opens.
inline void EnterStartingLevel() {
    auto until = [](const std::function<bool()>& done, int maxFrames) {
        ASSERT_TRUE(Engine::EngineLoop::StepUntil(done, maxFrames, 1.0f / 30.0f))
            << "condition not met in " << maxFrames << " frames";
    };
    auto* screens = Orvane::UI::UIManager::Instance.get();
    auto running = [] { return GameCtrl::Instance().StateName() == "Running"; };
    until([&] { return running() || screens->GetUIByName(UIName::LevelStartUI); }, 1500);
    if (auto* start = dynamic_cast<LevelStartUI*>(screens->GetUIByName(UIName::LevelStartUI))) {
        until([&] { return start->CanClick() && start->guideCanClick; }, 120);
        Tap(start->okBtn->gameObject());
    }
    until(running, 1500);
}

/// A whole-app test that starts each case as a fresh process on its own data folder.
class FreshProcessTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FreshProcess();
    }
    void TearDown() override {
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    void FreshProcess() { FreshGameProcess(dataDir); }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
    /// Closes the popups that come over the `under` screens (home, or the screens leaving for it),
    /// one at a time as a player would, until `done`, or until none comes within `wait` frames.
    static void ClosePopupsUntil(const std::function<bool()>& done, const std::vector<std::string_view>& under,
                                 int wait = 90, int maxPopups = 6) {
        auto top = [] { return Screens()->GetTopUIName(); };
        auto popupOnTop = [&] {
            return !top().empty() && std::find(under.begin(), under.end(), top()) == under.end();
        };
        for (int i = 0; i < maxPopups && !done(); ++i) {
            if (!Engine::EngineLoop::StepUntil([&] { return done() || popupOnTop(); }, wait, 1.0f / 30.0f) || done())
                return;
            const std::string popup = top();
            UIHelp::Close(popup);
            StepUntil([&] { return top() != popup; }, 100);
        }
    }
    /// Picks the goal toys three at a time until the level is won.
    static void PickEveryGoal() {
        MatchLogic* rules = MatchLogic::instance;
        ASSERT_TRUE(rules);
        GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
        ASSERT_TRUE(board);
        const int level = GameCtrl::Instance().PlayingLevel;
        auto playing = [&] { return GameCtrl::Instance().isGaming && GameCtrl::Instance().PlayingLevel == level; };
        for (int round = 0; round < 50 && playing() && !rules->checkWin(); ++round) {
            std::string id;
            for (const auto& [goal, left] : rules->goalsDic)
                if (left > 0) id = goal;
            ASSERT_FALSE(id.empty());
            for (int index : rules->FindFromGround(id, 3)) {
                StepUntil([] { return GameCtrl::Instance().isGamingTouch; }, 300);
                Toy* toy = board->FindToy(index);
                ASSERT_TRUE(toy);
                board->onSelectToy(toy);
                Frames(3);
            }
            Frames(60);
        }
    }
    /// Fills the row with toys of which no three are alike.
    static void FillTheRow() {
        MatchLogic* rules = MatchLogic::instance;
        GroundView* board = GroundMgr::Instance->GetGroundView();
        std::map<std::string, int> taken;
        for (int n = 0; n < 40 && GameCtrl::Instance().isGaming && !Screens()->GetUIByName(UIName::OutOfUI); ++n) {
            StepUntil([] { return GameCtrl::Instance().isGamingTouch || Screens()->GetUIByName(UIName::OutOfUI); }, 300);
            if (Screens()->GetUIByName(UIName::OutOfUI)) break;
            Toy* pick = nullptr;
            for (int index : rules->groundIndexList) {
                Toy* t = board->FindToy(index);
                if (t && t->toyItem && taken[t->toyItem->id] < 2) {
                    pick = t;
                    break;
                }
            }
            ASSERT_TRUE(pick);
            ++taken[pick->toyItem->id];
            board->onSelectToy(pick);
            Frames(20);
        }
    }
};

} // namespace TestSupport
