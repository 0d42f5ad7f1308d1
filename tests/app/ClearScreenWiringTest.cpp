// The clear screen on the real league logic: who sees the star flight.
#include <gtest/gtest.h>

#include "app/ClearScreenWiring.h"
#include "app/LevelFlowWiring.h"
#include "data/records/DataMng.h"
#include "league/RankLogic.h"
#include "play/dialogs/IClearLeague.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/StarPopWidget.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"
#include "ui/UIName.h"

namespace {

// Installs the app's own wiring and a real RankLogic over the UI test base, so the answers come
// from the game's league rules and not from a stub.
class ClearScreenWiring : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        App::ClearScreenWiring::Install();
        App::LevelFlowWiring::Install();
        LevelClearStarMultiUI::RegisterTemplate();
        // The test makes the league logic itself, since no game start runs here to create it; the
        // test sets its status directly.
        LogicMng::Instance().RankLogic = std::make_shared<RankLogic>();
        flow = LevelFlow::Get();
        ASSERT_TRUE(flow) << "the wiring attaches the dialogs' provider";
    }
    void TearDown() override {
        ClearLeague::Detach();
        // The test's own reference is released before the wiring that provided it is removed.
        flow.reset();
        App::LevelFlowWiring::Remove();
        // The bare logic owner made here must not stand in for the app's in later tests.
        LogicMng::Reset();
        UITest::TearDown();
    }
    std::shared_ptr<ILevelFlow> flow;
};

TEST_F(ClearScreenWiring, StarsFlyOnlyDuringASeasonFromLevelSixteen) {
    struct Case {
        int playerLevel;
        RankActivityStatus status;
        int flown;
    };
    // Both conditions are needed. At 16 in a running season all three stars fly; at 15 none do,
    // though the season runs; at 16 with the season in its result phase, or at 40 without a
    // season, none do either.
    for (Case c : {Case{16, RankActivityStatus::Go, 3}, Case{15, RankActivityStatus::Go, 0},
                   Case{16, RankActivityStatus::Result, 0}, Case{40, RankActivityStatus::None, 0}}) {
        SCOPED_TRACE(c.playerLevel);
        DataMng::Instance().PlayerData->Level = c.playerLevel;
        LogicMng::Instance().RankLogic->CurrentStatus = c.status;
        // Opened anew for each case, after level and status are set, so that nothing from the
        // previous case remains in the screen.
        auto* ui = Open("UI/" + std::string(UIName::LevelClearStarMultiUI))->GetComponent<LevelClearStarMultiUI>();
        // The call returns how many of the three requested stars take off.
        EXPECT_EQ(ui->starPop->startPopAnim(3), c.flown);
        // The flow looks at the season alone: at level 15 it still reports a running season,
        // although no star flies.
        EXPECT_EQ(flow->RankIsGo(), c.status == RankActivityStatus::Go);
        Engine::Destroy(ui->gameObject());
    }
}

} // namespace
