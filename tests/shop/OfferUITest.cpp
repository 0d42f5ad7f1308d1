// The offer dialog: layouts, labels, badges and prices from the offer row; offline; buying and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShopTestSupport.h"
#include "board/HintLogic.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"
#include "shop/OfferUI.h"
#include "shop/ShopLogic.h"
#include "support/FlightRecorder.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

using ShopTest::Row;
using TestSupport::FlightRecorder;

/// An offer row: `counts` fill Shuffle, Hint, Freeze, Undo, Addtime, Storm, AddtimeTime, StormTime,
/// UnlimitedLife in column order.
Row OfferRow(const std::string& name, std::vector<int> counts, int more = 0, int noAd = 0, int cash = 500) {
    // Cells that aren't set stay empty strings, not "0", so a short `counts` also exercises blank
    // cells: {1, 2} fills cells 5 and 6 and leaves 7 to 13 empty.
    std::vector<std::string> text(27);
    text[0] = "300";
    text[1] = name;
    text[2] = "consumable";
    text[3] = "2";
    text[4] = std::to_string(cash);
    // The bound of 9 ends the counts at cell 13; a tenth count would land in cell 14, which holds
    // `more`.
    for (size_t i = 0; i < counts.size() && i < 9; ++i) text[5 + i] = std::to_string(counts[i]);
    text[14] = std::to_string(more);
    text[15] = "$4.99";
    text[16] = "4.99";
    text[18] = std::to_string(noAd);
    IapShopElement::Cells cells(text.begin(), text.end());
    return std::make_shared<IapShopElement>(cells);
}

class OfferUITest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        Online(true);
        auto& m = LogicMng::Instance();
        m.OfferLogic = std::make_shared<OfferLogic>();
        m.ShopLogic = std::make_shared<ShopLogic>();
        // Both logics share one OfferLogic, so the offer a test opens through LogicMng is the one
        // ShopLogic works with.
        m.ShopLogic->offer = m.OfferLogic;
        // The id is noted before the answer is looked at, so declined and faulted attempts count
        // too. The body is a coroutine, so the throw goes to the task's promise instead of leaving
        // the call itself.
        m.ShopLogic->purchase = [this](std::string id) -> Engine::Task<bool> {
            bought.push_back(id);
            if (answer == Answer::Fault) throw std::runtime_error("store gone");
            co_return answer == Answer::Approve;
        };
        MakePlayer(true, true, 30);
        // HintLogic is a shared instance that outlives a test. Its queue is emptied here and again
        // in TearDown, so items left by one test can't be counted in another.
        while (HintLogic::Instance().popFromGetItemList()) {}
    }
    void TearDown() override {
        while (HintLogic::Instance().popFromGetItemList()) {}
        // The recorder is a member of this fixture, so it has to be detached before the fixture is
        // destroyed.
        CashFlight::Detach(&coins);
        LogicMng::Reset();
        Fixture::TearDown();
    }
    // Reachability is process-wide state. SetUp turns it back on, so the offline test has no
    // effect on the next test of this fixture.
    static void Online(bool on) {
        Engine::SystemInfo::Current().internetReachability =
            on ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
    }
    /// Runs `row` as the offer and opens the dialog.
    OfferUI* OpenOffer(Row row) {
        // OpenOffer is given only the name, so the row has to be in the catalogue first.
        catalogue.rows.push_back(row);
        LogicMng::Instance().OfferLogic->OpenOffer(row->Name);
        UIHelp::Open(UIName::OfferUI);
        OfferUI* ui = nullptr;
        // The dialog is looked up again on each step, because it may not exist yet right after
        // Open. The wait goes on until it takes clicks, so that a test can tap at once; a dialog
        // that never appears gives null.
        StepUntil([&] {
            ui = dynamic_cast<OfferUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::OfferUI));
            return ui && ui->CanClick();
        }, 300);
        return ui;
    }
    // A null node counts as hidden. Only the node's own flag is read, so a hidden parent makes no
    // difference here.
    static bool Shown(const Engine::Ref<Engine::GameObject>& node) { return node && node->activeSelf(); }

    enum class Answer { Approve, Decline, Fault };
    // Read when the purchase runs, so a test sets it before tapping the buy button.
    Answer answer = Answer::Approve;
    std::vector<std::string> bought;
    FlightRecorder coins;
};

TEST_F(OfferUITest, LayoutLabelsBadgeAdMarkAndPricesFollowTheRow) {
    // The layout depends on how many counts are above zero, not on the length of the list:
    // timesOnly passes nine counts, two of them non-zero, and gets ItemParent4. With five items
    // the plan decides, 0 for 7A and 1 for 7B. The ad mark needs noAd set and ads not yet removed,
    // which is why fivePlanB has none.
    struct Case {
        const char* name;
        std::vector<int> counts;
        int plan;
        int more;
        int noAd;
        bool removedAds;
        const char* layout;
        const char* moreText;  // null: the panel is hidden
        bool adMark;
    } cases[] = {
        {"four", {1, 2, 3, 4}, 1, 0, 0, false, "ItemParent4", nullptr, false},
        {"fivePlanA", {1, 2, 3, 4, 5}, 0, 50, 1, false, "ItemParent7A", "50% More", true},
        {"fivePlanB", {1, 2, 3, 4, 5}, 1, 50, 1, true, "ItemParent7B", "50% More", false},
        {"timesOnly", {0, 0, 0, 0, 0, 0, 30, 0, 90}, 1, 0, 1, false, "ItemParent4", nullptr, true},
    };
    auto* service = TestSupport::InstallRemoteConfig();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plan must be set and fetched before the dialog opens, since the layout is checked
        // right after the opening.
        service->SetValues({{"TimeItemPlan", c.plan}});
        TestSupport::FetchRemoteConfig(service);
        Player().IsRemoveAd(c.removedAds);
        OfferUI* ui = OpenOffer(OfferRow(c.name, c.counts, c.more, c.noAd));
        ASSERT_NE(ui, nullptr);
        // Checking all three parents shows that the expected layout is on and also that the other
        // two are off.
        EXPECT_EQ(Shown(ui->ItemParent4), std::string(c.layout) == "ItemParent4");
        EXPECT_EQ(Shown(ui->ItemParent7A), std::string(c.layout) == "ItemParent7A");
        EXPECT_EQ(Shown(ui->ItemParent7B), std::string(c.layout) == "ItemParent7B");
        EXPECT_EQ(Shown(ui->MorePanel), c.moreText != nullptr);
        if (c.moreText) {
            EXPECT_EQ(ui->MoreText->text(), c.moreText);
        }
        EXPECT_EQ(ui->Ads->gameObject()->activeSelf(), c.adMark);
        EXPECT_EQ(ui->RewardNum->text(), "500");
        // No store price in tests: the row's shown price stands.
        EXPECT_EQ(ui->Price->text(), "$4.99");
        Engine::Transform* strike = ui->OldPrice->transform()->Find("Strike");
        ASSERT_NE(strike, nullptr) << "the old price is crossed out";
        EXPECT_TRUE(strike->gameObject()->activeInHierarchy());
        EXPECT_FALSE(ui->ShowTime->text().empty());
        EXPECT_TRUE(ui->BuyThisBtn->interactable());
        // The size test comes first because `counts` may be shorter than two. In timesOnly the
        // hint count is 0, so there is no label to check.
        if (c.counts.size() > 1 && c.counts[1] > 0) {
            EXPECT_EQ(ui->hintNums.front()->text(), "+" + std::to_string(c.counts[1]));
            // Its kind's picture above it.
            Engine::Transform* at = ui->hintNums.front()->transform()->Find("Icon");
            auto* icon = at ? at->gameObject()->GetComponent<Engine::Image>() : nullptr;
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->enabled());
            EXPECT_EQ(icon->sprite(), HintLogic::GetElementIconSprite(static_cast<int>(ItemType::Hint)));
        }
        // Only timesOnly has nine counts: 30 minutes stay "30m", while 90 minutes pass the hour
        // and become 90 / 60 = "1.5h".
        if (c.counts.size() > 8) {
            EXPECT_EQ(ui->unlimitedTimes.front()->text(), "30m");
            EXPECT_EQ(ui->lifeTimes.front()->text(), "1.5h");
        }
        // Wait for the closing to finish, or the next case's lookup by name could find this dialog
        // again.
        UIHelp::Close(UIName::OfferUI);
        StepUntil([] { return !IsOpen(UIName::OfferUI); }, 300);
    }
}

TEST_F(OfferUITest, OfflineItPromptsAndCloses) {
    // OpenOffer of the fixture isn't used here: it waits for a dialog that takes clicks, and this
    // one closes by itself.
    Online(false);
    catalogue.rows.push_back(OfferRow("sale9", {1}));
    LogicMng::Instance().OfferLogic->OpenOffer("sale9");
    UIHelp::Open(UIName::OfferUI);
    StepUntil([] { return IsOpen("NoticeUI") && !IsOpen(UIName::OfferUI); }, 300);
    EXPECT_TRUE(IsOpen("NoticeUI"));
    EXPECT_FALSE(IsOpen(UIName::OfferUI));
    EXPECT_TRUE(bought.empty());
}

TEST_F(OfferUITest, APurchaseQueuesTheItemsFliesTheCoinsAndClosesOnce) {
    // The row grants 2 Shuffle, 3 Hint, 60 minutes of AddtimeTime, 120 minutes of UnlimitedLife
    // and 800 coins.
    OfferUI* ui = OpenOffer(OfferRow("sale9", {2, 3, 0, 0, 0, 0, 60, 0, 120}, 0, 0, 800));
    ASSERT_NE(ui, nullptr);
    int closes = 0;
    ui->closeAction = [&] { ++closes; };
    TestSupport::Tap(ui->gameObject(), "Panel/BuyThisBtn");
    StepUntil([] { return !IsOpen(UIName::OfferUI); }, 600);
    EXPECT_FALSE(IsOpen(UIName::OfferUI));
    EXPECT_EQ(bought, std::vector<std::string>{"sale9"});
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{800, 8}}));
    EXPECT_EQ(closes, 1);
    // Reading an item removes it from the queue, so the items are collected once and then searched
    // as often as needed, whatever their order.
    std::vector<std::pair<RewardType, int>> queued;
    while (auto item = HintLogic::Instance().popFromGetItemList()) queued.push_back({item->type, item->count});
    // Unlimited lives reach the queue (which drops them); the unlimited add-time minutes do not.
    for (const auto& [type, count] : queued) EXPECT_NE(type, RewardType::UnlimitedAddtime);
    EXPECT_NE(std::find(queued.begin(), queued.end(), std::pair<RewardType, int>{RewardType::Shuffle, 2}), queued.end());
    EXPECT_NE(std::find(queued.begin(), queued.end(), std::pair<RewardType, int>{RewardType::Hint, 3}), queued.end());
}

TEST_F(OfferUITest, AFailedOrFaultedPurchaseLeavesTheDialogOpenAndUsable) {
    for (Answer a : {Answer::Decline, Answer::Fault}) {
        answer = a;
        OfferUI* ui = OpenOffer(OfferRow("sale9", {1}));
        ASSERT_NE(ui, nullptr);
        TestSupport::Tap(ui->gameObject(), "Panel/BuyThisBtn");
        // A failed purchase changes nothing that could be waited for, so a fixed number of frames
        // gives a wrong close or coin flight time to show.
        Frames(30);
        EXPECT_TRUE(IsOpen(UIName::OfferUI));
        EXPECT_TRUE(ui->BuyThisBtn->interactable());
        EXPECT_TRUE(ui->CanClick()) << "the clicks come back";
        EXPECT_TRUE(coins.flights.empty());
        EXPECT_FALSE(HintLogic::Instance().popFromGetItemList().has_value());
        UIHelp::Close(UIName::OfferUI);
        StepUntil([] { return !IsOpen(UIName::OfferUI); }, 300);
        // Both rounds add a row named "sale9"; without the removal the second round would leave
        // two rows of that name in the catalogue.
        catalogue.Remove("sale9");
    }
}

} // namespace
