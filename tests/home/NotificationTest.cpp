// Local notifications and the turn-on prompt: the schedule handed to the local service at each
// departure, across summer time, with the setting off and with a refusing service.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "home/NotificationManager.h"
#include "home/TurnOnNotificationLogic.h"
#include "platform/LocalNotifications.h"
#include "shell/AppConfig.h"
#include "shell/GameStart.h"

namespace {

using Orvane::DateTime;
using Platform::LocalFireTime;

// The fixture hands the service to the platform layer and keeps a borrowed pointer for looking at
// what was scheduled. Start state, text choice and debug mode are statics shared by the whole
// process, so SetUp fixes them and TearDown undoes them; otherwise one test's values would leak
// into the next.
class NotificationTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        debugMode = AppConfig::debugMode;
        AppConfig::debugMode = false;
        auto local = std::make_unique<Platform::LocalNotificationService>();
        // Taken before the move, because local is null once ownership has gone to Install.
        service = local.get();
        Platform::NotificationService::Install(std::move(local));
        // Index 0 picks the first text of a set, which makes the expected texts predictable.
        NotificationManager::chooser = [](int) { return 0; };
        // The later-day reminders take their clock time from this value with the seconds dropped,
        // so 08:05:37 is expected back as 08:05:00.
        GameStart::GameStartTime = DateTime(2026, 3, 2, 8, 5, 37, Orvane::DateTimeKind::Local);
        GameStart::IsStarted = true;
        // Eight lives is the full count the expected times rest on; tests that want the full-lives
        // notification lower it to 5.
        Player().Life = 8;
    }
    void TearDown() override {
        NotificationManager::chooser = nullptr;
        GameStart::IsStarted = false;
        Platform::NotificationService::Reset();
        AppConfig::debugMode = debugMode;
        RecordFixture::TearDown();
    }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    static SettingData& Setting() { return *DataMng::Instance().SettingData; }
    static OtherData& Other() { return *DataMng::Instance().OtherData; }
    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. A
    // missing id is recorded as a failure and a default time comes back, so the caller's
    // comparison still runs without touching a null pointer.
    LocalFireTime FireOf(int id) const {
        auto* s = service->Find(id);
        EXPECT_NE(s, nullptr) << id;
        return s ? s->notification.fireTime : LocalFireTime{};
    }
    /// The one notification scheduled under an assigned id.
    const Platform::ScheduledNotification* Assigned() const {
        // The fixed ids run from 20000 to 20030, far below the million where assigned ids begin,
        // so the first match is the full-lives entry. The result points at an element of the
        // service's list: read it before anything schedules or cancels again. Null means there is
        // none.
        for (const auto& s : service->Scheduled())
            if (s.id >= 1'000'000) return &s;
        return nullptr;
    }

    Platform::LocalNotificationService* service = nullptr;
    bool debugMode = false;
};

TEST_F(NotificationTest, ThePlayReminderFiresAtLunchOrEvening) {
    struct Case {
        DateTime leaving;
        LocalFireTime fire;
    };
    // The slots are 12:30 and 19:30. Leaving exactly at a slot does not count as before it:
    // 12:30:00, even 400 ms into that second, gives 12:30 the next day and not 19:30 the same
    // evening. The last row checks the step from 31 March into April.
    const Case cases[] = {
        {DateTime(2026, 3, 2, 9, 0, 0), {2026, 3, 2, 12, 30, 0}},
        {DateTime(2026, 3, 2, 12, 30, 0), {2026, 3, 3, 12, 30, 0}},
        {DateTime(2026, 3, 2, 12, 30, 0, 400), {2026, 3, 3, 12, 30, 0}},
        {DateTime(2026, 3, 2, 15, 0, 0), {2026, 3, 2, 19, 30, 0}},
        {DateTime(2026, 3, 2, 19, 30, 0), {2026, 3, 3, 12, 30, 0}},
        {DateTime(2026, 3, 2, 21, 0, 0), {2026, 3, 3, 12, 30, 0}},
        {DateTime(2026, 3, 31, 23, 0, 0), {2026, 4, 1, 12, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaving.ToString("yyyy-MM-dd HH:mm:ss.fff"));
        SetLocalNow(c.leaving);
        // Clears the previous row's schedule, so a leftover 20000 cannot satisfy the check for
        // this departure.
        NotificationManager::UnregisterAllNotifications();
        NotificationManager::RegisterNotifications();
        EXPECT_EQ(FireOf(20000), c.fire);
    }
}

TEST_F(NotificationTest, DepartureSchedulesTheWholeSetOnTheDefaultChannel) {
    SetLocalNow(DateTime(2026, 3, 2, 22, 0, 0));
    Player().Life = 5;
    // A life takes 30 minutes. With 5 of 8 left and 20 minutes already gone, the rest is 10 + 30 +
    // 30 = 70 minutes.
    Player().LostLifeTime = DateTimeUtil::Now().AddMinutes(-20);  // next life in 10 min
    NotificationManager::RegisterNotifications();

    ASSERT_EQ(service->Channels().size(), 1u);
    const auto& channel = service->Channels()[0];
    EXPECT_EQ(channel.id, "default");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 3);

    std::vector<int> ids;
    for (const auto& s : service->Scheduled()) ids.push_back(s.id);
    // Eleven fixed ids plus one assigned id. This has to be an ASSERT, since the range below uses
    // end() - 1 to leave out the assigned id, which is expected last.
    ASSERT_EQ(ids.size(), 12u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end() - 1),
              (std::vector<int>{20000, 20001, 20002, 20003, 20004, 20005, 20007, 20010, 20015, 20020, 20030}));
    // The number after 20000 is the count of days after departure: 2 March plus 1 day is 3 March,
    // and plus 30 days is 1 April.
    EXPECT_EQ(FireOf(20001), (LocalFireTime{2026, 3, 3, 8, 5, 0}));
    EXPECT_EQ(FireOf(20030), (LocalFireTime{2026, 4, 1, 8, 5, 0}));

    auto* full = Assigned();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->notification.text, "Your lives are full! It's time to play!");
    // 22:00 plus the 70 minutes worked out above is 23:10, and the notification comes 5 seconds
    // after that.
    EXPECT_EQ(full->notification.fireTime, (LocalFireTime{2026, 3, 2, 23, 10, 5}));
    EXPECT_EQ(NotificationManager::notificationIds.back(), full->id);
    for (const auto& s : service->Scheduled()) {
        EXPECT_EQ(s.notification.title, "Tessaly");
        EXPECT_EQ(s.notification.smallIcon, "icon_s");
        EXPECT_EQ(s.notification.largeIcon, "icon_l");
        EXPECT_EQ(s.notification.channel, "default");
    }
    EXPECT_EQ(service->Find(20000)->notification.text, "Need a break? Just start the game!");

    // Coming back cancels them all.
    NotificationManager::UnregisterAllNotifications();
    EXPECT_TRUE(service->Scheduled().empty());
}

TEST_F(NotificationTest, TextsAreDrawnFromTheirSets) {
    // Answers with the last valid index. Ids 20000 and 20007 end on different texts, so this also
    // shows that they draw from different sets.
    NotificationManager::chooser = [](int count) { return count - 1; };
    NotificationManager::RegisterNotifications();
    EXPECT_EQ(service->Find(20000)->notification.text, "Keep your mind sharp with Tessaly!");
    EXPECT_EQ(service->Find(20007)->notification.text, "You\u2019re lucky. A daily gift awaits!");
    // A source answering out of range falls back to the first text.
    NotificationManager::chooser = [](int) { return 99; };
    // Registers again without cancelling first, so the check needs the new entry for 20002 to be
    // the one found, not the one from the earlier call.
    NotificationManager::RegisterNotifications();
    EXPECT_EQ(service->Find(20002)->notification.text, "Need a break? Just start the game!");
}

TEST_F(NotificationTest, SummerTimeDoesNotShiftTheSchedule) {
    Engine::DeviceClock::SetFakeTimeZone("Europe/Berlin");
    // Clocks go from 02:00 to 03:00 in the night after this.
    SetLocalNow(DateTime(2026, 3, 29, 1, 30, 0));
    // The start lies a day before the departure on purpose. Id 20001 is expected on 30 March,
    // which is one day after leaving on the 29th; counting from the start day would give the 29th.
    // Only the clock time 08:05 comes from here.
    GameStart::GameStartTime = DateTime(2026, 3, 28, 8, 5, 0, Orvane::DateTimeKind::Local);
    Player().Life = 5;
    Player().LostLifeTime = DateTimeUtil::Now().AddMinutes(-20);
    NotificationManager::RegisterNotifications();
    EXPECT_EQ(FireOf(20000), (LocalFireTime{2026, 3, 29, 12, 30, 0}));
    EXPECT_EQ(FireOf(20001), (LocalFireTime{2026, 3, 30, 8, 5, 0}));
    // Adding 70 min 5 s to the wall clock alone would give 02:40:05, a time that does not exist
    // that night.
    auto* full = Assigned();
    ASSERT_NE(full, nullptr);
    // 70 min 5 s after 01:30 winter time is 03:40:05 summer time.
    EXPECT_EQ(full->notification.fireTime, (LocalFireTime{2026, 3, 29, 3, 40, 5}));
}

TEST_F(NotificationTest, WithTheSettingOffOnlyTheChannelIsRegistered) {
    Setting().Notification(false);
    // Lives are missing here, so the empty schedule also covers the full-lives notification and
    // not just the fixed reminders.
    Player().Life = 5;
    NotificationManager::RegisterNotifications();
    EXPECT_EQ(service->Channels().size(), 1u);
    EXPECT_TRUE(service->Scheduled().empty());
}

TEST_F(NotificationTest, AStartThatStoppedEarlySchedulesNothingAndLeavesTheRecordsAlone) {
    GameStart::IsStarted = false;
    Player().Life = 5;
    // An hour is enough for two lives at 30 minutes each, so a recount would raise 5 to 7. The
    // unchanged 5 shows that the early return comes before any recount.
    Player().LostLifeTime = DateTimeUtil::Now().AddHours(-1);
    NotificationManager::RegisterNotifications();
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_EQ(Player().Life, 5) << "lives not recounted";
}

TEST_F(NotificationTest, ARefusingServiceIsLoggedAndTheGameGoesOn) {
    // Names the operations that are to fail. Channel registration is not among them, which is why
    // one channel is still expected at the end.
    service->failing = {"Schedule", "CancelAll"};
    // The id list is static and may hold ids from earlier tests. It must start empty for the later
    // check to show that a refused notification leaves no id behind.
    NotificationManager::notificationIds.clear();
    Player().Life = 5;
    EXPECT_NO_THROW(NotificationManager::RegisterNotifications());
    EXPECT_NO_THROW(NotificationManager::UnregisterAllNotifications());
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(NotificationManager::notificationIds.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LocalNotifications Schedule failed"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cancelling the notifications failed"));
    EXPECT_EQ(service->Channels().size(), 1u);
}

TEST_F(NotificationTest, ThePromptComesEveryThreeDaysWhileNotificationsAreOff) {
    TurnOnNotificationLogic logic;
    EXPECT_FALSE(logic.IsNeedToShow()) << "not registered yet";
    logic.RegisterForNotification();
    EXPECT_FALSE(logic.IsNeedToShow()) << "notifications on";
    Setting().Notification(false);
    EXPECT_TRUE(logic.IsNeedToShow());

    logic.Show();  // closed without an answer
    EXPECT_FALSE(logic.IsNeedToShow());
    // 259200000 ms is three days (3 x 24 x 3600 x 1000). One second short of that the prompt is
    // still held back; the next step lands exactly on the limit, which already counts as due.
    Advance(std::chrono::milliseconds(259200000 - 1000));
    EXPECT_FALSE(logic.IsNeedToShow());
    Advance(std::chrono::seconds(1));
    EXPECT_TRUE(logic.IsNeedToShow());

    // Confirming switches them on, and the answer survives a restart.
    logic.OpenSettingNotification();
    // Drops the in-memory records, so the next Setting() call reads from a new instance. The
    // accessors fetch the instance on every call; a reference kept from before this line must not
    // be used after it.
    DataMng::ResetInstance();
    EXPECT_TRUE(Setting().Notification());
    EXPECT_FALSE(logic.IsNeedToShow());
    // This platform's permission is always granted: the sync never switches the setting off.
    logic.UpdateSettingNotification();
    EXPECT_TRUE(Setting().Notification());
}

} // namespace
