// The clear screens on the real league and ad logic: who sees the star flight, and the video without
// and with an ad back-end.
#include <gtest/gtest.h>

#include "ads/AdLogic.h"
#include "app/ClearScreenWiring.h"
#include "data/DataMng.h"
#include "league/RankLogic.h"
#include "play/LevelClearHooks.h"
#include "play/LevelClearStarMultiUI.h"
#include "play/StarPopWidget.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"
#include "ui/UIName.h"

namespace {

class ClearScreenWiring : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        App::ClearScreenWiring::Install();
        LevelClearStarMultiUI::RegisterTemplate();
        LogicMng::Instance().RankLogic = std::make_shared<RankLogic>();
        LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
    }
    void TearDown() override {
        LevelClearHooks::Reset();
        AdLogic::ShowRewarded = nullptr;
        // The bare logic owner made here must not stand in for the app's in later tests.
        LogicMng::Reset();
        UITest::TearDown();
    }
};

TEST_F(ClearScreenWiring, StarsFlyOnlyDuringASeasonFromLevelSixteen) {
    struct Case {
        int playerLevel;
        RankActivityStatus status;
        int flown;
    };
    for (Case c : {Case{16, RankActivityStatus::Go, 3}, Case{15, RankActivityStatus::Go, 0},
                   Case{16, RankActivityStatus::Result, 0}, Case{40, RankActivityStatus::None, 0}}) {
        SCOPED_TRACE(c.playerLevel);
        DataMng::Instance().PlayerData->Level = c.playerLevel;
        LogicMng::Instance().RankLogic->CurrentStatus = c.status;
        auto* ui = Open("UI/" + std::string(UIName::LevelClearStarMultiUI))->GetComponent<LevelClearStarMultiUI>();
        EXPECT_EQ(ui->starPop->startPopAnim(3), c.flown);
        EXPECT_EQ(LevelClearHooks::rankStatusIsGo(), c.status == RankActivityStatus::Go);
        Engine::Destroy(ui->gameObject());
    }
}

TEST_F(ClearScreenWiring, AVideoIsEarnedOnlyThroughAnAdBackEnd) {
    Engine::Task<bool> none = LevelClearHooks::watchRV(RewardedAdFrom::MoreStar);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result());
    std::vector<RewardedAdFrom> shown;
    AdLogic::ShowRewarded = [&shown](RewardedAdFrom from) -> Engine::Task<bool> {
        shown.push_back(from);
        co_return true;
    };
    Engine::Task<bool> watched = LevelClearHooks::watchRV(RewardedAdFrom::MoreStar);
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(shown, std::vector<RewardedAdFrom>{RewardedAdFrom::MoreStar});
}

} // namespace
