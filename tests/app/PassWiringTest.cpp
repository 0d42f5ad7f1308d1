// The pass's wiring: the versus event behind the scheduler's seam, and the level controller's pass.
#include <gtest/gtest.h>

#include "app/LogicWiring.h"
#include "league/PKActivityLogic.h"
#include "pass/GActivityManagerLogic.h"
#include "pass/GoldenPassLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"

namespace {

// Installs the real wiring without starting the game and checks that objects are linked by
// identity, then by effect through the log. LogicMng owns the logic objects while the scheduler
// and the level controller hold weak links, so TearDown resets it before the engine goes.
class PassWiring : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        LogicMng::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(PassWiring, TheSchedulerReachesTheVersusEventAndTheLevelStartReachesTheScheduler) {
    App::LogicWiring::Install();
    auto& m = LogicMng::Instance();
    ASSERT_TRUE(m.GActivityManagerLogic && m.PKActivityLogic && m.GoldenPassLogic);
    // The cast to the interface makes both sides the same pointer type.
    EXPECT_EQ(m.GActivityManagerLogic->versusActivityInfo.lock().get(),
              static_cast<IVersusActivityInfo*>(m.PKActivityLogic.get()));
    auto pass = GameCtrl::Instance().pass.lock();
    ASSERT_EQ(pass.get(), static_cast<ILevelPass*>(m.GoldenPassLogic.get()));
    pass->InitActivityInfo();
    EXPECT_EQ(log.Count("GActivityManagerLogic-->initActivityInfo</color> Default"), 1u);
    EXPECT_EQ(log.Count("GActivityManagerLogic-->initActivityInfo</color> PKActivity"), 1u);
    // The locked pointer is itself an owner; kept, it would stop the link from expiring after the
    // reset.
    pass.reset();
    LogicMng::Reset();
    EXPECT_TRUE(GameCtrl::Instance().pass.expired()) << "the pass goes with its owner";
}

} // namespace
