// The limited-time offers: which offer is due by user type and cooldown, the sale pick, the saved
// state, the popup entry, the shop opening and the reactions to purchases.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackEventType.h"
#include "engine/Debug.h"
#include "data/records/PlayerStatLogic.h"
#include "home/CheckPopupLogic.h"
#include "shell/GameConfig.h"
#include "shop/OfferLogic.h"
#include "shop/OfferPopUpUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

using std::chrono::milliseconds;
// Drives an OfferLogic through saved records, a clock the tests move, and a shop catalogue whose
// rows they can remove. An offer is held in OtherData as a name, an end time and a counter of
// unbought offers; the same end time tells whether the offer runs and, once past, where the
// cooldown starts. Tests therefore set the player and the last offer first, then ask what is due
// or start an offer, and move the clock to cross a limit. Purchases arrive as track events, and
// the popup queue and the seam used by other screens work on the same object.
constexpr int64_t Hour = 3600000;

// Creates the logic after the base fixture is ready and holds it by shared_ptr, because the popup
// entry in the queue test takes a share of it.
class OfferLogicTest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        offer = std::make_shared<OfferLogic>();
        offer->Init();
    }
    void TearDown() override {
        // Released before the base fixture is torn down, so the logic does not outlive what it was
        // set up on. A test may already have released it; resetting an empty pointer does nothing.
        offer.reset();
        Fixture::TearDown();
    }
    // Milliseconds, like the stored end times. Tests compare saved times with Now() exactly, so
    // the clock must not move between statements unless a test moves it.
    static int64_t Now() { return DateTimeUtil::GetCurrentMillisecondsInUTC(); }
    /// The last offer `name` ended `ago` ms ago (negative: it runs for -ago more).
    static void LastOffer(const std::string& name, int64_t ago) {
        // Writes the record fields directly and bypasses OpenOffer, so the counter stays as it
        // was. With ago at -Hour the end is one hour ahead and the offer counts as running.
        Other().OfferIAPName = name;
        Other().OfferEndTimestamp = Now() - ago;
    }

    std::shared_ptr<OfferLogic> offer;
};

// Payers are due a sale pack and players who never paid the beginner pack. The cooldown is 48
// hours without enough coins and 72 with them, and it must be exceeded, not just reached. Level 20
// lets a free player have the pack at once unless an offer runs; below 20, one with coins gets
// nothing here.
TEST_F(OfferLogicTest, TheDueOfferFollowsUserTypeLevelAndCooldown) {
    struct Case {
        const char* name;
        bool bought, hasCash;
        int level;
        const char* last; // the last offer's name ("" closed by a purchase)
        int64_t ago;      // since its end; negative while it runs
        const char* due;
    };
    // In milliseconds: 48 hours are 172800000.
    const int64_t min = GameConfig::OfferCdTimeMin, max = GameConfig::OfferCdTimeMax;
    const Case cases[] = {
        {"no-cash payer at exactly 48 h", true, false, 30, "sale1", min, ""},
        {"no-cash payer 1 ms later", true, false, 30, "sale1", min + 1, "sale1"},
        {"cash payer at 48 h + 1 ms", true, true, 30, "sale1", min + 1, ""},
        {"cash payer at exactly 72 h", true, true, 30, "", max, ""},
        {"cash payer 1 ms later", true, true, 30, "", max + 1, "sale1"},
        {"payer at level 20 never gets the beginner pack", true, true, 20, "", 1, ""},
        {"payer while an offer runs", true, false, 30, "sale1", -Hour, ""},
        {"cash free player at level 20, no offer running", false, true, 20, "beginner1", 1, "beginner1"},
        {"cash free player at level 20 while one runs", false, true, 20, "beginner1", -Hour, ""},
        {"cash free player below 20 never by the popup", false, true, 19, "", 1000 * Hour, ""},
        {"cash free player above 20 at 72 h", false, true, 21, "beginner1", max, ""},
        {"cash free player above 20 1 ms later", false, true, 21, "beginner1", max + 1, "beginner1"},
        {"no-cash free player at 48 h", false, false, 5, "beginner1", min, ""},
        {"no-cash free player 1 ms later", false, false, 5, "beginner1", min + 1, "beginner1"},
        {"no-cash free player at level 20 at once", false, false, 20, "beginner1", 1, "beginner1"},
    };
    // The cases share one logic object; MakePlayer and LastOffer overwrite all the inputs that a
    // case names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlayer(c.bought, c.hasCash, c.level);
        LastOffer(c.last, c.ago);
        EXPECT_EQ(offer->CalcOfferIapName(), c.due);
        // The yes-or-no answer must agree with the name: needed exactly when the name is not
        // empty.
        EXPECT_EQ(offer->IsNeedToShow(), std::string(c.due) != "");
    }
}

TEST_F(OfferLogicTest, ANewPlayersFirstReadStampsTheEndAndTheCooldownCountsFromThere) {
    MakePlayer(true, false, 30);
    // An end of 0 stands for a player who never had an offer, and it is what makes the first read
    // stamp the time.
    ASSERT_EQ(Other().OfferEndTimestamp, 0);
    const int64_t first = Now();
    // This query writes: it stores the current time as the end, which starts the cooldown.
    EXPECT_FALSE(offer->IsNeedToShow()) << "no sale at once";
    EXPECT_EQ(ReadRecordFile("OtherData")["OfferEndTimestamp"], first) << "stamped and saved";
    EXPECT_FALSE(offer->isInOffer());

    // Lands exactly on the limit, where nothing is due yet; the single millisecond after it makes
    // the sale due.
    Advance(milliseconds(GameConfig::OfferCdTimeMin));
    EXPECT_FALSE(offer->IsNeedToShow());
    Advance(milliseconds(1));
    EXPECT_EQ(offer->CalcOfferIapName(), "sale1");
    EXPECT_EQ(offer->getOfferEndTime(), first) << "the stamp is taken once";
}

TEST_F(OfferLogicTest, AStoredEndNoClockCanReachReadsAsNone) {
    struct Case { int64_t stored; bool kept; };
    // Taken once before the loop, so the stored value and the expected one are the same number.
    const int64_t soon = Now() + Hour;
    for (const Case& c : {Case{soon, true}, Case{std::numeric_limits<int64_t>::min(), false},
                          Case{std::numeric_limits<int64_t>::max(), false}}) {
        SCOPED_TRACE(c.stored);
        // Drops the loaded records, so that the next access reads the file written below.
        DataMng::ResetInstance();
        WriteRecordFile("OtherData", R"({"OfferIAPName":"sale1","OfferEndTimestamp":)" + std::to_string(c.stored) + "}");
        // An end that cannot be real is read as the current time, which leaves no time and no
        // running offer. Using the lowest int64 as it stands would overflow when subtracted from
        // the present time.
        EXPECT_EQ(offer->getOfferEndTime(), c.kept ? soon : Now());
        EXPECT_EQ(offer->getLeftTime(), c.kept ? Hour : 0);
        EXPECT_EQ(offer->isInOffer(), c.kept);
    }
}

// The pick is the first pack dearer than the best payment, or the dearest if none is. A counter of
// 2 or more steps back one pack, but not below the first: best 9.99 gives sale3, and with counter
// 5 it gives sale2, a single step. A best of 5 lies between the packs and gives sale2.
TEST_F(OfferLogicTest, TheSalePickStepsAboveTheBestPaymentAndBackAfterUnboughtOffers) {
    struct Case {
        float best;
        int counter;
        const char* pick;
    };
    // Sale packs at 4.99, 9.99, 19.99.
    const Case cases[] = {
        {0, 0, "sale1"},     {4.99f, 0, "sale2"}, {5, 0, "sale2"},     {9.99f, 1, "sale3"},
        {25, 0, "sale3"},    {25, 2, "sale2"},    {4.99f, 2, "sale1"}, {4.99f, 3, "sale1"},
        {0, 2, "sale1"},     {9.99f, 5, "sale2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " counter " + std::to_string(c.counter));
        Stat().SingleHighestDollar = c.best;
        Other().CurSaleDonnotBuyNum = c.counter;
        EXPECT_EQ(offer->GetSaleIapName(), c.pick);
    }
}

TEST_F(OfferLogicTest, WithoutSaleRowsOrABeginnerRowNothingIsOffered) {
    catalogue.Remove("sale1");
    catalogue.Remove("sale2");
    catalogue.Remove("sale3");
    EXPECT_EQ(offer->GetSaleIapName(), "");
    MakePlayer(true, false, 30);
    // The long-past end rules out the cooldown as the reason, so only the missing rows can explain
    // the refusal.
    LastOffer("", 1000 * Hour);
    EXPECT_FALSE(offer->IsNeedToShow());

    catalogue.Remove("beginner1");
    // This player would be due the beginner pack at once if its row still existed.
    MakePlayer(false, true, 20);
    EXPECT_FALSE(offer->IsNeedToShow());
    offer->OnOpenShop();
    EXPECT_EQ(Other().OfferIAPName, "") << "the shop starts no pack it cannot show";
}

TEST_F(OfferLogicTest, StartingRunningExpiringAndClosingAnOffer) {
    MakePlayer(true, false, 30);
    LastOffer("", 1000 * Hour);
    // The name is passed in and started directly. Starting sets the end to now plus the duration
    // and adds one to the counter, which counts the offer as unbought until a purchase resets it.
    offer->OpenOffer("sale2");
    auto saved = ReadRecordFile("OtherData");
    EXPECT_EQ(saved["OfferIAPName"], "sale2");
    EXPECT_EQ(saved["OfferEndTimestamp"], Now() + GameConfig::OfferDuration);
    EXPECT_EQ(saved["CurSaleDonnotBuyNum"], 1);
    EXPECT_TRUE(offer->isInOffer());
    EXPECT_EQ(offer->getType(), OfferType::Sale);
    EXPECT_EQ(offer->getLeftTime(), GameConfig::OfferDuration);
    EXPECT_FALSE(offer->IsNeedToShow()) << "nothing starts while one runs";

    // The end itself is outside the offer: once the clock equals it, the offer is over.
    Advance(milliseconds(GameConfig::OfferDuration));
    EXPECT_FALSE(offer->isInOffer()) << "ended at its end";
    EXPECT_EQ(Other().OfferIAPName, "sale2") << "expiry writes nothing";
    EXPECT_EQ(offer->getCDTime(), 0);

    // A beginner pack raises the same counter as a sale, which is why 2 is expected after closing.
    offer->OpenOffer("beginner1");
    Advance(milliseconds(Hour));
    // Closing an hour in pulls the end back to the present and empties the name, so the cooldown
    // counts from the closing and not from the planned end. The counter is left alone.
    offer->closeOffer();
    saved = ReadRecordFile("OtherData");
    EXPECT_EQ(saved["OfferIAPName"], "");
    EXPECT_EQ(saved["OfferEndTimestamp"], Now());
    EXPECT_EQ(saved["CurSaleDonnotBuyNum"], 2);
    EXPECT_FALSE(offer->isInOffer());
}

TEST_F(OfferLogicTest, ARunningOfferWhoseRowLeftTheCatalogueEnds) {
    MakePlayer(true, false, 30);
    offer->OpenOffer("sale3");
    catalogue.Remove("sale3");
    // Moves the clock off the start, so that an end of Now() can be told from both the start and
    // the planned end.
    Advance(milliseconds(Hour));
    // The query itself ends the offer and saves that, since a pack without a row cannot be sold.
    EXPECT_FALSE(offer->isInOffer());
    auto saved = ReadRecordFile("OtherData");
    EXPECT_EQ(saved["OfferIAPName"], "");
    EXPECT_EQ(saved["OfferEndTimestamp"], Now()) << "the cooldown counts from now";

    // An expired one is left as it is.
    offer->OpenOffer("sale2");
    Advance(milliseconds(GameConfig::OfferDuration + Hour));
    // Noted before the query, to show that an expired offer keeps both its name and its end even
    // without a row.
    const int64_t end = Other().OfferEndTimestamp;
    catalogue.Remove("sale2");
    EXPECT_FALSE(offer->isInOffer());
    EXPECT_EQ(Other().OfferIAPName, "sale2");
    EXPECT_EQ(Other().OfferEndTimestamp, end);
}

TEST_F(OfferLogicTest, ShowStartsTheDueOfferAndOpensItsDialogOrNothing) {
    RecordTest::TrackRecorder records;
    records.Listen("OpenLimitedSaleUI");
    MakePlayer(false, true, 20);
    // Only an hour has passed, but a free player at level 20 does not wait for the cooldown.
    LastOffer("", Hour);
    EXPECT_TRUE(offer->Show());
    EXPECT_TRUE(IsOpen(UIName::OfferUI));
    EXPECT_EQ(Other().OfferIAPName, "beginner1");
    EXPECT_TRUE(offer->isInOffer());
    ASSERT_EQ(records.Of("OpenLimitedSaleUI").size(), 1u);
    EXPECT_EQ(records.Of("OpenLimitedSaleUI")[0]["From"], 0);

    UIHelp::Close(UIName::OfferUI);
    // Closing a dialog takes some steps, so the test waits for it; otherwise the later check could
    // see the old dialog.
    StepUntil([&] { return !IsOpen(UIName::OfferUI); }, 200);
    // The whole record is compared, so any write by the refused Show would be noticed, not only a
    // changed name.
    const auto before = ReadRecordFile("OtherData");
    EXPECT_FALSE(offer->Show()) << "no longer due while it runs";
    EXPECT_FALSE(IsOpen(UIName::OfferUI));
    EXPECT_EQ(ReadRecordFile("OtherData"), before) << "nothing saved";
    EXPECT_EQ(records.Of("OpenLimitedSaleUI").size(), 1u);
}

TEST_F(OfferLogicTest, TheQueueGoesOnWhenAnEarlierPopupMadeTheOfferNoLongerDue) {
    // A paying player short of coins, 60 h after the last offer: due (48 h) until coins arrive (72 h).
    MakePlayer(true, false, 30);
    // 60 hours lie between the two limits: past 48 for a player short of coins, but short of 72
    // for one who has them.
    LastOffer("sale1", 60 * Hour);
    ScreenTemplate::RegisterPlaceholder("DailyRewardUI");
    // Stands in for an earlier popup that changes the player. The coins are added before the base
    // class shows the dialog, so the offer has stopped being due by the time its turn comes.
    class CoinGift : public PopUpUI {
    public:
        CoinGift() : PopUpUI(PopUpUIType::DailyRewardUI) {}
        void Show() override {
            Player().Cash = 100000;
            PopUpUI::Show();
        }
    };
    CheckPopupLogic queue;
    queue.Init();
    // Set after Init, so the queue uses this small table, in which the gift has main order 1 and
    // the offer 2.
    queue.table = std::make_shared<PopupOrderTable>();
    queue.table->ParseText("Name\tMainOrder\tLevelStartOrder\tNextLevelOrder\tForegroundOrder\tEat\n"
                           "DailyRewardUI\t1\t0\t0\t0\t0\nOfferUI\t2\t0\t0\t0\t0\n");
    queue.SetMaker(PopUpUIType::DailyRewardUI, [] { return std::make_unique<CoinGift>(); });
    // Shares the fixture's offer logic, so the popup and the checks below look at the same state.
    queue.SetMaker(PopUpUIType::OfferUI, [this] { return std::make_unique<OfferPopUpUI>(offer); });

    auto run = queue.PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    ASSERT_EQ(queue.popUpList.size(), 1u) << "both were due; the gift shows first";
    UIHelp::Close("DailyRewardUI");
    // When the gift closes, the queue turns to the offer, whose Show now opens nothing. The run
    // must still complete, because no closing dialog will ever wake it.
    StepUntil([&] { return run.IsCompleted(); }, 200);
    ASSERT_TRUE(run.IsCompleted()) << "the run does not wait for a dialog that never opened";
    EXPECT_FALSE(IsOpen(UIName::OfferUI));
    EXPECT_EQ(Other().OfferIAPName, "sale1");
    EXPECT_TRUE(queue.isFinished);
}

TEST_F(OfferLogicTest, OpeningTheShopStartsTheBeginnerPackForALowLevelPlayerWhoNeverPaid) {
    struct Case {
        const char* name;
        bool bought;
        int level;
        bool starts;
    };
    const Case cases[] = {
        {"level 19, never paid", false, 19, true},
        {"level 20", false, 20, false},
        {"a payer", true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlayer(c.bought, true, c.level);
        // The last offer ended 1 ms ago, so a start here shows that the shop opening ignores the
        // cooldown.
        LastOffer("", 1);
        Other().CurSaleDonnotBuyNum = 0;
        offer->OnOpenShop();
        EXPECT_EQ(Other().OfferIAPName, c.starts ? "beginner1" : "");
        EXPECT_EQ(offer->isInOffer(), c.starts);
    }
    // No cooldown: an expired beginner offer starts again at the next opening; a running one stays.
    MakePlayer(false, true, 10);
    offer->OnOpenShop();
    const int64_t end = Other().OfferEndTimestamp;
    // Still inside the running offer, so the next opening must leave its end unchanged instead of
    // extending it.
    Advance(milliseconds(Hour));
    offer->OnOpenShop();
    EXPECT_EQ(Other().OfferEndTimestamp, end);
    // Together with the hour before, this passes the end, and the next opening starts a new full
    // period.
    Advance(milliseconds(GameConfig::OfferDuration));
    offer->OnOpenShop();
    EXPECT_EQ(Other().OfferEndTimestamp, Now() + GameConfig::OfferDuration);
    // Two of the three openings started an offer, and each start added one.
    EXPECT_EQ(Other().CurSaleDonnotBuyNum, 2);
}

TEST_F(OfferLogicTest, PurchasesCloseOffersAndResetTheCounterWhenTheyRaiseTheBestPayment) {
    // Hears the same purchase events and keeps the best payment in the stat record, which the
    // offer logic compares with its own cached copy.
    PlayerStatLogic stats;
    stats.Init();
    // Sends only the track record of a purchase; the listeners find the price and kind by the
    // name.
    auto buy = [](const std::string& name) {
        IAPBuySuccTrackEvent record;
        record.Name = name;
        record.Trigger();
    };
    Stat().SingleHighestDollar = 9.99f;
    // Brought in line with the stat record by hand, so that the first cheap purchase does not look
    // like a rise.
    offer->singleHighestDollar = 9.99f;
    offer->OpenOffer("beginner1");
    // Starting the offer set its own count; 3 makes a later reset to 0 unmistakable.
    Other().CurSaleDonnotBuyNum = 3;

    buy("coins2"); // 4.99: cheaper than the best
    EXPECT_EQ(Other().CurSaleDonnotBuyNum, 3);
    EXPECT_TRUE(offer->isInOffer());
    buy("noAd"); // not consumable
    EXPECT_EQ(Other().CurSaleDonnotBuyNum, 3);

    // Any offer pack closes the running offer, here beginner1, and clears the counter as well.
    buy("sale3"); // an offer pack, though not the running one, dearer than ever
    auto saved = ReadRecordFile("OtherData");
    EXPECT_EQ(saved["OfferIAPName"], "");
    EXPECT_EQ(saved["OfferEndTimestamp"], Now());
    EXPECT_EQ(saved["CurSaleDonnotBuyNum"], 0);
    EXPECT_FLOAT_EQ(offer->singleHighestDollar, 9.99f) << "the cache moves only for ordinary packs";

    // The best payment rose with the offer pack, so the next ordinary pack resets the counter.
    Other().CurSaleDonnotBuyNum = 2;
    // The pack itself is cheap. The reset comes from the stat record, now 19.99, being above the
    // cached 9.99; the cache then catches up.
    buy("coins1");
    EXPECT_EQ(ReadRecordFile("OtherData")["CurSaleDonnotBuyNum"], 0);
    EXPECT_FLOAT_EQ(offer->singleHighestDollar, 19.99f);

    Other().CurSaleDonnotBuyNum = 2;
    // Only a higher payment counts as a rise, so an equal one leaves the counter at 2.
    buy("coins4"); // 19.99: equal to the best
    EXPECT_EQ(Other().CurSaleDonnotBuyNum, 2);
    buy("pack4"); // 49.99: dearer than ever
    EXPECT_EQ(ReadRecordFile("OtherData")["CurSaleDonnotBuyNum"], 0);
}

TEST_F(OfferLogicTest, ARecordOfAnotherKindIsLoggedAndChangesNothing) {
    Engine::LogCapture log;
    offer->OpenOffer("sale1");
    const auto before = ReadRecordFile("OtherData");
    // Carries the purchase event's type without being the record class that holds the pack's name.
    // The handler must check the class before it reads the name, and otherwise log the type and
    // leave the offer alone.
    class StrayPurchase : public Orvane::Track::TrackEvent {
    public:
        StrayPurchase() : TrackEvent(::TrackEventType::IAPBuySucc) {}
    };
    StrayPurchase().Trigger();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "onIAPBuySucc Error Type:IAPBuySucc"));
    EXPECT_EQ(ReadRecordFile("OtherData"), before);
    EXPECT_TRUE(offer->isInOffer());
}

TEST_F(OfferLogicTest, TheCoinBarAndHomeBadgeSeamFollowsTheOffer) {
    IOfferSale* seam = OfferSale::Get();
    // The seam hands out the very object made in SetUp, not a copy, so its answers change together
    // with the offer.
    ASSERT_EQ(seam, offer.get());
    MakePlayer(false, true, 10);
    EXPECT_FALSE(seam->isInOffer());
    offer->OnOpenShop();
    EXPECT_TRUE(seam->isInOffer());
    // Destroying the logic clears the seam. The old pointer must not be used after this, so
    // callers should ask Get each time and expect null.
    offer.reset();
    EXPECT_EQ(OfferSale::Get(), nullptr);
}

} // namespace
