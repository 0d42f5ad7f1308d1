// The level-flow dialogs' services on the real coin display, league and ad logic.
#include <gtest/gtest.h>

#include "ads/AdLogic.h"
#include "app/LevelFlowWiring.h"
#include "home/FlyCashUI.h"
#include "league/RankLogic.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"

namespace {

class LevelFlowWiring : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        App::LevelFlowWiring::Install();
        flow = LevelFlow::Get();
        ASSERT_TRUE(flow) << "the wiring attaches the dialogs' provider";
    }
    void TearDown() override {
        flow.reset();
        App::LevelFlowWiring::Remove();
        RewardedShow::Detach();
        FlyCashUI::CurDisplayCash = 0;
        LogicMng::Reset();
        UITest::TearDown();
    }
    std::shared_ptr<ILevelFlow> flow;
};

TEST_F(LevelFlowWiring, TheCoinPreviewMovesTheDisplayedCoinsOnly) {
    FlyCashUI::CurDisplayCash = 500;
    EXPECT_EQ(flow->DisplayCash(), 500);
    flow->SetDisplayCash(430);
    EXPECT_EQ(FlyCashUI::CurDisplayCash, 430);
}

TEST_F(LevelFlowWiring, TheLeagueAndTheVideoAnswerThroughTheirLogic) {
    EXPECT_FALSE(flow->RankIsGo()) << "no logic owner yet";
    Engine::Task<bool> none = flow->WatchRV(RewardedAdFrom::OutOfSpace);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result());

    LogicMng::Instance().RankLogic = std::make_shared<RankLogic>();
    LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
    for (auto status : {RankActivityStatus::None, RankActivityStatus::Go, RankActivityStatus::Result}) {
        LogicMng::Instance().RankLogic->CurrentStatus = status;
        EXPECT_EQ(flow->RankIsGo(), status == RankActivityStatus::Go);
    }
    struct Show : IRewardedShow {
        std::vector<RewardedAdFrom> shown;
        bool IsRewardedAvailable() override { return true; }
        Engine::Task<bool> ShowRewarded(RewardedAdFrom from) override {
            shown.push_back(from);
            co_return true;
        }
    } show;
    std::vector<RewardedAdFrom>& shown = show.shown;
    RewardedShow::Attach(&show);
    Engine::Task<bool> watched = flow->WatchRV(RewardedAdFrom::OutOfTime);
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(shown, std::vector<RewardedAdFrom>{RewardedAdFrom::OutOfTime});
}

} // namespace
