// The level-flow dialogs' services on the real coin display, league and ad logic.
#include <gtest/gtest.h>

#include "ads/AdLogic.h"
#include "app/LevelFlowWiring.h"
#include "data/records/DataMng.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplate.h"
#include "home/FlyCashUI.h"
#include "league/RankLogic.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/LogicMng.h"
#include "shop/ShopScreens.h"
#include "shop/ShopUI.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "support/UIHarness.h"

namespace {

// Drives the provider that the wiring attaches against the real coin display, league, ad and shop
// code. SetUp installs the wiring and fetches the provider; tests that need league or ad logic put
// it into LogicMng themselves, call the provider, then read the result from global state, a
// returned task or a widget. That state is process-wide, so TearDown takes it all back before the
// next test.
class LevelFlowWiring : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        App::LevelFlowWiring::Install();
        flow = LevelFlow::Get();
        ASSERT_TRUE(flow) << "the wiring attaches the dialogs' provider";
    }
    void TearDown() override {
        // The fixture gives up its shared pointer first, so it no longer holds the provider when
        // the wiring is removed.
        flow.reset();
        App::LevelFlowWiring::Remove();
        // The video test attaches a show that is local to its body; the pointer to it must not
        // stay for the next test.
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
    // Without an AdLogic the task comes back already completed with false, so no frames are
    // stepped here.
    Engine::Task<bool> none = flow->WatchRV(RewardedAdFrom::OutOfSpace);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result());

    LogicMng::Instance().RankLogic = std::make_shared<RankLogic>();
    LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
    // Go alone counts as a running league: Result gives false here, although the badge test below
    // still shows a rank in that state.
    for (auto status : {RankActivityStatus::None, RankActivityStatus::Go, RankActivityStatus::Result}) {
        LogicMng::Instance().RankLogic->CurrentStatus = status;
        EXPECT_EQ(flow->RankIsGo(), status == RankActivityStatus::Go);
    }
    // Records the placement it is asked for and finishes without awaiting, so the watch can be
    // complete as soon as WatchRV returns.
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

TEST_F(LevelFlowWiring, TheBadgeShowsTheRankOnlyWhileTheLeagueShowsOne) {
    auto* badge = Engine::GameObject::Create("RankWidget");
    // Starting from "old" proves that the first update clears the text, rather than finding it
    // empty.
    Engine::Text* text = ScreenTemplate::AddText(badge, "RankText", "old", {0, 0}, {150, 50});
    flow->UpdateRankText(badge);
    EXPECT_EQ(text->text(), "") << "no league logic";
    LogicMng::Instance().RankLogic = std::make_shared<RankLogic>();
    struct Case {
        RankActivityStatus status;
        int rank;
        const char* shown;
    };
    // A rank shows in Go and in Result, but rank 0 means none even in Go, and None hides rank 3.
    // The order matters: the third case has to clear the "2" left by the second.
    for (const Case& c : {Case{RankActivityStatus::Go, 4, "4"}, Case{RankActivityStatus::Result, 2, "2"},
                          Case{RankActivityStatus::Go, 0, ""}, Case{RankActivityStatus::None, 3, ""}}) {
        LogicMng::Instance().RankLogic->CurrentStatus = c.status;
        DataMng::Instance().RankData->Rank = c.rank;
        flow->UpdateRankText(badge);
        EXPECT_EQ(text->text(), c.shown) << static_cast<int>(c.status) << " " << c.rank;
    }
    Engine::Destroy(badge);
}

TEST_F(LevelFlowWiring, TheShopScreenTakesTheDialogsCloseActionAndRunsItOnceOnLeaving) {
    Orvane::UI::UIManager::CreateRoot();
    UIScreens::Register();
    ShopScreens::Register();
    auto* shop = dynamic_cast<ShopUI*>(UIHelp::Open(UIName::ShopUI));
    ASSERT_NE(shop, nullptr);
    int closed = 0;
    EXPECT_TRUE(flow->SetShopCloseAction(shop, [&] { ++closed; }));
    // This refused action raises the same counter, so the final count of 1 also shows that it
    // never ran.
    EXPECT_FALSE(flow->SetShopCloseAction(nullptr, [&] { ++closed; })) << "only the shop screen takes one";
    StepUntil([&] { return shop->CanClick(); }, 200);
    TestSupport::Click(shop->closeBtn->gameObject());
    // The second click falls on a screen that is already leaving and must not run the action
    // again.
    TestSupport::Click(shop->closeBtn->gameObject());
    StepUntil([] { return !Orvane::UI::UIManager::Instance->GetUIByName(UIName::ShopUI); }, 200);
    EXPECT_EQ(closed, 1);
}

} // namespace
