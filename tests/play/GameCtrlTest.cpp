// The level controller's playing level and fingerprint, as the tracking helper reads them.
#include <gtest/gtest.h>

#include "core/TrackHelper.h"
#include "play/GameCtrl.h"
#include "support/EngineTest.h"

namespace {

using GameCtrlTest = TestSupport::EngineTest;

// Sets the playing level on the level controller and reads it back through the tracking helper,
// which has to follow the controller's current value and its fingerprint. Without a level both
// report 0.
TEST_F(GameCtrlTest, TrackingHelperReadsThePlayingLevel) {
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, 0);
    EXPECT_EQ(GameCtrl::Instance().calcMd5(), "cfcd208495d565ef66e7dff9f98764da");

    GameCtrl::Instance().PlayingLevel = 7;
    EXPECT_EQ(GameCtrl::Instance().calcMd5(), "8f14e45fceea167a5a36dedd4bea2543");
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 7);
    EXPECT_EQ(TrackHelper::GetRunningPuzzleMd5(), "8f14e45fceea167a5a36dedd4bea2543");
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevelName(), "level_7");
    // StartLevel fixes the level that GetPlayerLevel reports: the controller moves on to 8, but 7
    // stays.
    TrackHelper::StartLevel(LevelKind::Regular);
    GameCtrl::Instance().PlayingLevel = 8;
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 7);
}

TEST_F(GameCtrlTest, ANewWorldStartsWithoutAPlayingLevel) {
    GameCtrl::Instance().PlayingLevel = 12;
    // The old controller is gone after this, so Instance() is fetched anew each time. Setting 3 at
    // the end shows that the helper reads the new controller and not a kept one.
    Engine::Singletons::ResetAll();
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 0);
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, 0);
    GameCtrl::Instance().PlayingLevel = 3;
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 3);
}

} // namespace
