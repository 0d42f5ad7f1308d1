// The tracking consent: the offer's gates over calendar days, the reward-once rule, and the two
// dialogs with the platform prompt answering, never answering or not applying.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdScreens.h"
#include "ads/AllowTrackingLogic.h"
#include "ads/AllowTrackingUI.h"
#include "ads/TrackRewardUI.h"
#include "ads/TrackingConsentHome.h"
#include "ads/TrackingWidget.h"
#include "board/HintLogic.h"
#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "platform/IOS14ATT.h"
#include "shell/LogicMng.h"
#include "support/FlightRecorder.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

using Orvane::DateTime;
using Platform::TrackingStatus;
using TestSupport::FlightRecorder;

/// The game clock is the faked device clock, in UTC; the platform prompt applies.
class TrackingConsentTest : public TestSupport::UITest {
protected:
    // The fake time zone has to be in place before SetLocalNow, which converts local fields to a
    // device time. The screens are registered before a test can open one, and the tables are
    // loaded to completion because the load is asynchronous.
    void SetUp() override {
        UITest::SetUp();
        DateTimeUtil::IsDebug = true;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetLocalNow(DateTime(2026, 3, 2, 10, 0, 0));
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        AdScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
        DataMng::ResetInstance();
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
        // IOS14ATT then owns the object, and att remains a way to script its answers.
        auto local = std::make_unique<Platform::LocalTrackingAuthorization>();
        att = local.get();
        att->needed = true;
        IOS14ATT::Install(std::move(local));
        LogicMng::Instance().AllowTrackingLogic = std::make_shared<AllowTrackingLogic>();
        track.Listen("ATTReward");
    }
    // The recorder is detached while it still exists, because CashFlight was given the address of
    // a fixture member. The base class is torn down last, mirroring SetUp.
    void TearDown() override {
        CashFlight::Detach(&coins);
        IOS14ATT::Reset();
        LogicMng::Reset();
        DateTimeUtil::IsDebug = false;
        Engine::DeviceClock::Reset();
        UITest::TearDown();
    }
    // SpecifyKind only labels the fields as local and shifts nothing. The conversion then applies
    // the faked zone, so under UTC 10:00 local is also 10:00 on the device clock.
    static void SetLocalNow(const DateTime& local) {
        auto ms = DateTime::SpecifyKind(local, Orvane::DateTimeKind::Local).ToUnixTimeMilliseconds();
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
    }
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    static AllowTrackingLogic& logic() { return *LogicMng::Instance().AllowTrackingLogic; }
    /// The saved player record as it is on disk.
    RecordTest::Json Saved() const {
        // The file is read and decrypted anew on each call, so a check through it sees what was
        // written and not the record in memory.
        auto text = Engine::Files::ReadText((dataDir / "PlayerData.dat").string());
        if (!text) return {};
        return RecordTest::Json::parse(SecurityUtil::Decrypt(*text, Orvane::Data::StorageHelp::StorageKey()));
    }
    template <class T>
    T* Screen(std::string_view name) const {
        // A closing screen counts as gone even if the manager still finds it. A wait on !Screen<T>
        // can therefore end before the object has been destroyed.
        auto* ui = dynamic_cast<T*>(manager->GetUIByName(name));
        return ui && ui->gameObject()->activeSelf() && !ui->IsClosing() ? ui : nullptr;
    }
    template <class T>
    T* Opened(std::string_view name) {
        T* ui = nullptr;
        // The predicate stores each poll's result in ui, so the caller gets what the last poll
        // saw: null when no such screen was open. Callers assert on it before touching any member.
        StepUntil([&] { return (ui = Screen<T>(name)) && ui->CanClick(); }, 200);
        return ui;
    }
    std::vector<std::pair<RewardType, int>> Queued() {
        // Reading empties the shared queue, so a second call in the same test would give only what
        // was added in between.
        std::vector<std::pair<RewardType, int>> out;
        while (auto item = HintLogic::Instance().popFromGetItemList()) out.emplace_back(item->type, item->count);
        return out;
    }
    /// The home page's chain around the dialogs: the reward dialog follows an OK when it is due.
    void OpenConsent() {
        // The OK callback counts itself before asking for the reward, so oks rises even when no
        // reward dialog follows. The close callback only counts and never looks at the reward.
        TrackingConsentHome::OpenAllowTracking(
            [this] {
                ++oks;
                if (TrackingConsentHome::CheckPopAllowTrackingReward())
                    TrackingConsentHome::OpenTrackReward([this] { ++rewardOks; });
            },
            [this] { ++closes; });
    }

    Orvane::UI::UIManager* manager = nullptr;
    // Not owned. A test that installs another service or resets IOS14ATT must not use this pointer
    // afterwards.
    Platform::LocalTrackingAuthorization* att = nullptr;
    FlightRecorder coins;
    RecordTest::TrackRecorder track;
    // Callback counts, compared with exact numbers so that a callback run twice fails as surely as
    // one that never runs.
    int oks = 0, closes = 0, rewardOks = 0;
};

// The steps run in order on one player record, each relying on the stamp left by the one before.
// From 2 March 23:00 to 5 March 00:01 is about 49 hours but three dates, so the offer is due; 4
// March 23:59 is only two dates on and is refused.
TEST_F(TrackingConsentTest, TheDialogIsDueEveryThreeCalendarDaysFromLevel17) {
    struct Step {
        const char* label;
        DateTime now;
        int level;
        bool due;
        bool button;  // the widget's condition after the check
    } steps[] = {
        {"level 16: nothing", DateTime(2026, 3, 2, 23, 0, 0), 16, false, false},
        {"first check at 17", DateTime(2026, 3, 2, 23, 0, 0), 17, true, true},
        {"same day", DateTime(2026, 3, 2, 23, 59, 0), 17, false, true},
        {"two calendar days later", DateTime(2026, 3, 4, 23, 59, 0), 17, false, true},
        {"three calendar days, though only 49 hours", DateTime(2026, 3, 5, 0, 1, 0), 17, true, true},
        {"again at once", DateTime(2026, 3, 5, 0, 2, 0), 17, false, true},
    };
    const DateTime never = player().PopAllowTrackingTime;
    DateTime stamped = never;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        SetLocalNow(s.now);
        player().Level = s.level;
        EXPECT_EQ(logic().checkPopAllowTracking(), s.due);
        // The expected stamp moves only on a due step. A refused check that also wrote the time
        // would push the next offer back: the check at 23:59 on 2 March must leave the stamp at
        // 23:00.
        if (s.due) stamped = DateTimeUtil::Now();
        EXPECT_EQ(player().PopAllowTrackingTime, stamped);
        EXPECT_EQ(player().HasPopTracking, s.level >= 17) << "level 16 leaves the offer unmarked";
        // Both conditions are compared as one, so the level 16 row, where HasPopTracking is false,
        // says nothing about isShowWidget by itself.
        EXPECT_EQ(AllowTrackingLogic::isShowWidget() && player().HasPopTracking, s.button);
        EXPECT_EQ(Saved().value("HasPopTracking", false), player().HasPopTracking) << "saved with the check";
    }
    // Shows that the stamp really left its starting value, so the comparisons in the loop were not
    // made against a field that never changed.
    EXPECT_NE(stamped, never);
}

TEST_F(TrackingConsentTest, WithoutThePlatformPromptNothingIsEverOffered) {
    // From here att no longer stands for the installed service. Level 40 and a given yes satisfy
    // the other conditions, which leaves the missing prompt as the reason for each refusal below.
    IOS14ATT::Reset();  // the local default: the feature does not apply
    player().Level = 40;
    player().HasSetTracking = true;
    EXPECT_FALSE(logic().checkPopAllowTracking());
    EXPECT_FALSE(player().HasPopTracking);
    EXPECT_FALSE(AllowTrackingLogic::isShowWidget());
    EXPECT_FALSE(AllowTrackingLogic::checkPopAllowTrackingReward());
    // Asking is harmless when the feature does not apply: no request stays pending and the status
    // does not move, while tracking counts as enabled.
    IOS14ATT::RequestTrackingAuthorization();
    EXPECT_EQ(IOS14ATT::GetStatus(), TrackingStatus::NotDetermined);
    EXPECT_FALSE(IOS14ATT::IsRequestPending());
    EXPECT_TRUE(IOS14ATT::isTrackingEnabled());

    auto* widget = Engine::GameObject::Create("TrackingWidget");
    TrackingWidget::Refresh(widget);
    EXPECT_FALSE(widget->activeSelf());
}

// Each refused row differs from the authorized one in a single field, so a failing row points at
// one condition. As the labels show, statuses 0 to 3 run from not determined through restricted
// and denied to authorized.
TEST_F(TrackingConsentTest, TheRewardIsDueOnlyAfterAYesThatThePlatformAuthorized) {
    struct Case {
        const char* label;
        int level;
        bool said;
        bool got;
        int status;
        bool due;
    } cases[] = {
        {"authorized", 17, true, false, 3, true},
        {"level 16", 16, true, false, 3, false},
        {"said no", 17, false, false, 3, false},
        {"taken", 17, true, true, 3, false},
        {"not determined", 17, true, false, 0, false},
        {"restricted", 17, true, false, 1, false},
        {"denied", 17, true, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh service for each row keeps an earlier answer from leaking into the next. With a
        // delay of 0 the answer counts without a frame being run.
        auto local = std::make_unique<Platform::LocalTrackingAuthorization>();
        local->needed = true;
        local->ScriptAnswer(c.status, 0);
        local->Request();
        IOS14ATT::Install(std::move(local));
        player().Level = c.level;
        player().HasSetTracking = c.said;
        player().HasGotTrackingReward = c.got;
        EXPECT_EQ(AllowTrackingLogic::checkPopAllowTrackingReward(), c.due);
    }
}

TEST_F(TrackingConsentTest, TheRewardIsGrantedOnceWithItsFlagInOneSave) {
    player().Level = 17;
    player().Cash = 100;
    // Saving the starting state before the recorder exists keeps this write out of the count,
    // which must cover the grant alone.
    player().Save();
    const DateTime before = DateTimeUtil::Now();
    {
        RecordTest::FileReplacements replaced;
        const auto granted = logic().setRewardToPlayer();
        ASSERT_EQ(granted.size(), 3u);
        EXPECT_EQ(replaced.Of("PlayerData.dat"), 1) << "the flag and the goods in one write";
    }
    EXPECT_TRUE(player().HasGotTrackingReward);
    // The balance goes from 100 to 150, as half of the price of 100 adds 50. The grant adds to the
    // cash already held and does not replace it.
    EXPECT_EQ(player().Cash, 150) << "0.5 of the first time-out continue price of 100";
    EXPECT_EQ(player().FreezeNum(), 1);
    EXPECT_EQ(player().UnlimitedLifeTime, before.AddMinutes(30));
    const auto saved = Saved();
    EXPECT_TRUE(saved.value("HasGotTrackingReward", false));
    EXPECT_EQ(saved.value("Cash", 0), 150);

    // The second call gives back an empty list, and the checks after it show that cash, boosters
    // and the tracking event all stay as the first call left them.
    EXPECT_TRUE(logic().setRewardToPlayer().empty()) << "never twice";
    EXPECT_EQ(player().Cash, 150);
    EXPECT_EQ(player().FreezeNum(), 1);
    const auto sent = track.Of("ATTReward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["RewardCash"], 50);
    EXPECT_EQ(sent[0]["FreezeNum"], 1);
    EXPECT_EQ(sent[0]["LifeTime"], 30);
}

TEST_F(TrackingConsentTest, OkWaitsForTheAnswerThenTheRewardDialogGrantsOnce) {
    player().Level = 17;
    player().Cash = 0;
    // This check marks the offer as made and stamps 2 March, which the date checks at the end of
    // the test build on.
    ASSERT_TRUE(logic().checkPopAllowTracking());
    // Status 3 arrives after a delay of 20, long enough to outlast the 10 frames in which the
    // dialog must be seen waiting.
    att->ScriptAnswer(3, 20);
    OpenConsent();
    auto* consent = Opened<AllowTrackingUI>(UIName::AllowTrackingUI);
    ASSERT_NE(consent, nullptr);
    ASSERT_EQ(consent->itemList.size(), 3u);
    EXPECT_EQ(consent->itemList[0]->type, RewardType::UnlimitedLife);
    EXPECT_EQ(consent->itemList[1]->type, RewardType::Freeze);
    EXPECT_EQ(consent->itemList[2]->type, RewardType::Cash);
    EXPECT_EQ(consent->itemList[2]->count, 50);

    TestSupport::Click(consent->okBtn->gameObject());
    EXPECT_TRUE(player().HasSetTracking);
    EXPECT_EQ(Saved().value("HasSetTracking", false), true);
    EXPECT_TRUE(IOS14ATT::IsRequestPending());
    Frames(10);
    EXPECT_EQ(oks, 0) << "the dialog waits for the platform's answer";
    EXPECT_NE(Screen<AllowTrackingUI>(UIName::AllowTrackingUI), nullptr);
    EXPECT_TRUE(consent->CanClick());
    TestSupport::Click(consent->okBtn->gameObject());  // a second OK asks nothing more

    // This dialog is opened from inside the consent's OK callback in OpenConsent, so its
    // appearance also shows that the reward was already due when that callback ran.
    auto* reward = Opened<TrackRewardUI>(UIName::TrackRewardUI);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(oks, 1);
    // Both clicks reached the platform as requests, yet the OK callback ran once. The number of
    // requests is therefore no measure of completed consents.
    EXPECT_EQ(att->RequestCount(), 2);
    StepUntil([&] { return !Screen<AllowTrackingUI>(UIName::AllowTrackingUI); }, 100);
    EXPECT_EQ(player().Cash, 0) << "nothing before the reward's OK";

    // Two clicks in a row with no frame between them: the dialog must grant and call back once.
    // The frames after the wait leave room for a second callback to show up in rewardOks.
    TestSupport::Click(reward->okBtn->gameObject());
    TestSupport::Click(reward->okBtn->gameObject());
    StepUntil([&] { return rewardOks > 0; }, 100);
    Frames(5);
    EXPECT_EQ(rewardOks, 1);
    EXPECT_EQ(player().Cash, 50);
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{50, 8}}));
    // The presentation queue takes the booster; unlimited lives have no presentation.
    EXPECT_EQ(Queued(), (std::vector<std::pair<RewardType, int>>{{RewardType::Freeze, 1}}));
    EXPECT_TRUE(player().isUnlimitedLifeTime());
    EXPECT_EQ(track.Of("ATTReward").size(), 1u);
    EXPECT_EQ(closes, 0);

    EXPECT_FALSE(AllowTrackingLogic::isShowWidget()) << "the button goes once the reward is taken";
    // Seven days after the stamp the three-day gate would be open again, so it is the reward
    // already taken that keeps the offer away.
    SetLocalNow(DateTime(2026, 3, 9, 10, 0, 0));
    EXPECT_FALSE(logic().checkPopAllowTracking());
    EXPECT_FALSE(AllowTrackingLogic::checkPopAllowTrackingReward());
}

TEST_F(TrackingConsentTest, ClosingDeclinesEvenWhileThePromptNeverAnswers) {
    player().Level = 17;
    // Starting from a yes, which the OK click gives again, makes the false at the end the work of
    // the close button.
    player().HasSetTracking = true;
    // A delay of -1 means that the answer never comes, so the request is still pending when the
    // dialog is closed.
    att->ScriptAnswer(3, -1);
    OpenConsent();
    auto* consent = Opened<AllowTrackingUI>(UIName::AllowTrackingUI);
    ASSERT_NE(consent, nullptr);
    TestSupport::Click(consent->okBtn->gameObject());
    Frames(30);
    EXPECT_TRUE(IOS14ATT::IsRequestPending());
    EXPECT_NE(Screen<AllowTrackingUI>(UIName::AllowTrackingUI), nullptr);

    TestSupport::Click(consent->closeBtn->gameObject());
    StepUntil([&] { return !Screen<AllowTrackingUI>(UIName::AllowTrackingUI); }, 100);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(player().HasSetTracking);
    // The default is true, so a key absent from the file cannot pass for a saved refusal.
    EXPECT_EQ(Saved().value("HasSetTracking", true), false);
    EXPECT_FALSE(AllowTrackingLogic::checkPopAllowTrackingReward());
    Frames(10);
    // GetUIByName is asked directly because Screen would also give null for a dialog that exists
    // but is inactive or closing.
    EXPECT_EQ(manager->GetUIByName(UIName::TrackRewardUI), nullptr) << "no reward dialog follows";
}

// The dialog is opened without asking checkPopAllowTrackingReward first, so it has to test the
// authorization itself. Level and consent are satisfied, and only the denied status 2 stands in
// the way. The callback still has to run, or the home would keep waiting.
TEST_F(TrackingConsentTest, ARewardDialogWithoutAuthorizationGrantsNothingAndReleasesTheHome) {
    player().Level = 17;
    player().HasSetTracking = true;
    att->ScriptAnswer(2, 0);
    IOS14ATT::RequestTrackingAuthorization();
    Frames(2);
    TrackingConsentHome::OpenTrackReward([this] { ++rewardOks; });
    auto* reward = Opened<TrackRewardUI>(UIName::TrackRewardUI);
    ASSERT_NE(reward, nullptr);
    TestSupport::Click(reward->okBtn->gameObject());
    StepUntil([&] { return rewardOks > 0; }, 100);
    EXPECT_FALSE(player().HasGotTrackingReward);
    EXPECT_TRUE(coins.flights.empty());
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(track.Of("ATTReward").empty());
}

// The refused values sit just outside the range 0 to 3. As a status -1 is an error, although as a
// delay it is accepted and means no answer.
TEST(TrackingAuthorization, AScriptedAnswerOutsideTheStatusesIsRefused) {
    Platform::LocalTrackingAuthorization local;
    EXPECT_THROW(local.ScriptAnswer(4, 1), std::invalid_argument);
    EXPECT_THROW(local.ScriptAnswer(-1, 1), std::invalid_argument);
    EXPECT_NO_THROW(local.ScriptAnswer(0, 1));
}

// Without their templates the dialogs cannot be built. No frame is run between a call and its
// check, so the fallback callback must come before the opening call returns.
TEST_F(TrackingConsentTest, ADialogThatCannotOpenLetsTheHomeGoOn) {
    for (std::string_view name : {UIName::AllowTrackingUI, UIName::TrackRewardUI})
        ASSERT_TRUE(Engine::Templates::Unregister("UI/" + std::string(name)));
    OpenConsent();
    EXPECT_EQ(closes, 1) << "no consent dialog: the chain goes on as after a close";
    EXPECT_EQ(oks, 0);
    TrackingConsentHome::OpenTrackReward([this] { ++rewardOks; });
    EXPECT_EQ(rewardOks, 1) << "no reward dialog: the home does not wait for it";
    EXPECT_FALSE(player().HasGotTrackingReward);
}

} // namespace
