// The season settlement: what it grants and saves before anything shows, the bank chest, the reward
// grid, the next season's start dialog, and what a second tap, a second opening or a kill leave.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/records/PlayerData.h"
#include "engine/GameObject.h"
#include "home/CheckPopupLogic.h"
#include "home/RewardGridCollectUI.h"
#include "home/RewardLayoutManager.h"
#include "pass/GoldenPassBonusRewardUI.h"
#include "pass/GoldenPassFinishUI.h"
#include "pass/GoldenPassWidget.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIBlackBlockPanel.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using S = GActivityStatus;

// Stands in for the coin animation. The flight ends without waiting for a frame, so the
// presentations do not depend on its length.
class NoFlight : public ICashFlight {
public:
    Engine::Task<void> StartFlight(FlyCashOpenEventParams) override { co_return; }
};

class GoldenPassFinishUITest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        RewardGridCollectUI::RegisterTemplate();
        ScreenTemplate::RegisterPlaceholder(UIName::MainUI);
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        presenter = RewardLayoutManager::Create();
        presenter->initCollector(Engine::GameObject::Create("Level")->transform(),
                                 Engine::GameObject::Create("Life")->transform(), nullptr, nullptr);
        MakeLogic();
        // The season is first computed as running and only then does the clock move to EndTime, so
        // the status passes to Result on its own. EndTime itself already counts as over.
        ASSERT_TRUE(Compute());
        // The season's last second has gone: its result waits.
        SetUtcNow(Record().EndTime);
        Pass().updateStatus();
        ASSERT_EQ(Status(), S::Result);
        auto& m = LogicMng::Instance();
        m.CheckPopupLogic = std::make_shared<CheckPopupLogic>();
        m.CheckPopupLogic->Init();
    }
    void TearDown() override {
        CashFlight::Detach(&coins);
        PassFixture::TearDown();
    }
    /// Two steps reached, none claimed, `bank` coins in the bank.
    static void Season(bool ticket, int bank) {
        Record().Step = 2;
        Record().RewardsClaimStatus = 0;
        Record().PassRewardsClaimStatus = 0;
        Record().passTicket = ticket;
        Record().BonusCash = bank;
        Record().gotReward = false;
        Record().PopStart = false;
        Record().Save();
    }
    /// The home screen with its pass icon at `at`.
    void Home(Engine::Vector3 at) {
        UIHelp::Open(UIName::MainUI);
        Frames(5);
        icon = Engine::GameObject::Create("GoldenPassWidget");
        icon->SetActive(false);
        // The logic reaches the icon through its `widget` pointer. The icon stays inactive; what
        // the tests need from it is its position, where the bank chest starts.
        Pass().widget = icon->AddComponent<GoldenPassWidget>();
        icon->transform()->setPosition(at);
    }
    // Looks the dialog up by name after ten frames, so the result is nullptr when the logic showed
    // nothing or something else.
    GoldenPassFinishUI* Open() {
        Pass().ShowResult();
        Frames(10);
        return dynamic_cast<GoldenPassFinishUI*>(manager->GetUIByName(UIName::GoldenPassFinishUI));
    }
    bool On(std::string_view name) const { return manager->GetUIByName(name) != nullptr; }
    /// Taps through the presentation on `name` as a player would; false when it never showed or
    /// did not go.
    bool Presented(std::string_view name, int frames = 900) {
        // `seen` tells a screen that has come and gone from one that never appeared. The lookup is
        // repeated every frame, since the screen may close at any moment and an old pointer must
        // not be tapped.
        bool seen = false;
        for (int i = 0; i < frames; ++i) {
            Orvane::UI::BaseUI* screen = manager->GetUIByName(name);
            if (!screen && seen) return true;
            if (screen) seen = true;
            if (screen && i % 10 == 0) {
                Engine::Button* panel = nullptr;
                // The two presentations share no common type for their tap area, so each is tried
                // by a cast of its own. A screen that is neither gets no tap.
                if (auto* bank = dynamic_cast<GoldenPassBonusRewardUI*>(screen)) panel = bank->tapPanel.get();
                if (auto* grid = dynamic_cast<RewardGridCollectUI*>(screen)) panel = grid->tapPanel.get();
                if (panel) TestSupport::Click(panel->gameObject());
            }
            Frame();
        }
        // The last frame of the loop may have closed the screen after its final lookup, so the
        // state is checked once more.
        return seen && !On(name);
    }
    static int Coins() { return DataMng::Instance().PlayerData->Cash; }
    // Adds up the coins of the steps still unclaimed. It has to be called before the settlement,
    // because afterwards that list is empty and the sum would be 0.
    static int StepCoins() {
        int coins = 0;
        for (const RewardData& r : Pass().getResultStepRewards(false))
            if (r.type == RewardType::Cash) coins += r.count;
        return coins;
    }

    NoFlight coins;
    RewardLayoutManager* presenter = nullptr;
    Engine::GameObject* icon = nullptr;
};

TEST_F(GoldenPassFinishUITest, WithTheTicketTheBankPaysAndItsChestFliesFromTheHomeIconThenTheGridAndTheNextSeason) {
    Season(true, 45);
    Home({-300, 700, 0});
    const int before = Coins(), stepCoins = StepCoins();
    ASSERT_FALSE(Pass().getResultStepRewards(false).empty());
    GoldenPassFinishUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->passDes->activeSelf());
    EXPECT_FALSE(ui->noPassDes->activeSelf());
    // The popup queue showed the dialog and waits for its close.
    CheckPopupLogic& queue = *LogicMng::Instance().CheckPopupLogic;
    // Puts the popup queue into the state it has while this dialog is open: not finished, with the
    // dialog's name still in the list.
    queue.isFinished = false;
    queue.willPopUpList.insert(std::string(UIName::GoldenPassFinishUI));

    TestSupport::Click(ui->okBtn->gameObject());
    // No frame has run since the tap, so the grant must happen inside the click itself. A kill
    // during the presentation then costs the player nothing.
    EXPECT_EQ(Coins(), before + stepCoins + 45) << "granted before anything shows";
    EXPECT_TRUE(Record().gotReward);
    ASSERT_TRUE(On(UIName::GoldenPassBonusRewardUI));
    ASSERT_TRUE(presenter->container);
    // The chest starts at the position given to Home, -300 by 700, and at reduced scale, so it
    // seems to come out of the icon.
    const Engine::Vector3 from = presenter->container->transform()->position();
    EXPECT_FLOAT_EQ(from.x, -300);
    EXPECT_FLOAT_EQ(from.y, 700);
    EXPECT_FLOAT_EQ(presenter->container->transform()->localScale().x, 0.46f);
    // Uses the other button on purpose: both lead to the settlement, so blocking only the tapped
    // one would not be enough.
    TestSupport::Click(ui->closeBtn->gameObject());
    EXPECT_EQ(Coins(), before + stepCoins + 45) << "a second tap grants nothing";

    EXPECT_TRUE(Presented(UIName::GoldenPassBonusRewardUI));
    EXPECT_TRUE(Presented(UIName::GoldenPassRewardGridCollectUI)) << "the step rewards follow the chest";
    Frames(10);
    EXPECT_FALSE(On(UIName::GoldenPassFinishUI));
    EXPECT_EQ(Coins(), before + stepCoins + 45);
    ASSERT_EQ(Status(), S::Go) << "the next season runs";
    EXPECT_TRUE(On(UIName::GoldenPassStartUI)) << "its start dialog follows";
    EXPECT_TRUE(Record().PopStart);
    // The list holds exactly one name. The settlement's entry is gone and the start dialog's has
    // taken its place, so the queue cannot open another popup in between.
    EXPECT_EQ(queue.willPopUpList, std::multiset<std::string>{std::string(UIName::GoldenPassStartUI)})
        << "the queue goes on only once the start dialog has closed";
    EXPECT_FALSE(queue.isFinished);
}

TEST_F(GoldenPassFinishUITest, TheNextSeasonsStartDialogStandsOverTheDimOnceTheBankAndGridHavePlayed) {
    Season(true, 45);
    Home({-300, 700, 0});
    GoldenPassFinishUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    TestSupport::Click(ui->okBtn->gameObject());
    EXPECT_TRUE(Presented(UIName::GoldenPassBonusRewardUI));
    EXPECT_TRUE(Presented(UIName::GoldenPassRewardGridCollectUI));
    // Past the presentations' last steps.
    Frames(120);
    // The dim is only meaningful with the start dialog on top, so this is asserted before the
    // panel is examined.
    ASSERT_EQ(manager->GetTopUIName(), UIName::GoldenPassStartUI);
    UIBlackBlockPanel* dim = UIBlackBlockPanel::instance.get();
    ASSERT_NE(dim, nullptr);
    // The closing presentations handle the same shared panel. A late step of theirs must not hide
    // the dim that the start dialog needs.
    EXPECT_TRUE(dim->IsShown()) << "no dim under the start dialog";
    EXPECT_GT(dim->image->color().a, 0.3f);
}

TEST_F(GoldenPassFinishUITest, WithoutTheTicketTheBankStaysAndOnlyTheGridShows) {
    Season(false, 45);
    Home({-300, 700, 0});
    const int before = Coins(), stepCoins = StepCoins();
    GoldenPassFinishUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->passDes->activeSelf());
    EXPECT_TRUE(ui->noPassDes->activeSelf());
    TestSupport::Click(ui->closeBtn->gameObject());
    // The 45 banked coins are left out: without the ticket only the step rewards are paid. The
    // close button settles just as the ok button does.
    EXPECT_EQ(Coins(), before + stepCoins);
    EXPECT_FALSE(On(UIName::GoldenPassBonusRewardUI));
    EXPECT_TRUE(Presented(UIName::GoldenPassRewardGridCollectUI));
    // Checked again after the grid has gone, in case the bank screen was merely delayed and not
    // left out.
    EXPECT_FALSE(On(UIName::GoldenPassBonusRewardUI));
    Frames(10);
    EXPECT_FALSE(On(UIName::GoldenPassFinishUI));
}

TEST_F(GoldenPassFinishUITest, WithNothingClaimableEitherButtonClosesAtOnce) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        Season(true, 0);
        // All bits set marks each step on both tracks as claimed, and with a bank of 0 nothing is
        // left to present.
        Record().RewardsClaimStatus = Record().PassRewardsClaimStatus = ~0;
        const int before = Coins();
        GoldenPassFinishUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        TestSupport::Click((ok ? ui->okBtn : ui->closeBtn)->gameObject());
        Frames(3);
        EXPECT_FALSE(On(UIName::GoldenPassFinishUI));
        EXPECT_FALSE(On(UIName::GoldenPassBonusRewardUI));
        EXPECT_FALSE(On(UIName::GoldenPassRewardGridCollectUI));
        EXPECT_EQ(Coins(), before);
        EXPECT_TRUE(Record().gotReward);
        // Season() resets the record but does not bring back the Result status, so the loop ends
        // once closing the dialog has moved the status on.
        if (Status() != S::Result) break;
    }
}

TEST_F(GoldenPassFinishUITest, AKillDuringThePresentationKeepsTheRewardsAndASecondOpeningGrantsAndShowsNothing) {
    Season(true, 45);
    Home({-300, 700, 0});
    // Worked out before the tap, while the steps are still unclaimed: current coins, step coins
    // and the 45 from the bank.
    const int paid = Coins() + StepCoins() + 45;
    GoldenPassFinishUI* ui = Open();
    TestSupport::Click(ui->okBtn->gameObject());
    Frames(5);
    ASSERT_TRUE(On(UIName::GoldenPassBonusRewardUI));

    // A second opening while the first settlement presents: nothing is granted or shown again.
    GoldenPassFinishUI* again = Open();
    ASSERT_NE(again, nullptr);
    TestSupport::Click(again->okBtn->gameObject());
    Frames(3);
    EXPECT_EQ(Coins(), paid);

    // Restarts in the middle of the presentation, so what is loaded can only come from what the
    // tap had already saved.
    Restart();
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(Record().gotReward);
    // The status is computed afresh from the loaded record, as at a game start, and gotReward
    // keeps the result from being shown again.
    Compute();
    EXPECT_FALSE(Pass().IsNeedResultToShow()) << "no second settlement at the next start";
}

TEST_F(GoldenPassFinishUITest, WithoutTheHomeScreenTheChestStartsFromTheCentreAndItsScreenCloses) {
    Season(true, 45);
    GoldenPassFinishUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    TestSupport::Click(ui->okBtn->gameObject());
    ASSERT_TRUE(On(UIName::GoldenPassBonusRewardUI));
    ASSERT_TRUE(presenter->container);
    // With no home icon to start from, the position of the bank screen itself serves as the
    // centre. It is read while that screen is still open.
    const Engine::Vector3 centre = manager->GetUIByName(UIName::GoldenPassBonusRewardUI)->transform()->position();
    const Engine::Vector3 from = presenter->container->transform()->position();
    EXPECT_FLOAT_EQ(from.x, centre.x);
    EXPECT_FLOAT_EQ(from.y, centre.y);
    EXPECT_TRUE(Presented(UIName::GoldenPassBonusRewardUI));
    EXPECT_TRUE(Presented(UIName::GoldenPassRewardGridCollectUI));
    Frames(10);
    EXPECT_FALSE(On(UIName::GoldenPassFinishUI));
}

} // namespace
} // namespace PassTest
