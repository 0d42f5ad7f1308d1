/*
 * Runs the date-time utility on the device's time and on fixed dates and writes what it gives to
 * the debug log, to be read by eye; no result is checked. The methods can be run in any order and
 * keep no state in the object. Test17 is the exception in effect: it changes a static switch of
 * the utility, so methods run after it may read a different clock.
 */
#ifndef NDEBUG
#include "debug/DateTimeTest.h"

#include <chrono>
#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/time/SystemUptime.h"
#include "engine/Debug.h"

namespace {
using Orvane::DateTime;

// Static because the panel uses a new DateTimeTest for each press. Test17 sets it and nothing here
// clears it.
bool g_clockLog = false;

void Log(const std::string& text) { Engine::Debug::Log(text); }
std::string Text(const DateTime& d) { return d.ToString("yyyy/MM/dd HH:mm:ss"); }
/// The device's local clock.
DateTime DeviceNow() { return DateTime::Now(); }
} // namespace

bool DateTimeTest::ClockLogRunning() { return g_clockLog; }

void DateTimeTest::Test() { Test17().Forget(); }

// Started on a temporary object that is gone while the loop still runs, so the body must use
// statics and globals only, no members.
Engine::Task<void> DateTimeTest::Test17() {
    Log("uptime: " + std::to_string(Orvane::NativeSDK::SystemUptime::GetSysUptime()));
    // From here on the utility reads the trusted clock, in debug builds too.
    DateTimeUtil::IsDebug = false;
    g_clockLog = true;
    for (;;) {
        Log(Text(DateTimeUtil::Now()));
        co_await AsyncHelp::Delay(10);
    }
}

void DateTimeTest::Test16() {
    Log(Text(DateTimeUtil::Now()));
    Log(Text(DeviceNow()));
}

// The wait is in game time and the reading in device time, so about 3000 is logged when both run
// at the same pace.
Engine::Task<void> DateTimeTest::Test15() {
    co_await AsyncHelp::Delay(2);
    const DateTime noted = DeviceNow();
    co_await AsyncHelp::Delay(3);
    Log("Milliseconds: " + std::to_string(static_cast<long long>((DeviceNow() - noted).TotalMilliseconds())));
}

void DateTimeTest::Test14() { Log("c: " + std::to_string(DateTimeUtil::GetCurrentSecondsInUTC())); }

// Nothing is awaited; the co_return alone makes this a coroutine that can return a Task.
Engine::Task<void> DateTimeTest::Test13() {
    // "20201218" read as "yyyyMMdd", a local date.
    const DateTime date = DateTime::SpecifyKind(DateTime(2020, 12, 18), Orvane::DateTimeKind::Local);
    Log("diffDay: " + std::to_string(DateTimeUtil::CalcDiffDay(date, DeviceNow())));
    co_return;
}

void DateTimeTest::Test12() {
    Log("dateTime: " + Text(DateTimeUtil::GetLocalDateTime(0)));
    Log("dateTime: " + Text(DateTime::MinValue()));
}

void DateTimeTest::Test11() {
    const int64_t t = DateTimeUtil::GetTimeStamp(DeviceNow());
    Log("timeStamp: " + std::to_string(t));
    Log("dateTime: " + Text(DateTimeUtil::GetLocalDateTime(t)));
}

// The dates are 21 days apart but in neighbouring months, which tells a count of calendar months
// from one of full months.
void DateTimeTest::Test10() {
    const DateTime a = DateTime::ParseIso8601("2018-07-28T07:22:16.0000000-07:00");
    const DateTime b = DateTime::ParseIso8601("2018-08-18T07:22:16.0000000-07:00");
    Log("monthDiff: " + std::to_string(DateTimeUtil::CalcDiffMonth(a, b)));
}

void DateTimeTest::Test9() {
    const DateTime d = DateTimeUtil::SetDay(DeviceNow(), 1);
    Log("dateTime: " + Text(d));
    // No month has a day 32, so this line shows what SetDay does with a day out of range.
    Log("dateTime: " + Text(DateTimeUtil::SetDay(d, 32)));
}

void DateTimeTest::Test8() {
    const DateTime a = DateTime::ParseIso8601("2018-08-18T07:22:16.0000000-07:00");
    const DateTime b = DateTime::ParseIso8601("2018-08-18T07:22:16.0000000-07:00");
    const DateTime now = DeviceNow();
    Log(Text(a));
    Log(Text(b));
    Log(Text(now));
    Log(now.ToIso8601());
    // a and b are the same instant, so this compares it with 12 hours earlier. In UTC 14:22 and
    // 02:22 share a date; at -07:00, 07:22 and 19:22 the evening before do not.
    Log(std::to_string(DateTimeUtil::CalcDiffDay(a, b.AddHours(-12))));
}

void DateTimeTest::Test7() { Log("ymdDate: " + DeviceNow().ToString("yyyyMMdd")); }

void DateTimeTest::Test1() {
    const int64_t t = DateTimeUtil::GetCurrentMillisecondsInUTC();
    Log("timeStamp: " + std::to_string(t));
    Log("dateTime: " + Text(DateTimeUtil::GetLocalDateTime(t)));
}
#endif
