/*
 * Checks how the game keeps a trusted time although the player can move the device clock, and
 * checks the calendar helpers built on it. A local SNTP responder and fake wall clock, uptime and
 * time zone replace the real sources, so the expected values are exact. A network answer sets an
 * offset in seconds, device time minus server time, which DateTimeUtil subtracts from the device
 * clock. Pausing the app saves that offset with the wall clock and uptime, and a resume or restart
 * compares both clocks to find out how far the wall clock was moved. Tests must therefore change
 * the clocks between pause and resume, and destroy the clock object to act out a restart.
 */
#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/time/NTPLocalTime.h"
#include "core/time/NetworkTime.h"
#include "core/SntpResponder.h"
#include "core/storage/StorageHelp.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using Orvane::DateTime;
using Orvane::DateTimeKind;
using TestCore::SntpResponder;

namespace {

// A whole number of seconds, so dividing by 1000 loses nothing. In Berlin this instant reads
// 14:00, as summer time is two hours ahead.
constexpr int64_t kDeviceMs = 1719835200000LL; // 2024-07-01 12:00:00 UTC

// Moves the wall clock only. The fake uptime stays where it is, which to the trusted clock looks
// like a changed device clock.
void SetDeviceMs(int64_t ms) {
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
}

class TrustedClockTest : public TestSupport::EngineTest {
protected:
    // The fakes are in place before a test first asks for the clock instance, which reads saved
    // data and the device clocks when it is created. The responder is a member, so its port is
    // already known here.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::DeviceClock::SetFakeTimeZone("Europe/Berlin");
        SetDeviceMs(kDeviceMs);
        Engine::DeviceClock::SetFakeUptime(5000.0);
        Engine::Settings::Overlay({{"TimeServer", {{"Host", "127.0.0.1"}, {"Port", server.port()}}}});
        DateTimeUtil::IsDebug = false;
    }
    // The debug flag is static and one test switches it on, so it is cleared here to keep it from
    // leaking into later tests.
    void TearDown() override {
        DateTimeUtil::IsDebug = false;
        EngineTest::TearDown();
    }

    /// Steps empty frames until `task` is done: the worker answers in real time, the frames carry
    /// no game time.
    template <class T>
    static void Finish(const Engine::Task<T>& task) {
        // The bound turns a reply that never comes into a failed assertion instead of an endless
        // test.
        for (long i = 0; i < 50'000'000 && !task.IsCompleted(); ++i) {
            Frame(0.0f);
            std::this_thread::yield();
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    // Runs one query to its end and returns Unix seconds, or 0 when the query failed.
    static int64_t Query() {
        auto task = NetworkTime::GetTimestamp();
        Finish(task);
        return task.Result();
    }
    /// Time passes while the app is in the background: the wall clock and the uptime advance.
    static void Background(int64_t realSeconds, int64_t clockMovedSeconds) {
        // The pause comes before the clocks move, so the save point holds the old readings; the
        // resume afterwards sees the new ones.
        Engine::Application::SendPause(true);
        // The wall clock gets both parts and the uptime only the real one. Background(600, 86400)
        // moves the wall clock by 87000 s and the uptime by 600 s, and the difference of 86400 s
        // is the tampering.
        Engine::DeviceClock::AdvanceFake(std::chrono::seconds(realSeconds + clockMovedSeconds));
        Engine::DeviceClock::AdvanceFakeUptime(static_cast<double>(realSeconds));
        Engine::Application::SendPause(false);
    }

    SntpResponder server;
};

// The server is two minutes behind the device, so the offset is +120 and trusted time is device
// time minus 120 s. Exact equality between separate clock reads works because the fake clock
// stands still.
TEST_F(TrustedClockTest, FreshInstallTakesTheNetworkOffset) {
    server.SetTransmitUnixMs(kDeviceMs - 120'000);
    NTPLocalTime& clock = NTPLocalTime::Instance();
    EXPECT_EQ(clock.timeOffset, 0) << "nothing is known before the first answer";

    auto update = clock.UpdateTimeOffsetFromNTP();
    Finish(update);
    EXPECT_EQ(clock.timeOffset, 120);
    EXPECT_EQ(DateTimeUtil::Now(), DateTime::Now().AddSeconds(-120));
    EXPECT_EQ(DateTimeUtil::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtil::UtcNow(), DateTime::UtcNow().AddSeconds(-120));
    EXPECT_EQ(DateTimeUtil::GetCurrentMillisecondsInUTC(), kDeviceMs - 120'000);
    EXPECT_EQ(DateTimeUtil::GetCurrentSecondsInUTC(), (kDeviceMs - 120'000) / 1000);
    // The log shows local time: 12:00 UTC less two minutes is 11:58, which is 13:58 in Berlin.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "From Server: 2024-07-01 13:58:00.000"));

    // The offset is saved when the app goes to the background and survives the next start.
    Engine::Application::SendPause(true);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "NTPLocalTimeData.dat"));
    auto saved = std::make_unique<NTPLocalTimeData>();
    Orvane::Data::StorageHelp::Load(saved);
    EXPECT_EQ(saved->LastOffset, 120);
    EXPECT_EQ(saved->LastUptime, 5000);
    // The save point stores the raw device time, not the corrected one, because it is later
    // compared with the device clock again.
    EXPECT_EQ(saved->LastTimestamp, kDeviceMs / 1000);

    // A device clock decades wrong: the offset still applies to the second.
    clock.timeOffset = 1'700'000'001;
    // The odd last digit matters: near this size a float can only step by 128, so an offset passed
    // through one would miss the exact second.
    EXPECT_EQ(clock.UtcNow(), DateTime::UtcNow().AddSeconds(-1'700'000'001.0));

    // The huge offset is still set at this point, so equality with the device clock proves that it
    // is ignored.
    DateTimeUtil::IsDebug = true;
    EXPECT_EQ(DateTimeUtil::Now(), DateTime::Now()) << "debug builds read the plain device clock";
    EXPECT_EQ(DateTimeUtil::UtcNow(), DateTime::UtcNow());
}

TEST_F(TrustedClockTest, MovingTheClockInTheBackgroundDoesNotMoveTrustedTime) {
    NTPLocalTime& clock = NTPLocalTime::Instance();
    clock.timeOffset = 0;
    DateTime before = DateTimeUtil::Now();

    // The device clock now reads 87000 s later; less the new offset of 86400 s, 600 s remain.
    Background(600, 86400);
    EXPECT_EQ(clock.timeOffset, 86400);
    EXPECT_EQ(DateTimeUtil::Now(), before.AddSeconds(600)) << "only the real ten minutes passed";

    // The wall clock moves by 60 - 86400 = -86340 s against 60 s of uptime, a jump of -86400 s
    // that cancels the stored offset.
    Background(60, -86400); // and moved back again
    EXPECT_EQ(clock.timeOffset, 0);
}

TEST_F(TrustedClockTest, RestartsCarryTheOffsetAndRebootsResetIt) {
    server.SetTransmitUnixMs(kDeviceMs - 120'000);
    auto update = NTPLocalTime::Instance().UpdateTimeOffsetFromNTP();
    Finish(update);
    ASSERT_EQ(NTPLocalTime::Instance().timeOffset, 120);

    // The process ends and starts again 100 s later: the saved offset carries over.
    auto restart = [](std::chrono::seconds later, std::optional<double> uptime) {
        Engine::Application::SendPause(true);
        // Destroying the object makes the next Instance() call build a new one from the saved
        // file. Earlier pointers to the clock are dead after this, so the lambda returns the new
        // one.
        Engine::DestroyImmediate(NTPLocalTime::Instance().gameObject());
        Engine::DeviceClock::AdvanceFake(later);
        // A given uptime stands for a reboot; without one, uptime advances together with the wall
        // clock as it does when only the app restarts.
        if (uptime) Engine::DeviceClock::SetFakeUptime(uptime);
        else Engine::DeviceClock::AdvanceFakeUptime(static_cast<double>(later.count()));
        return &NTPLocalTime::Instance();
    };
    NTPLocalTime* clock = restart(std::chrono::seconds(100), std::nullopt);
    EXPECT_EQ(clock->timeOffset, 120);

    // The device reboots meanwhile (uptime starts again): the device clock is trusted again.
    clock = restart(std::chrono::hours(1), 30.0);
    // Uptime 30 is below the 5100 saved at the last pause, so it cannot measure the time that
    // passed, and the offset falls back to 0.
    EXPECT_EQ(clock->timeOffset, 0);
    EXPECT_EQ(clock->data->LastOffset, 0);
    EXPECT_EQ(clock->data->LastUptime, 30);
    EXPECT_EQ(DateTimeUtil::Now(), DateTime::Now());
}

// An extreme value in one field discards the offset, while a large but possible one such as
// -1'700'000'000 is kept. The limits of int64_t are used because arithmetic on them can overflow;
// negating the smallest one already does.
TEST_F(TrustedClockTest, ASavePointNoClockCanHaveIsDropped) {
    struct Case { int64_t timestamp, uptime, offset; int64_t loadedOffset; };
    const int64_t big = std::numeric_limits<int64_t>::max(), small = std::numeric_limits<int64_t>::min();
    for (const Case& c : {Case{kDeviceMs / 1000, 5000, 120, 120}, Case{kDeviceMs / 1000, 5000, -1'700'000'000, -1'700'000'000},
                          Case{kDeviceMs / 1000, 5000, big, 0}, Case{kDeviceMs / 1000, 5000, small, 0},
                          Case{small, 5000, 120, 0}, Case{big, 5000, 120, 0}, Case{kDeviceMs / 1000, small, 120, 0}}) {
        SCOPED_TRACE(std::to_string(c.timestamp) + " " + std::to_string(c.uptime) + " " + std::to_string(c.offset));
        auto stored = std::make_unique<NTPLocalTimeData>();
        stored->LastTimestamp = c.timestamp;
        stored->LastUptime = c.uptime;
        stored->LastOffset = c.offset;
        stored->Save();
        NTPLocalTime& clock = NTPLocalTime::Instance();
        EXPECT_EQ(clock.timeOffset, c.loadedOffset);
        EXPECT_EQ(DateTimeUtil::UtcNow(), DateTime::UtcNow().AddSeconds(static_cast<double>(-c.loadedOffset)));
        // Without this the next pass would get the same instance back and never load its own save
        // point.
        Engine::DestroyImmediate(clock.gameObject());
    }
}

TEST_F(TrustedClockTest, FailedQueriesGiveZeroAndKeepTheOffset) {
    EXPECT_EQ(NetworkTime::ReceiveTimeoutMs, 5000);
    NTPLocalTime& clock = NTPLocalTime::Instance();
    // A value other than 0, so that a failed query resetting the offset would be noticed.
    clock.timeOffset = 42;

    struct Case { SntpResponder::Mode mode; const char* reason; };
    for (const Case& c : {Case{SntpResponder::Mode::Silent, "no reply within 200 ms"},
                          Case{SntpResponder::Mode::ZeroTransmit, "transmit time before 1970"},
                          Case{SntpResponder::Mode::WrongOrigin, "does not answer this request"}}) {
        log.Clear();
        server.SetMode(c.mode);
        // Shortens the wait for the silent server; the 200 also appears in the expected message.
        NetworkTime::SetReceiveTimeoutForTesting(200);
        auto update = clock.UpdateTimeOffsetFromNTP();
        Finish(update);
        EXPECT_EQ(NetworkTime::curTimestamp, 0) << c.reason;
        EXPECT_EQ(clock.timeOffset, 42) << c.reason;
        EXPECT_EQ(log.Count("FetchNetworkTime From Server Error"), 1u) << c.reason;
        EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
    }

    // No server on the port at all.
    Engine::Settings::Overlay({{"TimeServer", {{"Host", "127.0.0.1"}, {"Port", 1}}}});
    EXPECT_EQ(Query(), 0);
    Engine::Settings::Overlay({{"TimeServer", {{"Host", ""}, {"Port", 123}}}});
    EXPECT_EQ(Query(), 0);
    // Above the largest port, 65535. Cutting it to 16 bits would silently query port 4464 instead.
    Engine::Settings::Overlay({{"TimeServer", {{"Host", "127.0.0.1"}, {"Port", 70000}}}});
    EXPECT_EQ(Query(), 0);
}

TEST_F(TrustedClockTest, QueriesNeverSeeAnEarlierAnswer) {
    server.SetTransmitUnixMs(kDeviceMs + 1500);
    // The extra 1500 ms are cut to whole seconds, giving 1719835201.
    EXPECT_EQ(Query(), kDeviceMs / 1000 + 1);
    EXPECT_TRUE(NetworkTime::isFinish.load());

    // A second query waits for its own answer, not the flag of the first.
    server.SetTransmitUnixMs(kDeviceMs + 7000);
    auto a = NetworkTime::GetTimestamp();
    auto b = AsyncHelp::GetTimestamp();
    // The flag was true after the first query, so starting a new one must clear it at once;
    // otherwise waiters would take the old answer.
    EXPECT_FALSE(NetworkTime::isFinish.load());
    Finish(a);
    Finish(b);
    EXPECT_EQ(a.Result(), kDeviceMs / 1000 + 7);
    EXPECT_EQ(b.Result(), kDeviceMs / 1000 + 7);
    // One request from the first query and one shared by a and b.
    EXPECT_EQ(server.requests(), 2) << "calls during a running query share it";
}

// Without an uptime reading, time that really passed cannot be told from a moved clock, so a pause
// must not write a save point.
TEST_F(TrustedClockTest, WithoutUptimeTheOffsetIsZeroAndNothingIsStored) {
    Engine::DeviceClock::SetFakeUptime(std::nullopt);
    NTPLocalTime& clock = NTPLocalTime::Instance();
    EXPECT_EQ(clock.timeOffset, 0);
    Engine::Application::SendPause(true);
    Engine::Application::SendPause(false);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "NTPLocalTimeData.dat"));
}

class DateTimeUtilTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::DeviceClock::SetFakeTimeZone("Europe/Berlin");
    }
};

// Days are counted by calendar date, not by elapsed hours: two minutes across midnight make 1. The
// date chosen is when Berlin changes to summer time, a day of only 23 hours.
TEST_F(DateTimeUtilTest, CountsLocalMidnights) {
    DateTime late(2024, 3, 30, 23, 59, 0, DateTimeKind::Local);
    DateTime early(2024, 3, 31, 0, 1, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtil::CalcDiffDay(late, early), 1);
    EXPECT_EQ(DateTimeUtil::CalcDiffDay(early, late), -1);
    EXPECT_EQ(DateTimeUtil::CalcDiffDay(early, early.Date().AddHours(23).AddMinutes(59)), 0);
    EXPECT_EQ(DateTimeUtil::CalcDiffDay(DateTime(2020, 12, 20, 23, 0, 0), DateTime(2020, 12, 21, 1, 0, 0)), 1)
        << "across the anchor itself";
    EXPECT_GT(DateTimeUtil::CalcDiffDay(DateTime::MinValue(), early), 700000) << "unset means long ago";

    // Only year and month count: 12 + 2 - 11 = 3, though just 63 days lie between the dates.
    EXPECT_EQ(DateTimeUtil::CalcDiffMonth(DateTime(2023, 11, 30), DateTime(2024, 2, 1)), 3);
    EXPECT_EQ(DateTimeUtil::CalcDiffMonth(DateTime(2024, 2, 1), DateTime(2024, 2, 29)), 0);

    struct Case { DateTime in; int day; DateTime out; };
    // A day past the month's end is clamped to its last day, leap years included, and the time of
    // day is kept.
    for (const Case& c : {Case{DateTime(2024, 1, 10, 8, 30, 0), 31, DateTime(2024, 1, 31, 8, 30, 0)},
                          Case{DateTime(2024, 2, 15, 8, 30, 0), 31, DateTime(2024, 2, 29, 8, 30, 0)},
                          Case{DateTime(2023, 2, 15), 30, DateTime(2023, 2, 28)},
                          Case{DateTime(2024, 4, 30), 1, DateTime(2024, 4, 1)}})
        EXPECT_EQ(DateTimeUtil::SetDay(c.in, c.day), c.out) << c.in.ToIso8601();
    // Zero is rejected, not clamped to 1.
    EXPECT_THROW(DateTimeUtil::SetDay(DateTime(2024, 4, 30), 0), std::out_of_range);
}

TEST_F(DateTimeUtilTest, TimestampsUseTheZoneRulesOfTheirInstant) {
    struct Case { int64_t ms; DateTime local; };
    // July gets two hours and January one, so the zone offset must come from the instant itself
    // and not from the current date. The negative case has to keep its half second: -1500 ms is
    // 23:59:58.500 UTC, an hour later in Berlin.
    for (const Case& c : {Case{1719835200000LL, DateTime(2024, 7, 1, 14, 0, 0, DateTimeKind::Local)},
                          Case{1705320000000LL, DateTime(2024, 1, 15, 13, 0, 0, DateTimeKind::Local)},
                          Case{-1500LL, DateTime(1970, 1, 1, 0, 59, 58, 500, DateTimeKind::Local)}}) {
        DateTime local = DateTimeUtil::GetLocalDateTime(c.ms);
        EXPECT_EQ(local, c.local) << c.ms;
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(DateTimeUtil::GetTimeStamp(local), c.ms);
    }
    DateTime utc(2024, 7, 1, 12, 0, 0, 999, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtil::GetTimeStamp(utc), 1719835200999LL);
    EXPECT_EQ(DateTimeUtil::GetTimeStamp(DateTime(2024, 7, 1, 14, 0, 0)), 1719835200000LL)
        << "unspecified reads as local";
    // 5000 ticks are half a millisecond, so the instant is -1.5 ms; rounding down would give -2.
    EXPECT_EQ(DateTimeUtil::GetTimeStamp(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).AddTicks(-5000)), -1)
        << "truncated toward zero";
}

} // namespace
