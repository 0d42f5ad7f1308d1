// Buying, granting, the grant ledger across a stopped process, store answers, price groups and restore,
// against the local store back-end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event/YarvEventManager.h"
#include "core/storage/StorageHelp.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "data/records/PassData.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerStatLogic.h"
#include "data/RecordTestSupport.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/LocalStore.h"
#include "shell/GameConfig.h"
#include "shop/GameLogic.h"
#include "shop/IAPLogic.h"
#include "shop/IAPSDK.h"
#include "ui/NoticeUI.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

using Platform::LocalStore;
// StartProcess puts this key in the settings and, by default, builds the store with it too.
// Receipts are accepted while the two agree; the forged-receipt test gives the store another key.
constexpr const char* TestKey = "test-receipt-key-0123456789abcde";

// Runs the real purchase logic over the local store. A test plays several processes in a row by
// calling StartProcess again, with the data folder as the link between them.
class PurchaseTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        StartProcess();
    }
    void TearDown() override {
        // The hook is not part of the fixture, so a throwing one left behind would break the
        // record writes of later tests. It is cleared first, before anything below can save.
        Orvane::Data::StorageHelp::BeforeWriteForTests = nullptr;
        iap.reset();
        RecordFixture::TearDown();
    }

    /// A new process over the same data folder: the records and the store read their files again.
    void StartProcess(const std::function<void(LocalStore&)>& script = {}, bool init = true,
                      const std::string& storeKey = TestKey) {
        // The old logic goes before the engine state beneath it is reset. The paths, the clock and
        // the settings are then set again before the tables and the records are loaded, because
        // LoadAll reads from the folder set here.
        iap.reset();
        std::filesystem::path dir = dataDir;
        Engine::EngineLoop::Reset();
        Engine::MainThread::BindCurrentThread();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        Engine::Application::SetPersistentDataPath(dir);
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetLocalNow(Orvane::DateTime(2026, 3, 2, 10, 0, 0));
        Engine::Settings::Overlay({{"Keys", {{"Store", TestKey}}}});
        LoadTables();
        DataMng::Instance().LoadAll();
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        auto local = std::make_unique<LocalStore>(storeKey);
        // Ownership moves to StorePackage at Install, so the raw pointer is taken beforehand for
        // the tests to script the store with. It points at the new store after each StartProcess,
        // and older copies must not be used.
        store = local.get();
        store->SetDefaultAnswer(LocalStore::Answer::Approve);
        store->SetPriceText("coins1", "US$ 1.99");
        // Runs after the defaults, so a script can override them, and before Install and Init, so
        // it can also decide how the store answers its initialisation.
        if (script) script(*store);
        Platform::StorePackage::Install(std::move(local));
        iap = std::make_unique<IAPLogic>();
        // With init false the logic exists but has asked the store for nothing. Tests use this to
        // change the platform first, or to call Init themselves when the store is going to refuse.
        if (init) {
            iap->Init(false);
            StepUntil([] { return IAPSDK::Instance().IsInitialized(); });
        }
    }

    /// Runs a buy to its end; `frames` gets the frames it took.
    bool RunBuy(const std::string& id, int* frames = nullptr) {
        int64_t start = Engine::Time::frameCount();
        auto task = iap->Buy(id);
        // The bound has to outlast IAPSDK::BuyTimeoutSeconds, since a purchase the store never
        // answers ends by that timeout alone.
        StepUntil([&] { return task.IsCompleted(); }, 5000);
        if (frames) *frames = static_cast<int>(Engine::Time::frameCount() - start);
        return task.Result();
    }

    /// Removes every file of the data folder (a new install).
    void WipeData() const {
        // Records already loaded stay in memory, so a StartProcess has to follow before the player
        // is really new.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(entry.path());
    }

    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    std::string NoticeText() const {
        // The cast gives null when the notice is not open, and the text is then empty. Otherwise
        // it is the message, a bar and the title, as in "... | PURCHASE".
        auto* notice = dynamic_cast<NoticeUI*>(manager->GetUIByName(UIName::NoticeUI));
        return notice ? notice->ShowMsg->text() + " | " + notice->TitleMsg->text() : "";
    }

    // A pointer, so that StartProcess can end one logic and build the next within a single test.
    std::unique_ptr<IAPLogic> iap;
    // Not owned; see StartProcess.
    LocalStore* store = nullptr;
    Orvane::UI::UIManager* manager = nullptr;
};

// ---- the grant table ----

struct GrantCase {
    const char* product;
    int cash, shuffle, hint, freeze, addTime, storm, undo;
    // The player reports seconds left, so the check multiplies by 60: 60 minutes for pack1 become
    // 3600 seconds.
    int unlimitedLifeMinutes;
    bool removeAd;
    bool passTicket;
    // Whether the IapBuySuccess event is expected. The piggy bank and both passes grant without
    // it.
    bool buySuccess;
    // The cash named in the purchase record. For the piggy bank it is what the bank held, 300
    // here.
    int rewardCash;
};

TEST_F(PurchaseTest, EachRowGrantsItsColumnsToThePlayerOnce) {
    const GrantCase cases[] = {
        // product     cash  sh h  fr at st un  life  noAd  pass   IapBuySuccess RewardCash
        {"coins1", 1000, 0, 0, 0, 0, 0, 0, 0, false, false, true, 1000},
        {"pack1", 1960, 2, 2, 2, 1, 1, 2, 60, false, false, true, 1960},
        {"noAd", 0, 0, 0, 0, 0, 0, 0, 0, true, false, true, 0},
        {"piggyBank", 300, 0, 0, 0, 0, 0, 0, 0, false, false, false, 300},
        {"goldenPass1", 0, 0, 0, 0, 0, 0, 0, 0, false, true, false, 0},
        {"goldenPass2", 0, 0, 0, 0, 0, 0, 0, 0, false, true, false, 0},
    };
    // Each row gets an empty data folder and a new process, so the expected values are totals and
    // not differences.
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.product);
        WipeData();
        StartProcess();
        // High enough to pass the level gate on the ad-removal record, which would otherwise leave
        // the noAd row with no record to check.
        Player().Level = 5;
        // The piggy bank pays out this amount: Cash goes from 0 to 300 and BankCash from 300 to 0.
        Player().BankCash = 300;
        // Starts at zero so that the pass filling the lives to 10 can be seen.
        Player().Life = 0;
        int buySuccess = 0;
        Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
            "IapBuySuccess", Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) { ++buySuccess; }));
        RecordTest::TrackRecorder records;
        records.Listen("IAPBuySucc");

        // The same transaction is delivered twice. The ledger recognises the second, so coins1
        // ends at 1000 and not 2000.
        for (int i = 0; i < 2; ++i) iap->OnBuySucc(c.product, std::string("T-") + c.product);
        PlayerData& p = Player();
        EXPECT_EQ(p.Cash, c.cash);
        EXPECT_EQ(p.ShuffleNum(), c.shuffle);
        EXPECT_EQ(p.HintNum(), c.hint);
        EXPECT_EQ(p.FreezeNum(), c.freeze);
        EXPECT_EQ(p.AddTimeNum(), c.addTime);
        EXPECT_EQ(p.StormNum(), c.storm);
        EXPECT_EQ(p.UndoNum(), c.undo);
        // One second of tolerance, because the time left is measured against a clock.
        EXPECT_NEAR(p.getUnlimitedLifeLeft(), c.unlimitedLifeMinutes * 60.0, 1.0);
        EXPECT_EQ(p.IsRemoveAd(), c.removeAd);
        EXPECT_TRUE(p.IsBought());
        EXPECT_EQ(DataMng::Instance().PassData->passTicket, c.passTicket);
        if (c.passTicket) {
            EXPECT_EQ(p.Life, 10) << "the pass fills the lives to its cap";
        }
        EXPECT_EQ(buySuccess, c.buySuccess ? 1 : 0);
        auto sent = records.Of("IAPBuySucc");
        ASSERT_EQ(sent.size(), 1u) << "the second delivery of the transaction grants and sends nothing";
        EXPECT_EQ(sent[0]["RewardCash"], c.rewardCash);
        EXPECT_EQ(sent[0]["TransactionId"], std::string("T-") + c.product);
        if (std::string(c.product) == "piggyBank") {
            EXPECT_EQ(p.BankCash, 0);
        }

        // What the grant changed is on disk with its ledger entry.
        auto saved = ReadRecordFile("PlayerData");
        EXPECT_EQ(saved["Cash"], c.cash);
        EXPECT_EQ(saved["IsBought"], true);
        // One entry after two deliveries. Reading it from the file shows that the ledger was saved
        // together with the cash it accounts for.
        EXPECT_EQ(saved["GrantedTransactions"], RecordTest::Json::array({std::string("T-") + c.product}));
    }
}

// Sets one column of a row at a time and expects one holding and at most one record field to
// change, which catches two columns that are swapped or added together.
TEST_F(PurchaseTest, EachGrantColumnAloneReachesItsOwnCountAndItsOwnRecordField) {
    // What the player holds, in the order of the columns below.
    enum Holding { Cash, Shuffle, Hint, Freeze, Undo, AddTime, Storm, LifeMinutes, AddTimeMinutes, StormMinutes, NoAd, N };
    // Builds the values in the order of the enum, so a new holding needs its place in both. Times
    // are turned into minutes and the flag into 0 or 1, so that all of them compare directly with
    // the amount in the row.
    auto holdings = [] {
        const PlayerData& p = Player();
        return std::array<double, N>{double(p.Cash),
                                     double(p.ShuffleNum()),
                                     double(p.HintNum()),
                                     double(p.FreezeNum()),
                                     double(p.UndoNum()),
                                     double(p.AddTimeNum()),
                                     double(p.StormNum()),
                                     p.getUnlimitedLifeLeft() / 60,
                                     p.GetUnlimitedItemLeftSeconds(ItemType::UnlimitedAddtime) / 60.0,
                                     p.GetUnlimitedItemLeftSeconds(ItemType::UnlimitedStorm) / 60.0,
                                     double(p.IsRemoveAd())};
    };
    struct Column {
        const char* name;
        // A pointer to the member lets one loop clear all the listed columns and then set the one
        // under test.
        int IapShopElement::*field;
        Holding holds;
        const char* recordField; // null: the record has no field for it
    };
    const Column columns[] = {
        {"CashNum", &IapShopElement::CashNum, Cash, "RewardCash"},
        {"ShuffleNum", &IapShopElement::ShuffleNum, Shuffle, "ShuffleNum"},
        {"HintNum", &IapShopElement::HintNum, Hint, "HintNum"},
        {"FreezeNum", &IapShopElement::FreezeNum, Freeze, "FreezeNum"},
        {"UndoNum", &IapShopElement::UndoNum, Undo, "UndoNum"},
        {"AddtimeNum", &IapShopElement::AddtimeNum, AddTime, "AddTimeNum"},
        {"StormNum", &IapShopElement::StormNum, Storm, "StormNum"},
        {"UnlimitedLife", &IapShopElement::UnlimitedLife, LifeMinutes, nullptr},
        {"AddtimeTime", &IapShopElement::AddtimeTime, AddTimeMinutes, "AddTimeTime"},
        {"StormTime", &IapShopElement::StormTime, StormMinutes, "StormTime"},
        {"NoAd", &IapShopElement::NoAd, NoAd, nullptr},
    };
    // Every count the record carries, so that the fields of the other columns are checked to be 0
    // as well.
    const char* recordFields[] = {"RewardCash", "ShuffleNum", "HintNum",   "FreezeNum", "UndoNum",
                                  "AddTimeNum", "StormNum",   "AddTimeTime", "StormTime"};
    for (const Column& c : columns) {
        SCOPED_TRACE(c.name);
        WipeData();
        StartProcess();
        Player().Level = 5;
        // A row of our own making (the tables load again with the next process): only this column.
        auto row = iap->getIapShopElementByProductId("coins1");
        ASSERT_TRUE(row);
        // The row is shared with the logic, so the edit is what OnBuySucc reads when it looks up
        // coins1.
        auto& edit = const_cast<IapShopElement&>(*row);
        // Clears the row's own values first; coins1 would otherwise bring its 1000 cash into every
        // case.
        for (const Column& other : columns) edit.*other.field = 0;
        // NoAd is held as a flag and can come back only as 0 or 1, so it is tested with 1. With 7
        // in AddtimeTime, the player holds 7 minutes, the record has AddTimeTime 7, and AddTimeNum
        // stays 0.
        const int amount = c.field == &IapShopElement::NoAd ? 1 : 7;
        edit.*c.field = amount;
        RecordTest::TrackRecorder records;
        records.Listen("IAPBuySucc");

        EXPECT_EQ(iap->OnBuySucc("coins1", std::string("T-") + c.name), IAPSDK::Grant::Granted);
        std::array<double, N> expected{};
        expected[c.holds] = amount;
        const std::array<double, N> held = holdings();
        // The tolerance is there for the times: 0.02 minutes is 1.2 seconds.
        for (int i = 0; i < N; ++i) EXPECT_NEAR(held[i], expected[i], 0.02) << "holding " << i;

        auto sent = records.Of("IAPBuySucc");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["Name"], "coins1");
        // The price is not among the cleared columns, so the row still has its own.
        EXPECT_FLOAT_EQ(sent[0]["Price"].get<float>(), row->Price);
        for (const char* field : recordFields)
            EXPECT_EQ(sent[0][field], c.recordField && std::string(c.recordField) == field ? amount : 0) << field;
    }
}

TEST_F(PurchaseTest, AProductUnknownToTheTableIsLoggedAndKeptAtTheStore) {
    EXPECT_EQ(iap->OnBuySucc("nosuchproduct", "T2"), IAPSDK::Grant::NotGranted);
    // A ledger entry for a purchase that was not granted would make a later delivery of T2 look
    // already paid out.
    EXPECT_FALSE(Player().HasGrantedTransaction("T2"));
    EXPECT_FALSE(Player().IsBought());
}

TEST_F(PurchaseTest, TheLedgerKeepsTheNewestTransactions) {
    // Adds T0 to T504. The cap keeps the newest 500, so T0 to T4 have dropped out, T5 is the
    // oldest left and T504 is at the back.
    for (int i = 0; i < 505; ++i) Player().AddGrantedTransaction("T" + std::to_string(i));
    EXPECT_EQ(Player().GrantedTransactions.size(), PlayerData::MaxGrantedTransactions);
    EXPECT_FALSE(Player().HasGrantedTransaction("T4"));
    EXPECT_TRUE(Player().HasGrantedTransaction("T5"));
    EXPECT_EQ(Player().GrantedTransactions.back(), "T504");
}

// ---- signal order ----

TEST_F(PurchaseTest, ACoinPackIsSavedThenSignalledThenCompletedThenTheBuyResumes) {
    Player().Level = 5;
    std::vector<std::string> log;
    PlayerStatLogic stats;
    // The statistics subscribe before the listener below. The expected "stats:1" shows that the
    // purchase is already counted when OnBuy runs.
    stats.Init();
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "IapBuySuccess", Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) {
            // Reads the file and not the record in memory, so the log line proves that the save
            // came before the signal.
            auto saved = ReadRecordFile("PlayerData");
            log.push_back(std::string("IapBuySuccess saved:") + (saved["IsBought"] == true ? "bought" : "-") + "," +
                          std::to_string(saved["Cash"].get<int>()));
        }));
    struct Listener {
        std::vector<std::string>* log;
        void OnBuy(const Orvane::Track::TrackEvent&) {
            log->push_back("IAPBuySucc stats:" + std::to_string(DataMng::Instance().StatData->PayNum));
        }
        void OnReceipt(const Orvane::Track::TrackEvent&) { log->push_back("IAPReceipt"); }
    } listener{&log};
    auto& bus = Orvane::Track::TrackEventMng::Instance();
    bus.AddEventListener("IAPBuySucc", Orvane::Track::TrackEventListener(&listener, &Listener::OnBuy));
    bus.AddEventListener("IAPReceipt", Orvane::Track::TrackEventListener(&listener, &Listener::OnReceipt));

    auto task = iap->Buy("coins1");
    // Counted as a difference, so that only completions after the start of this buy are noticed.
    size_t completedBefore = store->CompletedCount();
    // Stays -1 until a completion is seen. If none comes, the log lacks "Complete" and the
    // comparison below fails.
    int64_t completedAt = -1;
    int64_t start = Engine::Time::frameCount();
    // Steps single frames, at most 100, to learn in which frame the store was told.
    while (!task.IsCompleted() && Engine::Time::frameCount() - start < 100) {
        Frame();
        // Looked at after the frame has run, so "Complete" is logged behind the signals raised
        // during that frame.
        if (completedAt < 0 && store->CompletedCount() > completedBefore) {
            completedAt = Engine::Time::frameCount();
            log.push_back("Complete");
        }
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_GT(Engine::Time::frameCount(), completedAt) << "the buy resumes on a later frame than the grant";
    EXPECT_EQ(log, (std::vector<std::string>{"IapBuySuccess saved:bought,1000", "IAPBuySucc stats:1", "IAPReceipt",
                                             "Complete"}));
    EXPECT_EQ(store->UnfinishedCount(), 0u);
}

// ---- store answers ----

TEST_F(PurchaseTest, StoreAnswersEndTheBuyAndGrantOnlyApprovedPurchases) {
    struct Case {
        const char* label;
        // Changes the store before it is installed. An empty one leaves the default answer, which
        // approves.
        std::function<void(LocalStore&)> script;
        // False for a store that refuses to initialise: StartProcess would otherwise wait for a
        // state that is not reached.
        bool init;
        const char* product;
        bool bought;
        int cash;
        // Whether the waiting-for-approval notice should be open once the buy has ended.
        bool prompt;
    };
    const Case cases[] = {
        {"approved", {}, true, "coins1", true, 1000, false},
        {"cancelled", [](LocalStore& s) { s.SetAnswer("coins1", LocalStore::Answer::Cancel); }, true, "coins1", false, 0, false},
        {"failed", [](LocalStore& s) { s.SetAnswer("coins1", LocalStore::Answer::Fail); }, true, "coins1", false, 0, false},
        {"unavailable", [](LocalStore& s) { s.SetUnavailable("coins1"); }, true, "coins1", false, 0, false},
        {"not a store product", {}, true, "restore", false, 0, false},
        {"uninitialised", [](LocalStore& s) { s.SetInitAnswer(LocalStore::InitAnswer::Fail); }, false, "coins1", false, 0, false},
        {"deferred", [](LocalStore& s) { s.SetAnswer("coins1", LocalStore::Answer::Defer); }, true, "coins1", false, 0, true},
        {"never answered", [](LocalStore& s) { s.SetAnswer("coins1", LocalStore::Answer::NeverAnswer); }, true, "coins1", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WipeData();
        StartProcess(c.script, c.init);
        // Init is called by hand and given a few frames, and the store must still be uninitialised
        // before the buy is tried.
        if (!c.init) {
            iap->Init(false);
            Frames(3);
            ASSERT_FALSE(IAPSDK::Instance().IsInitialized());
        }
        int frames = 0;
        EXPECT_EQ(RunBuy(c.product, &frames), c.bought);
        EXPECT_EQ(Player().Cash, c.cash);
        // The prompting cases have no bound here, because their buy goes on waiting for an answer
        // that does not come.
        if (!c.prompt) {
            EXPECT_LE(frames, 3) << "answered on the next frames";
        }
        // The notice text is empty exactly when no prompt is expected, so a plain cancel or
        // failure must not open one.
        EXPECT_EQ(NoticeText().empty(), !c.prompt) << NoticeText();
        if (c.prompt) {
            EXPECT_EQ(NoticeText(), std::string(IAPLogic::WaitingForApprovalText) + " | PURCHASE");
        }
    }
}

TEST_F(PurchaseTest, ADeferredPurchaseIsGrantedOnceWhenApprovedLater) {
    store->SetAnswer("coins1", LocalStore::Answer::Defer);
    // The buy itself ends with false while the purchase is still pending. The later approval is
    // granted through the store's report, with no buy waiting for it.
    EXPECT_FALSE(RunBuy("coins1"));
    store->ApproveDeferred("coins1");
    Frames(2);
    EXPECT_EQ(Player().Cash, 1000);
    EXPECT_EQ(store->UnfinishedCount(), 0u);
    // Approving a second time must change nothing: the cash stays at 1000.
    store->ApproveDeferred("coins1");
    Frames(2);
    EXPECT_EQ(Player().Cash, 1000);
}

TEST_F(PurchaseTest, AForgedReceiptGrantsNothingAndStaysUnfinished) {
    // The store gets a different key from the one in the settings, so its receipt fails the check
    // although the store approved the purchase.
    StartProcess({}, true, "another-key-that-is-not-the-test");
    EXPECT_FALSE(RunBuy("coins1"));
    EXPECT_EQ(Player().Cash, 0);
    EXPECT_FALSE(Player().IsBought());
    // Not completed either: the purchase stays open at the store instead of being closed without a
    // grant.
    EXPECT_EQ(store->UnfinishedCount(), 1u);
    EXPECT_EQ(store->CompletedCount(), 0u);
}

TEST_F(PurchaseTest, AnotherPurchaseReportedDuringABuyIsGrantedAndTheBuyKeepsWaiting) {
    // Leaves coins2 pending first, so that its approval can arrive in the middle of the buy of
    // coins1.
    store->SetAnswer("coins2", LocalStore::Answer::Defer);
    EXPECT_FALSE(RunBuy("coins2"));
    store->SetAnswer("coins1", LocalStore::Answer::NeverAnswer);
    auto task = iap->Buy("coins1");
    Frames(2);
    store->ApproveDeferred("coins2");
    Frames(3);
    EXPECT_EQ(Player().Cash, 2800) << "coins2 is granted";
    // A waiting buy must match the product that is reported. Ending on any success would tell the
    // caller that coins1 was bought.
    EXPECT_FALSE(task.IsCompleted()) << "the buy waits for coins1";
    // The timeout is turned into frames at 30 a second, with 5 to spare. After that the unanswered
    // buy ends with false.
    Frames(static_cast<int>(IAPSDK::BuyTimeoutSeconds * 30) + 5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
}

// ---- a stopped process ----

TEST_F(PurchaseTest, APurchaseCutAnywhereIsGrantedExactlyOnceAtTheNextStart) {
    struct Case {
        const char* label;
        // True stops the process before the player record is written; false lets the record be
        // saved but loses the completion sent to the store.
        bool cutBeforeSave;
    };
    for (const Case& c : {Case{"cut before the record save", true}, Case{"cut after the save, before Complete", false}}) {
        SCOPED_TRACE(c.label);
        StartProcess();
        if (c.cutBeforeSave) {
            // Throws just for the file of the player record; writes of other files go through. The
            // grant fails with it, so the buy returns false and no receipt event is sent.
            Orvane::Data::StorageHelp::BeforeWriteForTests = [](const std::string& file) {
                if (file.find("PlayerData") != std::string::npos) throw std::runtime_error("process stopped");
            };
        } else {
            // The grant is saved and signalled, so the buy returns true with one receipt event,
            // yet the store still counts the purchase as unfinished.
            store->DropCompletionsForTests(true);
        }
        RecordTest::TrackRecorder records;
        records.Listen("IAPReceipt");
        EXPECT_EQ(RunBuy("coins1"), !c.cutBeforeSave);
        EXPECT_EQ(records.Of("IAPReceipt").size(), c.cutBeforeSave ? 0u : 1u);
        // Must be cleared before the restart, or the next process could not save the grant either.
        Orvane::Data::StorageHelp::BeforeWriteForTests = nullptr;
        // Both cuts leave the purchase open at the store, and this is what brings it back at the
        // next start.
        EXPECT_EQ(store->UnfinishedCount(), 1u);

        // The store reports the open purchase again. After the early cut it is granted now, from 0
        // to 1000. After the late cut the saved ledger knows it, so it is completed without a
        // second grant.
        StartProcess();
        EXPECT_EQ(Player().Cash, 1000);
        EXPECT_EQ(store->UnfinishedCount(), 0u) << "completed at the store";
        // One more start shows that nothing is left to deliver.
        StartProcess();
        EXPECT_EQ(Player().Cash, 1000);
        // The next case starts from the same folder and would otherwise begin with 1000 cash and a
        // filled ledger.
        WipeData();
    }
}

// ---- catalogue and store set-up ----

TEST_F(PurchaseTest, InitSubscribesOnceAndPricesComeFromTheStoreOnceInitialised) {
    StartProcess({}, false);
    EXPECT_EQ(IAPLogic::GetLocalPrice("coins1"), "");
    iap->Init(false);
    // Called again before the store has answered: the store is asked a second time, but the
    // handler is not added twice.
    iap->Init(false);
    EXPECT_EQ(IAPSDK::Instance().OnBuySucc.size(), 1u);
    StepUntil([] { return IAPSDK::Instance().IsInitialized(); });
    EXPECT_EQ(IAPLogic::GetLocalPrice("coins1"), "US$ 1.99");
    // StartProcess gives a price text to coins1 alone, so the other products have an empty local
    // price.
    EXPECT_EQ(IAPLogic::GetLocalPrice("coins2"), "");
    EXPECT_EQ(store->InitializeCount(), 2) << "asked again while unanswered";
    iap->Init(false);
    Frames(2);
    EXPECT_EQ(store->InitializeCount(), 2) << "an initialised store is not asked again";
    // Comes from the table row, so it is known even where the store has no price text.
    EXPECT_FLOAT_EQ(iap->CalcPrice("coins2"), 4.99f);

    // The old price: the row whose price equals OldPrice, shown with its local price, else ShowPrice.
    for (const auto& row : iap->getAllIapShopElementByGroup())
        if (row->OldPrice > 0) {
            // Either source of the text will do here, as long as a row with an old price has
            // something to show.
            std::string old = GameLogic::GetOldPrice(*row);
            EXPECT_FALSE(old.empty()) << row->Name;
        }
}

TEST_F(PurchaseTest, AnAmazonBuildRegistersOnlyRowsWithAnAmazonId) {
    StartProcess({}, false);
    // The platform is set after StartProcess and before Init, because Init decides which products
    // are registered.
    Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::Android;
    Engine::SystemInfo::Current().androidStore = "Amazon";
    auto row = iap->getIapShopElementByProductId("coins1");
    ASSERT_TRUE(row);
    // A row of our own making: the delivered table gives every product an Amazon id.
    const_cast<IapShopElement&>(*row).ProductIdAmazon.clear();
    iap->Init(false);
    StepUntil([] { return IAPSDK::Instance().IsInitialized(); });
    std::vector<std::string> ids;
    for (const auto& p : Platform::StorePackage::Instance().products()) ids.push_back(p.definition.id);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "coins1"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "coins2"), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "restore"), 0);
    EXPECT_NE(iap->getIapShopElementByProductId("coins1"), nullptr) << "still an active row";
    // The product was not registered, so the buy fails within two frames and the store receives no
    // purchase request.
    int frames = 0;
    EXPECT_FALSE(RunBuy("coins1", &frames));
    EXPECT_LE(frames, 2);
    EXPECT_EQ(store->PurchaseRequestCount(), 0);
}

// ---- restore ----

TEST_F(PurchaseTest, TheRestoreAndLevelGatesHoldBackTheRecord) {
    struct Case {
        const char* label;
        const char* product;
        int level;
        int secondsSinceRestore; // -1: no restore runs
        bool recorded;
    };
    const Case cases[] = {
        {"179 s into a running restore", "coins1", 5, 179, false},
        {"no restore running", "coins1", 5, -1, true},
        {"ad removal at level 1", "noAd", 1, -1, false},
        {"ad removal at level 2", "noAd", 2, -1, true},
    };
    int n = 0;
    RecordTest::TrackRecorder records;
    records.Listen("IAPBuySucc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The recorder keeps records across the cases, so each case compares the count before and
        // after.
        size_t before = records.Of("IAPBuySucc").size();
        Player().Level = c.level;
        // A running restore is marked by its start time, here 179 seconds before now, and MinValue
        // means that none is running.
        iap->restoreClickTime = c.secondsSinceRestore < 0
                                    ? Orvane::DateTime::MinValue()
                                    : DateTimeUtil::Now().AddSeconds(-c.secondsSinceRestore);
        // A new transaction id for each case. With a repeated one the ledger would suppress the
        // record, and the gate would not be what was tested.
        iap->OnBuySucc(c.product, "G" + std::to_string(n++));
        EXPECT_EQ(records.Of("IAPBuySucc").size() - before, c.recorded ? 1u : 0u);
    }
}

TEST_F(PurchaseTest, RestoreOnAppleRedeliversOwnedPurchasesAndElsewhereAnswersAtOnce) {
    store->AddOwned("noAd");
    // Above the level gate for ad removal, so a record that stays away below is due to the restore
    // and not to the level.
    Player().Level = 5;
    RecordTest::TrackRecorder records;
    records.Listen("IAPBuySucc");

    // Elsewhere: true within the call, nothing asked of the store.
    auto quick = iap->Restore();
    // No frame has run since the call, so the answer was there at once.
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_TRUE(quick.Result());
    EXPECT_FALSE(Player().IsRemoveAd());

    Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::IPhonePlayer;
    auto task = iap->Restore();
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.Result());
    EXPECT_TRUE(Player().IsRemoveAd());
    EXPECT_TRUE(records.Of("IAPBuySucc").empty()) << "held back by the running restore";
    // The mark is cleared when the restore ends; left set, it would go on holding back the records
    // of new purchases.
    EXPECT_EQ(iap->restoreClickTime, Orvane::DateTime::MinValue());

    // Restored again under a new transaction: the entitlement only, no counts and no second record.
    Player().IsRemoveAd(false);
    // The flag was cleared by hand, so only a new grant can set it again, while the cash must stay
    // as it is.
    int cash = Player().Cash;
    auto again = iap->Restore();
    StepUntil([&] { return again.IsCompleted(); });
    EXPECT_TRUE(Player().IsRemoveAd());
    EXPECT_EQ(Player().Cash, cash);

    // When the store reports failure, the restore still ends, with false.
    store->SetRestoreAnswer(false);
    auto failed = iap->Restore();
    StepUntil([&] { return failed.IsCompleted(); });
    EXPECT_FALSE(failed.Result());
}

} // namespace
