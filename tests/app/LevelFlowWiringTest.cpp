// The level-flow dialogs' services on the real coin display, league and ad logic.
#include <gtest/gtest.h>

#include "ads/AdLogic.h"
#include "app/LevelFlowWiring.h"
#include "home/FlyCashUI.h"
#include "league/RankLogic.h"
#include "play/dialogs/LevelFlowServices.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"

namespace {

class LevelFlowWiring : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        App::LevelFlowWiring::Install();
    }
    void TearDown() override {
        LevelFlowServices::Reset();
        AdLogic::ShowRewarded = nullptr;
        FlyCashUI::CurDisplayCash = 0;
        LogicMng::Reset();
        UITest::TearDown();
    }
};

TEST_F(LevelFlowWiring, TheCoinPreviewMovesTheDisplayedCoinsOnly) {
    FlyCashUI::CurDisplayCash = 500;
    EXPECT_EQ(LevelFlowServices::DisplayCash(), 500);
    LevelFlowServices::SetDisplayCash(430);
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 430);
}

TEST_F(LevelFlowWiring, TheLeagueAndTheVideoAnswerThroughTheirLogic) {
    EXPECT_FALSE(LevelFlowServices::RankIsGo()) << "no logic owner yet";
    Engine::Task<bool> none = LevelFlowServices::WatchRV(RewardedAdFrom::OutOfSpace);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result());

    LogicMng::Instance().RankLogic = std::make_shared<RankLogic>();
    LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
    for (auto status : {RankActivityStatus::None, RankActivityStatus::Go, RankActivityStatus::Result}) {
        LogicMng::Instance().RankLogic->CurrentStatus = status;
        EXPECT_EQ(LevelFlowServices::RankIsGo(), status == RankActivityStatus::Go);
    }
    std::vector<RewardedAdFrom> shown;
    AdLogic::ShowRewarded = [&shown](RewardedAdFrom from) -> Engine::Task<bool> {
        shown.push_back(from);
        co_return true;
    };
    Engine::Task<bool> watched = LevelFlowServices::WatchRV(RewardedAdFrom::OutOfTime);
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(shown, std::vector<RewardedAdFrom>{RewardedAdFrom::OutOfTime});
}

} // namespace
