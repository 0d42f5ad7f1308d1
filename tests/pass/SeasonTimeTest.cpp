// The pass's date-time helper: the strict origin text, the season grid, window ends and rounding.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "pass/SeasonTime.h"

namespace {

using Orvane::DateTime;
using Orvane::DateTimeKind;

DateTime Utc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

struct ParseCase {
    const char* text;
    bool parses;
};

class OriginTexts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OriginTexts, ParseOnlyInTheExactForm) {
    // The form is four-digit year, two-digit month and day, one space, then two-digit hour, minute
    // and second, with nothing before or after.
    auto parsed = SeasonTime::ParseUtc(GetParam().text);
    EXPECT_EQ(parsed.has_value(), GetParam().parses);
    if (parsed) {
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    }
}

// The digits must also name a real time: 29 February passes in 2024 and fails in 2023, and hour
// 24, month 13 and year 0 fail. A "T" separator, a trailing "Z", a leading space and a one-digit
// month fail although other date readers accept them.
INSTANTIATE_TEST_SUITE_P(SeasonTime, OriginTexts,
                         ::testing::Values(ParseCase{"2023-05-12 00:00:00", true}, ParseCase{"2024-02-29 23:59:59", true},
                                           ParseCase{"2023-02-29 00:00:00", false}, ParseCase{"2023-05-12 24:00:00", false},
                                           ParseCase{"2023-13-01 00:00:00", false}, ParseCase{"2023-05-12T00:00:00", false},
                                           ParseCase{"2023-05-12 00:00:00Z", false}, ParseCase{" 2023-05-12 00:00:00", false},
                                           ParseCase{"2023-5-12 00:00:00", false}, ParseCase{"2023-05-12 0a:00:00", false},
                                           ParseCase{"0000-01-01 00:00:00", false}, ParseCase{"", false}));

TEST(SeasonTime, OriginIsTheTextPlusFourHoursOrTheEarliestPlusFourAfterOneLogLine) {
    EXPECT_EQ(SeasonTime::Origin("2023-05-12 00:00:00"), Utc(2023, 5, 12, 4, 0, 0));
    // Starts capturing just before the text that does not parse, so the line found below comes
    // from the calls after this one.
    Engine::LogCapture log;
    EXPECT_EQ(SeasonTime::Origin("12/05/2023"), DateTime::MinValue().AddHours(4));
    EXPECT_TRUE(log.Contains("Golden Pass FirstActivityStartTime parse failed! : 12/05/2023"));
    // No room for the offset: the origin lies beyond every clock instead of failing.
    EXPECT_EQ(SeasonTime::Origin("9999-12-31 23:00:00"), DateTime::MaxValue());
}

TEST(SeasonTime, WindowsAreWholeSeasonLengthsFromTheOriginToTheMillisecond) {
    // The index is the whole number of season lengths since the origin. 2023-05-20 10:00 is 8 days
    // 6 hours later, so index 1. 2024-05-12 is 366 days later, which holds 52 weeks or 364 days,
    // so that window starts on 05-10.
    const DateTime origin = Utc(2023, 5, 12, 4, 0, 0);
    const int64_t week = 604800;
    struct Case {
        DateTime now;
        int64_t index;
        DateTime start;
    } cases[] = {
        {Utc(2023, 5, 20, 10, 0, 0), 1, Utc(2023, 5, 19, 4, 0, 0)},
        {Utc(2023, 5, 12, 4, 0, 0), 0, origin},
        {Utc(2023, 5, 19, 3, 59, 59, 999), 0, origin},
        {Utc(2023, 5, 19, 4, 0, 0), 1, Utc(2023, 5, 19, 4, 0, 0)},
        {Utc(2024, 5, 12, 4, 0, 0, 250), 52, Utc(2024, 5, 10, 4, 0, 0)},
    };
    for (const auto& c : cases) {
        SeasonWindow w = SeasonTime::WindowAt(c.now, origin, week);
        EXPECT_EQ(w.index, c.index) << c.now.ToIso8601();
        EXPECT_EQ(w.start, c.start) << c.now.ToIso8601();
        // A window's end is its last whole second, one before the next start. 03:59:59.999 still
        // gets index 0, although the end of that window is 03:59:59.
        EXPECT_EQ(w.end, c.start.AddSeconds(week - 1)) << c.now.ToIso8601();
    }
    // An origin with milliseconds keeps them in every start.
    const DateTime odd = Utc(2023, 5, 12, 4, 0, 0, 500);
    // 9.5 seconds have passed since the origin, which holds three lengths of 3 seconds:
    // 04:00:00.500 + 9 seconds.
    EXPECT_EQ(SeasonTime::WindowAt(Utc(2023, 5, 12, 4, 0, 10), odd, 3).start, Utc(2023, 5, 12, 4, 0, 9, 500));
    // A length of 0 would mean dividing by zero, so it is refused with an exception.
    EXPECT_THROW(SeasonTime::WindowAt(origin, origin, 0), std::invalid_argument);
}

TEST(SeasonTime, TheClockAndWindowEnds) {
    // Adds less than a millisecond's worth of ticks, which the conversion must drop and not round
    // up.
    DateTime fine(Utc(2023, 5, 20, 10, 0, 0, 123).Ticks() + 4567);
    EXPECT_EQ(SeasonTime::ToMilliseconds(fine), Utc(2023, 5, 20, 10, 0, 0, 123));
    const DateTime start = Utc(2023, 5, 19, 4, 0, 0), end = Utc(2023, 5, 26, 3, 59, 59);
    // Both ends belong to the window; one millisecond outside either of them does not.
    EXPECT_TRUE(SeasonTime::InWindow(start, start, end));
    EXPECT_TRUE(SeasonTime::InWindow(end, start, end));
    EXPECT_FALSE(SeasonTime::InWindow(end.AddMilliseconds(1), start, end));
    EXPECT_FALSE(SeasonTime::InWindow(start.AddMilliseconds(-1), start, end));
    // Fractions are cut towards zero in both directions: 1.999 gives 1 and -1.999 gives -1, where
    // rounding down would give -2.
    EXPECT_EQ(SeasonTime::WholeSecondsBetween(start, start.AddMilliseconds(1999)), 1);
    EXPECT_EQ(SeasonTime::WholeSecondsBetween(start.AddMilliseconds(1999), start), -1);
    EXPECT_DOUBLE_EQ(SeasonTime::SecondsBetween(start, start.AddMilliseconds(1500)), 1.5);
}

TEST(SeasonTime, RoundsHalvesToEven) {
    // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2, while 2.4999 and 2.5001
    // go to the nearer number. Values beyond the int range stop at its ends, since converting them
    // directly would be undefined.
    struct Case {
        double value;
        int rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                 {2.5001, 3}, {99.0099, 99}, {-1, -1}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(SeasonTime::RoundHalfEven(c.value), c.rounded) << c.value;
}

} // namespace
