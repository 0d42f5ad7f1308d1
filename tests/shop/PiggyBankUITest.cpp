// The piggy-bank dialog: after a won level (fill, animation, offer or close by itself), from the
// home button, buying the bank, and a dialog closed before its animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/time/DateTimeUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/PiggyBankUI.h"
#include "shop/ShopLogic.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Notes the amount of each flight and finishes without waiting for anything, so a dialog that
// awaits the flight isn't held up by an animation.
class FlightRecorder : public ICashFlight {
public:
    Engine::Task<void> StartFlight(FlyCashOpenEventParams request) override {
        flights.push_back(request.CashNum);
        co_return;
    }
    std::vector<int> flights;
};

class PiggyBankUITest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        auto& m = LogicMng::Instance();
        m.ShopLogic = std::make_shared<ShopLogic>();
        // The store approves; the grant empties the bank into the coins, as the purchase flow does.
        m.ShopLogic->purchase = [this](std::string id) -> Engine::Task<bool> {
            // Noted before the answer is looked at, so failed attempts are counted as well.
            bought.push_back(id);
            // Both failing answers leave before the bank is touched, which is what lets the test
            // expect an unchanged BankCash.
            if (answer == Answer::Fault) throw std::runtime_error("store gone");
            if (answer == Answer::Decline) co_return false;
            // The change comes before the grant, so the grant takes it along: a bank shown as 240
            // with 40 added pays out 280.
            Player().BankCash += bankChangeMeanwhile;
            Player().getBankCash();
            co_return true;
        };
        MakePlayer(false, false, 30);
        // Listening starts before any dialog is opened, so the first opening is recorded too.
        for (const char* type : {"OpenPiggyBankUI", "ClickPiggyBankItem"}) records.Listen(type);
    }
    void TearDown() override {
        CashFlight::Detach(&coins);
        LogicMng::Reset();
        Fixture::TearDown();
    }
    static PiggyBankUI* Dialog() {
        return dynamic_cast<PiggyBankUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PiggyBankUI));
    }
    /// The bank after a won level that found `before` coins in it, as the level controller leaves it.
    static int WinInto(int before) {
        // Returns what the win really added, which is the amount OpenWith expects: 160 becomes 200
        // and gives 40, while a bank already at 400 stays there and gives 0.
        Player().BankCash = before;
        Player().addBankCash();
        return Player().BankCash - before;
    }
    PiggyBankUI* OpenFromHome() {
        // -1 marks an opening from the home button. 0 can't serve for that, since it is the real
        // gain of a win into a full bank.
        PiggyBankUI* ui = PiggyBankUI::OpenWith(-1, [this] { ++closes; });
        StepUntil([&] { return ui->CanClick(); }, 300);
        return ui;
    }
    static bool Shown(const Engine::GameObject* node) { return node && node->activeSelf(); }
    // A reference to the live history, which keeps growing and still holds what was played in
    // earlier openings of the same dialog.
    static const std::vector<std::string>& Played(PiggyBankUI* ui) { return ui->GetAnimator()->PlayHistory(); }

    enum class Answer { Approve, Decline, Fault };
    Answer answer = Answer::Approve;
    int bankChangeMeanwhile = 0;
    std::vector<std::string> bought;
    int closes = 0;
    FlightRecorder coins;
    RecordTest::TrackRecorder records;
};

TEST_F(PiggyBankUITest, AfterAWinTheBankIsOfferedAtTheThresholdAndWhenFullElseTheDialogClosesByItself) {
    // Each win adds 40 up to the maximum of 400. The dialog stays open when the win reaches 200 or
    // the bank is full. 200 to 240 starts at the threshold and so doesn't reach it anew, and that
    // dialog closes by itself. `description` is the index into descList: 0 below the threshold, 1
    // from there on, 2 when full.
    struct Case {
        const char* name;
        int before;
        int after;
        bool wasFull;      // the bank was full at the win before, so the full animation plays
        bool staysOpen;
        size_t description;
    } cases[] = {
        {"reachesTheThreshold", 160, 200, false, true, 1},
        {"pastTheThreshold", 200, 240, false, false, 1},
        {"belowTheThreshold", 40, 80, false, false, 0},
        {"fillsUp", 360, 400, false, true, 2},
        {"fullOnALaterDay", 400, 400, true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        records.seen.clear();
        closes = 0;
        // Clears the stamp of an earlier case, so a stamp from today found at the end can only
        // come from this one.
        Player().ShowBankBtnTime = Orvane::DateTime::MinValue();
        Player().IsBankCashFull = c.wasFull;
        const int got = WinInto(c.before);
        ASSERT_EQ(Player().BankCash, c.after);
        PiggyBankUI* ui = PiggyBankUI::OpenWith(got, [this] { ++closes; });
        ASSERT_NE(ui, nullptr);
        // The dialog object is reused between cases, so the history may start with their states.
        // Only what is played from this point on counts for this case.
        const auto since = static_cast<std::ptrdiff_t>(Played(ui).size());
        EXPECT_FALSE(Shown(ui->btnNode.get())) << "no buttons while the bar fills";
        // The bar starts at the old amount and fills from there: 160 / 400 = 0.4 at first, and 200
        // / 400 = 0.5 after the animation.
        EXPECT_FLOAT_EQ(ui->progressBar->fillAmount(), static_cast<float>(c.before) / GameConfig::piggyBankMax);
        // The wait ends either way, by the dialog closing or by its buttons appearing. The further
        // 70 frames give a wrong second animation or a late close time to show.
        StepUntil([&] { return !IsOpen(UIName::PiggyBankUI) || Shown(ui->btnNode.get()); }, 300);
        Frames(70);
        const std::vector<std::string> played(Played(ui).begin() + since, Played(ui).end());
        // Exactly one of the two animations may play, and only once.
        EXPECT_EQ(std::count(played.begin(), played.end(), c.wasFull ? "full" : "collect"), 1);
        EXPECT_EQ(std::count(played.begin(), played.end(), c.wasFull ? "collect" : "full"), 0);
        EXPECT_FLOAT_EQ(ui->progressBar->fillAmount(), static_cast<float>(c.after) / GameConfig::piggyBankMax);
        EXPECT_EQ(IsOpen(UIName::PiggyBankUI), c.staysOpen);
        // The first search is for a backslash followed by an n, the second for a real line break:
        // the escape in the text must have been turned into a break.
        EXPECT_EQ(ui->describeText->text().find("\\n"), std::string::npos);
        EXPECT_NE(ui->describeText->text().find('\n'), std::string::npos);
        // Only the first 12 characters are compared, so the rest of the text may differ from the
        // list entry.
        EXPECT_EQ(ui->describeText->text().substr(0, 12), ui->descList[c.description].substr(0, 12));
        if (c.staysOpen) {
            EXPECT_TRUE(Shown(ui->btnNode.get()));
            EXPECT_TRUE(Shown(ui->buyBtn->gameObject()));
            EXPECT_FALSE(Shown(ui->noBuyBtn->gameObject()));
            // The opening is recorded only when the bank is really offered, with From 1 after a
            // win; the home button gives 0.
            ASSERT_EQ(records.Of("OpenPiggyBankUI").size(), 1u);
            EXPECT_EQ(records.Of("OpenPiggyBankUI")[0]["From"], 1);
            EXPECT_EQ(closes, 0);
        } else {
            EXPECT_TRUE(records.Of("OpenPiggyBankUI").empty());
            EXPECT_EQ(closes, 1);
        }
        const bool full = c.after >= GameConfig::piggyBankMax;
        // Without a stamp the time is still MinValue, far more than a day ago, so the comparison
        // is true only for a bank stamped today.
        EXPECT_EQ(DateTimeUtil::CalcDiffDay(Player().ShowBankBtnTime, DateTimeUtil::Now()) < 1, full)
            << "only the full bank stamps its offer";
        // Needed for the cases that stay open; the others have closed by now and the wait ends at
        // once.
        UIHelp::Close(UIName::PiggyBankUI);
        StepUntil([] { return !IsOpen(UIName::PiggyBankUI); }, 300);
    }
}

TEST_F(PiggyBankUITest, TheHomeButtonShowsTheBankAtOnceWithThePlaceholderBelowTheThreshold) {
    // 120 lies below the threshold of 200, so the placeholder button stands in for the buy button,
    // the price takes the second effect colour, and the bar shows 120 / 400 = 0.3.
    Player().BankCash = 120;
    PiggyBankUI* ui = OpenFromHome();
    EXPECT_EQ(ui->cashText->text(), "120");
    EXPECT_EQ(ui->maxText->text(), "400");
    EXPECT_EQ(ui->limitText->text(), "200");
    EXPECT_TRUE(Shown(ui->btnNode.get()));
    EXPECT_TRUE(Shown(ui->describeText->gameObject()));
    EXPECT_TRUE(Shown(ui->noBuyBtn->gameObject()));
    EXPECT_FALSE(Shown(ui->buyBtn->gameObject()));
    EXPECT_TRUE(Shown(ui->cashNode.get()));
    EXPECT_FALSE(Shown(ui->cashFullNode.get()));
    EXPECT_FLOAT_EQ(ui->progressBar->fillAmount(), 0.3f);
    EXPECT_EQ(ui->priceText->gameObject()->GetComponent<Engine::Shadow>()->effectColor, ui->effectColor[1]);
    Frames(60);
    // The dialog is opened once in this test, so the whole history is checked without a starting
    // index.
    for (const auto& state : Played(ui)) EXPECT_TRUE(state != "full" && state != "collect") << state;
    ASSERT_EQ(records.Of("OpenPiggyBankUI").size(), 1u);
    EXPECT_EQ(records.Of("OpenPiggyBankUI")[0]["From"], 0);
    EXPECT_TRUE(IsOpen(UIName::PiggyBankUI));

    TestSupport::Tap(ui->closeBtn->gameObject());
    StepUntil([] { return !IsOpen(UIName::PiggyBankUI); }, 300);
    EXPECT_EQ(closes, 1);
}

TEST_F(PiggyBankUITest, APurchaseFliesTheGrantedCoinsEmptiesTheBankAndClosesOnce) {
    struct Case {
        const char* name;
        int meanwhile;  // coins the bank gained between the tap and the grant
    } cases[] = {{"asShown", 0}, {"bankChangedMeanwhile", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case resets the recorder, the counter and
        // the player by hand. `records` is left alone, which is why two clicks are expected after
        // the loop.
        coins.flights.clear();
        closes = 0;
        bankChangeMeanwhile = c.meanwhile;
        Player().hasGotPiggyBank = false;
        Player().Cash = 10;
        Player().BankCash = 240;
        PiggyBankUI* ui = OpenFromHome();
        EXPECT_EQ(ui->priceText->gameObject()->GetComponent<Engine::Shadow>()->effectColor, ui->effectColor[0]);
        TestSupport::Tap(ui->buyBtn->gameObject());
        StepUntil([] { return !IsOpen(UIName::PiggyBankUI); }, 300);
        // With 40 coins gained meanwhile, 280 must fly and the cash must end at 10 + 280 = 290.
        // Flying the 240 that the dialog showed at the tap would fail here.
        EXPECT_EQ(coins.flights, std::vector<int>{240 + c.meanwhile});
        EXPECT_EQ(Player().Cash, 10 + 240 + c.meanwhile) << "shown and granted agree";
        EXPECT_EQ(Player().BankCash, 0);
        EXPECT_TRUE(Player().hasGotPiggyBank);
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(records.Of("ClickPiggyBankItem").size(), 2u);
    EXPECT_EQ(records.Of("ClickPiggyBankItem")[0]["Name"], "piggyBank");
}

TEST_F(PiggyBankUITest, AFailedOrFaultedPurchaseGivesTheClicksBackAndKeepsTheBank) {
    for (Answer a : {Answer::Decline, Answer::Fault}) {
        answer = a;
        // Above the threshold of 200, so the real buy button is there to tap.
        Player().BankCash = 240;
        PiggyBankUI* ui = OpenFromHome();
        TestSupport::Tap(ui->buyBtn->gameObject());
        // Success here means that nothing happens, so there is no condition to wait for and a
        // fixed number of frames is run.
        Frames(30);
        EXPECT_TRUE(IsOpen(UIName::PiggyBankUI));
        EXPECT_TRUE(ui->CanClick());
        EXPECT_TRUE(coins.flights.empty());
        EXPECT_EQ(Player().BankCash, 240);
        // A failed purchase must not run the close action; it runs once, when the player closes
        // the dialog below.
        EXPECT_EQ(closes, 0);
        TestSupport::Tap(ui->closeBtn->gameObject());
        StepUntil([] { return !IsOpen(UIName::PiggyBankUI); }, 300);
        EXPECT_EQ(closes, 1);
        closes = 0;
    }
    // Both taps reached the store, so the bank was kept because the purchase failed and not
    // because the tap was ignored.
    EXPECT_EQ(bought.size(), 2u);
}

TEST_F(PiggyBankUITest, ADialogClosedBeforeItsAnimationTakesNoLaterStep) {
    // The bank past the threshold: the animation would end in closing the dialog by itself.
    const int got = WinInto(200);
    PiggyBankUI* ui = PiggyBankUI::OpenWith(got, [this] { ++closes; });
    ASSERT_NE(ui, nullptr);
    // Closed right after opening, with no frame in between, so the animation is still ahead.
    UIHelp::Close(UIName::PiggyBankUI);
    StepUntil([] { return !IsOpen(UIName::PiggyBankUI); }, 300);
    // Opened again from the home button, it waits for the player.
    PiggyBankUI* again = OpenFromHome();
    // The same object is opened again, so a step left over from the first opening would act on the
    // dialog now on screen.
    ASSERT_EQ(again, ui);
    // Long enough for a leftover step to play its animation or close the dialog.
    Frames(90);
    EXPECT_TRUE(IsOpen(UIName::PiggyBankUI));
    for (const auto& state : Played(ui)) EXPECT_NE(state, "collect");
    EXPECT_EQ(records.Of("OpenPiggyBankUI").size(), 1u) << "only the home opening";
}

} // namespace
