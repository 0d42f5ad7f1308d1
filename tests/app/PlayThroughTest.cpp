// The real game in process: a fresh install plays its first level to the win and goes on to level 2.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include "app/StartWiring.h"
#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/ToyTemplates.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Scene.h"
#include "home/NotificationManager.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class PlayThroughTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::FreshGameProcess(dataDir);
    }
    void TearDown() override {
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }

    /// Picks the goal toys three at a time, as a player would, until the level is won.
    static void PickEveryGoal() {
        MatchLogic* rules = MatchLogic::instance;
        ASSERT_TRUE(rules);
        GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
        ASSERT_TRUE(board);
        // Only this level's toys: the next level may start while the last match settles.
        const int level = GameCtrl::Instance().PlayingLevel;
        auto playing = [&] { return GameCtrl::Instance().isGaming && GameCtrl::Instance().PlayingLevel == level; };
        for (int round = 0; round < 50 && playing() && !rules->checkWin(); ++round) {
            ASSERT_FALSE(rules->goalsDic.empty());
            std::string id;
            for (const auto& [goal, left] : rules->goalsDic)
                if (left > 0) id = goal;
            ASSERT_FALSE(id.empty());
            for (int index : rules->FindFromGround(id, 3)) {
                StepUntil([] { return GameCtrl::Instance().isGamingTouch; }, 300);
                ASSERT_TRUE(playing());
                Toy* toy = board->FindToy(index);
                ASSERT_TRUE(toy) << id << " " << index;
                board->onSelectToy(toy);
                Frames(3);
            }
            Frames(60);
        }
        EXPECT_TRUE(rules->checkWin() || !playing()) << "level " << level << " not won";
    }
};

TEST_F(PlayThroughTest, AFreshInstallWinsLevelOneAndLevelTwoStarts) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    ASSERT_EQ(ctrl().PlayingLevel, 1);
    const int stars = DataMng::Instance().PlayerData->StarCount;

    PickEveryGoal();
    // The win: the records, then the clear screen over the in-level screen.
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 2; }, 300);
    EXPECT_GT(DataMng::Instance().PlayerData->StarCount, stars);
    StepUntil(
        [] {
            return Screens()->GetUIByName(UIName::LevelClearStarMultiUI) || Screens()->GetUIByName(UIName::LevelClearUI) ||
                   ctrl().isGaming;
        },
        600);
    if (auto* clear = dynamic_cast<LevelClearStarMultiUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI))) {
        ASSERT_TRUE(clear->continueAction);
        auto next = clear->continueAction;
        next();
    } else if (auto* plain = dynamic_cast<LevelClearUI*>(Screens()->GetUIByName(UIName::LevelClearUI))) {
        ASSERT_TRUE(plain->continueAction);
        auto next = plain->continueAction;
        next();
    }
    StepUntil([] { return ctrl().PlayingLevel == 2 && ctrl().StateName() == "Running"; }, 1500);
    EXPECT_EQ(Screens()->GetTopUIName(), "GameUI");
}

} // namespace
