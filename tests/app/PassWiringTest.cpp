// The activity scheduler's wiring: the versus event behind its seam and the level start's call.
#include <gtest/gtest.h>

#include "app/LogicWiring.h"
#include "app/PlayWiring.h"
#include "league/PKActivityLogic.h"
#include "pass/GActivityManagerLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"

namespace {

class PassWiring : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        GameCtrl::services = {};
        LogicMng::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(PassWiring, TheSchedulerReachesTheVersusEventAndRunsAtTheLevelStart) {
    App::LogicWiring::Install();
    App::PlayWiring::Install();
    auto& m = LogicMng::Instance();
    ASSERT_TRUE(m.GActivityManagerLogic && m.PKActivityLogic);
    EXPECT_EQ(m.GActivityManagerLogic->versusActivityInfo.lock().get(),
              static_cast<IVersusActivityInfo*>(m.PKActivityLogic.get()));
    ASSERT_TRUE(GameCtrl::services.InitActivityInfo);
    GameCtrl::services.InitActivityInfo();
    EXPECT_EQ(log.Count("GActivityManagerLogic-->initActivityInfo</color> Default"), 1u);
    EXPECT_EQ(log.Count("GActivityManagerLogic-->initActivityInfo</color> PKActivity"), 1u);
}

} // namespace
