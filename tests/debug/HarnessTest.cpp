// The server and clock harnesses: what the clock harness logs on a fake clock, and the server
// harness against the loopback server and without one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameServerFixture.h"
#include "core/net/GameNetwork.h"
#include "core/time/DateTimeUtil.h"
#include "debug/DateTimeTest.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "debug/GameNetworkTest.h"
#include "engine/Time.h"

namespace {

using nlohmann::json;

// Runs the checks on a fake device clock in UTC. IsDebug makes DateTimeUtil follow that clock; the
// flag is static, so TearDown puts it back to keep it from leaking into later tests.
class ClockHarnessTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        DateTimeUtil::IsDebug = true;
    }
    void TearDown() override {
        DateTimeUtil::IsDebug = false;
        EngineTest::TearDown();
    }
    // The time of day is fixed at 10:30:00 UTC, which is where that time in the expected lines
    // comes from.
    static void SetNow(int year, int month, int day) {
        const auto ms = Orvane::DateTime(year, month, day, 10, 30, 0, Orvane::DateTimeKind::Utc).ToUnixTimeMilliseconds();
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
    }
};

TEST_F(ClockHarnessTest, EachCheckLogsWhatTheDateOperationsGive) {
    SetNow(2025, 4, 17);
    struct Case {
        const char* name;
        void (DateTimeTest::*run)();
        std::vector<std::string> lines;
    };
    // The numbers follow from the fake clock: 17 April 2025 at 10:30 UTC is 1744848000 seconds for
    // midnight plus 37800 for the time of day, 1744885800 in all, and the millisecond line is that
    // times 1000.
    const Case cases[] = {
        {"a month of 30 days: the 1st, then its last day", &DateTimeTest::Test9,
         {"dateTime: 2025/04/01 10:30:00", "dateTime: 2025/04/30 10:30:00"}},
        {"July to August", &DateTimeTest::Test10, {"monthDiff: 1"}},
        {"the epoch and the smallest date-time", &DateTimeTest::Test12,
         {"dateTime: 1970/01/01 00:00:00", "dateTime: 0001/01/01 00:00:00"}},
        {"whole UTC seconds", &DateTimeTest::Test14, {"c: 1744885800"}},
        {"the device date", &DateTimeTest::Test7, {"ymdDate: 20250417"}},
        {"milliseconds now", &DateTimeTest::Test1, {"timeStamp: 1744885800000", "dateTime: 2025/04/17 10:30:00"}},
    };
    for (const Case& c : cases) {
        log.Clear();
        DateTimeTest test;
        (test.*c.run)();
        for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << c.name << ": " << line;
    }
    // Twelve hours before the same instant: the previous calendar day, or the same one.
    log.Clear();
    DateTimeTest().Test8();
    // Stops the test on an empty log, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(log.Lines().empty());
    const std::string last = log.Lines().back().text;
    // With the clock at 10:30, twelve hours earlier is 22:30 on the day before: -1 counted by
    // calendar dates, 0 counted by full days of 24 hours. Either is accepted.
    EXPECT_TRUE(last == "0" || last == "-1") << last;
}

TEST_F(ClockHarnessTest, TheClockLogFromThePanelSwitchesToTheTrustedClockAndGoesOn) {
    DebugOptions::OnStartup();
    DebugOptionRegistry& registry = DebugOptionRegistry::Instance();
    ASSERT_TRUE(registry.Press("DateTimeTest"));
    EXPECT_EQ(registry.GetText("ClockLogState"), "running");
    EXPECT_FALSE(DateTimeUtil::IsDebug) << "the trusted clock from now on";
    EXPECT_TRUE(log.Contains("uptime: "));
    // Counted after the press, so the line the press itself logged does not add to the three
    // expected below.
    const size_t lines = log.Lines().size();
    // 930 frames of 1/30 s make 31 s of game time: three intervals of 10 s and one second to
    // spare, so rounding in the summed frame times cannot lose the third line.
    Frames(3 * 30 * 10 + 30, 1.0f / 30);
    EXPECT_GE(log.Lines().size(), lines + 3) << "a line every 10 s of game time";
    DebugOptions::Reset();
}

class ServerHarnessTest : public CoreTests::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Test points at the loopback server and Product at an address that does not answer, so a
        // request sent to the wrong one fails. GameNetwork is reset afterwards so that its next
        // instance starts from these addresses.
        Engine::Settings::Overlay({{"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", UnreachableUrl()}}}});
        GameNetwork::ResetInstance();
    }
    void TearDown() override {
        // Dropped before the base fixture tears down, while the server it talks to still exists.
        GameNetwork::ResetInstance();
        GameServerFixture::TearDown();
    }
};

TEST_F(ServerHarnessTest, TheSeasonIsLoggedTwiceAndReturned) {
    // The season lasts 604800000 ms, which is seven days, and the next one, numbered 13, begins
    // exactly where it ends. A result of 12 therefore shows that the current season was picked.
    const int64_t begin = 1735689600000, end = 1736294400000;
    server->SetStarSeasons({{"times", 12}, {"beginTime", begin}, {"endTime", end}},
                           {{"times", 13}, {"beginTime", end}, {"endTime", end + 604800000}});
    EXPECT_EQ(Result(GameNetworkTest().TestGetCurActivityInfo()), 12);
    EXPECT_TRUE(log.Contains("times:12 beginTime:1735689600000 endTime:1736294400000"));
    EXPECT_TRUE(log.Contains("times:12 times:"));
}

TEST_F(ServerHarnessTest, TheMadeUpPlayerKeepsItsScoreInTheGroup) {
    GameNetworkTest harness;
    // The lambda is a temporary that lives until this full statement ends, and Result runs the
    // task to its end within it. Keeping the task and awaiting it later would leave the coroutine
    // with dangling captures.
    Result([&]() -> Engine::Task<bool> {
        co_await harness.TestUpdateScore(12);
        co_return true;
    }());
    EXPECT_TRUE(log.Contains("updateScoreResult: {"));
    EXPECT_TRUE(log.Contains("groupId:"));
    // Cleared so that the lines checked below come from the rank query and not from the upload,
    // which has to run first to put the player in the group.
    log.Clear();
    Result([&]() -> Engine::Task<bool> {
        co_await harness.TestGetGroupRankInfo(12);
        co_return true;
    }());
    EXPECT_TRUE(log.Contains("rankInfos: ["));
    EXPECT_TRUE(log.Contains("\"playerId\": \"xxx\""));
    EXPECT_TRUE(log.Contains("\"score\": 10"));
}

TEST_F(ServerHarnessTest, WithoutTheServerTheFailureIsLoggedAndTheSeasonIsMinusOne) {
    Engine::Settings::Overlay({{"ServerUrl", {{"Test", UnreachableUrl()}}}});
    // A new instance is needed again for the changed address to count. Now neither address
    // answers, so the call has to end in the -1 it returns for a failure.
    GameNetwork::ResetInstance();
    EXPECT_EQ(Result(GameNetworkTest().TestGetCurActivityInfo()), -1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Fail: "));
}

} // namespace
