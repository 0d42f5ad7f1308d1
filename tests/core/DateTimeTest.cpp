/*
 * Checks calendar arithmetic, time zone conversion, ISO 8601 text, format patterns and JSON
 * members of DateTime against fixed expected values. The fixture replaces the device's zone with
 * Berlin before each test, so the offsets written into the expectations do not depend on the
 * machine that runs them. A test may switch the fake zone or fake the clock, and the conversions
 * that follow must use the new setting. Kind is compared separately wherever it matters, beside
 * the comparison of the values themselves.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/time/DateTime.h"
#include "core/storage/JsonField.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using Orvane::DateTime;
using Orvane::DateTimeKind;
using Orvane::TimeSpan;

namespace {

class DateTimeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs after the base SetUp. The +01:00 and +02:00 offsets expected below rest on this
        // zone.
        Engine::DeviceClock::SetFakeTimeZone("Europe/Berlin");
    }
};

DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }
DateTime Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

TEST_F(DateTimeTest, CalendarFieldsAndTicks) {
    DateTime t(2024, 2, 29, 13, 45, 30, 123);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfWeek(), Orvane::DayOfWeek::Thursday);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    // A tick is 100 ns, counted from 0001-01-01. The epoch lies 719162 days later: 719162 * 86400
    // s * 10000000 ticks gives this number.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    // Seven fraction digits show single ticks, so the largest value is one tick short of the year
    // 10000.
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    // A day that the target month lacks is cut to its last day: 31 January plus one month gives 29
    // February in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // Arithmetic past either end of the range throws instead of wrapping to a date at the other
    // end.
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
}

TEST_F(DateTimeTest, ConvertsWithTheZoneRulesInForceAtEachInstant) {
    struct Case { DateTime utc; DateTime local; };
    // Each pair is checked in both directions. The spring change comes at 01:00 UTC, so 00:59 UTC
    // reads 01:59 and one minute later the wall clock reads 03:00.
    for (const Case& c : {Case{Utc(2024, 7, 1, 12, 0), Local(2024, 7, 1, 14, 0)},   // summer time, +2
                          Case{Utc(2024, 1, 15, 12, 0), Local(2024, 1, 15, 13, 0)}, // winter time, +1
                          Case{Utc(2024, 3, 31, 0, 59), Local(2024, 3, 31, 1, 59)}, // last minute of winter
                          Case{Utc(2024, 3, 31, 1, 0), Local(2024, 3, 31, 3, 0)}}) {
        DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local, c.local) << c.utc.ToIso8601();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.local.ToIso8601();
    }
    // The repeated hour of the autumn change reads as standard time; the skipped hour of the spring
    // change moves forward by the gap.
    EXPECT_EQ(Local(2024, 10, 27, 2, 30).ToUniversalTime(), Utc(2024, 10, 27, 1, 30));
    // No clock in Berlin shows 02:30 on this day. Taken with the winter offset it is 01:30 UTC,
    // which reads 03:30 local.
    EXPECT_EQ(Local(2024, 3, 31, 2, 30).ToUniversalTime(), Utc(2024, 3, 31, 1, 30));

    // Changing the zone in mid-test shows that a conversion uses the zone set now: 12:00 UTC is
    // 08:00 in July (-4) and 07:00 in January (-5).
    Engine::DeviceClock::SetFakeTimeZone("America/New_York");
    EXPECT_EQ(Utc(2024, 7, 1, 12, 0).ToLocalTime(), Local(2024, 7, 1, 8, 0));
    EXPECT_EQ(Utc(2024, 1, 15, 12, 0).ToLocalTime(), Local(2024, 1, 15, 7, 0));
}

TEST_F(DateTimeTest, TheDeviceZoneReadsAsTheSameZoneByName) {
    // The device's zone (no name) is the C library's: with TZ naming a zone it must convert as that
    // zone does by name, around every kind of change (summer time, half-hour steps, none, a date line jump).
    const char* saved = std::getenv("TZ");
    // The text is copied because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string before = saved ? saved : "";
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Tokyo",
                             "Pacific/Apia", "America/Sao_Paulo"}) {
        SCOPED_TRACE(zone);
        ::setenv("TZ", zone, 1);
        ::tzset();
        // Every half hour of two years: each change falls on a half hour, so its skipped and
        // repeated wall times are all met.
        for (int year : {2011, 2024}) {
            for (DateTime utc = Utc(year, 1, 1, 0, 0); utc.Year() == year; utc = utc.AddMinutes(30)) {
                // The same ticks are relabelled as a local wall time, not converted. One walk thus
                // covers every half-hour instant and every half-hour wall time of the year,
                // including wall times the zone skips.
                DateTime local(utc.Ticks(), DateTimeKind::Local);
                // The named zone gives the expected pair first. The empty name then selects the
                // device's zone, which has to give the same pair.
                Engine::DeviceClock::SetFakeTimeZone(zone);
                DateTime namedLocal = utc.ToLocalTime(), namedUtc = local.ToUniversalTime();
                Engine::DeviceClock::SetFakeTimeZone("");
                ASSERT_EQ(utc.ToLocalTime(), namedLocal) << utc.ToIso8601();
                ASSERT_EQ(local.ToUniversalTime(), namedUtc) << local.ToString("yyyy-MM-dd HH:mm");
            }
        }
    }
    // An unset TZ and an empty one are different states, so the variable is removed if it was not
    // there before. tzset makes the C library read it again.
    if (saved) ::setenv("TZ", before.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST_F(DateTimeTest, ReadsTheDeviceClock) {
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(1719835200250LL)));
    EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2024-07-01T12:00:00.25Z");
    EXPECT_EQ(DateTime::Now().ToIso8601(), "2024-07-01T14:00:00.25+02:00");
    // The local value carries an offset of two hours, which has to be taken off again to give the
    // same milliseconds as the fake clock.
    EXPECT_EQ(DateTime::Now().ToUnixTimeMilliseconds(), 1719835200250LL);
}

TEST_F(DateTimeTest, Iso8601TextRoundTrips) {
    struct Case { DateTime value; const char* text; };
    // The kind decides the suffix: Z for UTC, the offset in force on that date for local, nothing
    // for a value without a kind. Fractions lose their trailing zeros, so 250 ms is .25, while one
    // tick needs all seven digits.
    for (const Case& c : {Case{Utc(2024, 7, 1, 12, 0).AddMilliseconds(250), "2024-07-01T12:00:00.25Z"},
                          Case{Local(2024, 7, 1, 14, 5, 6), "2024-07-01T14:05:06+02:00"},
                          Case{Local(2024, 1, 15, 13, 0), "2024-01-15T13:00:00+01:00"},
                          Case{DateTime::MinValue(), "0001-01-01T00:00:00"},
                          Case{DateTime(2020, 12, 21).AddTicks(1), "2020-12-21T00:00:00.0000001"}}) {
        EXPECT_EQ(c.value.ToIso8601(), c.text);
        DateTime back = DateTime::ParseIso8601(c.text);
        EXPECT_EQ(back, c.value) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
    // Another zone's offset is read as that instant in the device's local time.
    DateTime fromOffset = DateTime::ParseIso8601("2024-07-01T10:00:00.5+00:00");
    EXPECT_EQ(fromOffset, Local(2024, 7, 1, 12, 0).AddMilliseconds(500));
    EXPECT_EQ(fromOffset.Kind(), DateTimeKind::Local);

    // Refused are a date without a time, fields out of range, an offset of one digit, text after
    // the Z and a point without digits.
    for (const char* bad : {"", "garbage", "2024-07-01", "2024-13-01T00:00:00", "2024-02-30T00:00:00",
                            "2024-07-01T25:00:00", "2024-07-01T10:00:00+2", "2024-07-01T10:00:00Zjunk",
                            "2024-07-01T10:00:00."}) {
        EXPECT_FALSE(DateTime::TryParseIso8601(bad).has_value()) << bad;
        EXPECT_THROW(DateTime::ParseIso8601(bad), std::invalid_argument) << bad;
    }
}

TEST_F(DateTimeTest, FormatsDayKeysAndPatterns) {
    DateTime t(2024, 2, 9, 8, 5, 3, 70);
    EXPECT_EQ(t.DayKey(), "20240209");
    EXPECT_EQ(t.ToString("yyMMddHHmmss"), "240209080503");
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm"), "2024-02-09 08:05");
    // Single letters write no leading zero, but fff keeps three digits, so 70 ms becomes 070.
    EXPECT_EQ(t.ToString("d/M H:m:s.fff"), "9/2 8:5:3.070");
    // Quoted text is copied as it stands, otherwise the y in it would be read as a pattern letter.
    EXPECT_EQ(t.ToString("'Day' dd"), "Day 09");
}

struct Stamp {
    DateTime when;
    ORVANE_JSON_FIELDS(Stamp, when)
};

TEST_F(DateTimeTest, JsonMembersAreIsoText) {
    Stamp s{Local(2024, 7, 1, 14, 0)};
    nlohmann::ordered_json j = s;
    EXPECT_EQ(j.dump(), R"({"when":"2024-07-01T14:00:00+02:00"})");
    Stamp back = j.get<Stamp>();
    EXPECT_EQ(back.when, s.when);
    EXPECT_EQ(back.when.Kind(), DateTimeKind::Local);
    // A member that is not text fails with the same exception type as malformed ISO text.
    EXPECT_THROW(nlohmann::json::parse(R"({"when":12})").get<Stamp>(), std::invalid_argument);
}

} // namespace
