// Tests of the analytics event log: its lines, its bounds, its file's access and its failures, and
// the number text the ports send.
#include <algorithm>
#include <clocale>
#include <csignal>
#include <fstream>
#include <locale>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "platform/AnalyticsEventLog.h"
#include "support/EngineTest.h"

using Platform::AnalyticsEventLog;
using Platform::AnalyticsNumberText;
using Json = nlohmann::ordered_json;

namespace {

// Writes calls through the single event log and reads its file back from disk, one JSON object per
// line. The first write of a run puts a "Start" header in front, so the expected line counts are
// one higher than the number of writes. Further tests push at the limits: an oversized line, a
// flood of events, a path that cannot be opened and a write cut off midway. The last test stands
// apart and checks the number text under a comma locale.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class AnalyticsEventLogTest : public TestSupport::EngineTest {
protected:
    // Asks the log for its path instead of building it, so the tests follow the log; the first
    // test pins the path to analytics/events.jsonl under dataDir.
    std::filesystem::path File() const { return AnalyticsEventLog::FilePath(); }
};

TEST_F(AnalyticsEventLogTest, ALineHoldsTheCallWithItsTypedParametersInOrderAfterOneHeaderPerRun) {
    // This count of milliseconds is 2026-01-01T00:00:00.250Z, the time expected in the line below;
    // the 250 shows that milliseconds are kept.
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(1767225600250)));
    auto& log = AnalyticsEventLog::Instance();
    // The explicit int64_t and std::string choose the parameter types, which the line must name as
    // integer and text beside number and flag.
    log.Write("FirebaseAnalytics", "LogEvent", "level_end",
              {{"success", int64_t{1}}, {"level_name", std::string("level_12")}, {"ratio", 0.5}, {"flag", true}});
    log.Write("AppsFlyer", "startSDK", "");

    EXPECT_EQ(File(), dataDir / "analytics" / "events.jsonl");
    auto lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "Start");
    EXPECT_EQ(lines[0]["services"].size(), std::size(AnalyticsEventLog::Services));
    // ordered_json keeps keys in the order they were read, so comparing the dumped text also
    // checks the order of the fields.
    EXPECT_EQ(lines[1].dump(), R"({"time":"2026-01-01T00:00:00.250Z","service":"FirebaseAnalytics","call":"LogEvent",)"
                               R"("name":"level_end","params":[{"name":"success","type":"integer","value":1},)"
                               R"({"name":"level_name","type":"text","value":"level_12"},)"
                               R"({"name":"ratio","type":"number","value":0.5},{"name":"flag","type":"flag","value":true}]})");
    // An empty name and an empty parameter list leave their keys out of the line altogether.
    EXPECT_FALSE(lines[2].contains("name"));
    EXPECT_FALSE(lines[2].contains("params"));

    // The file is the owner's alone, also when it was left readable by others.
    struct stat st {};
    ASSERT_EQ(::stat(File().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Dropping the instance stands for a new run. Its first write adds a header and one event to
    // the three lines already there, which gives five, with the new header at index 3.
    AnalyticsEventLog::ResetInstance();
    ::chmod(File().c_str(), 0644);
    AnalyticsEventLog::Instance().Write("Facebook", "ActivateApp", "");
    ASSERT_EQ(::stat(File().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 5u) << "a new run opens with its own header";
    EXPECT_EQ(lines[3]["call"], "Start");
}

TEST_F(AnalyticsEventLogTest, ALineOverItsBoundKeepsItsNameAndGivesTheParametersSize) {
    // 71,680 characters in one value, enough to push the whole line over MaxLineBytes.
    const std::string big(70 * 1024, 'x');
    AnalyticsEventLog::Instance().Write("AppsFlyer", "sendEvent", "af_big", {{"data", big}, {"n", int64_t{3}}});
    AnalyticsEventLog::Instance().Write("AppsFlyer", "sendEvent", "af_small", {{"data", std::string("y")}});
    std::ifstream in(File());
    std::vector<std::string> raw;
    for (std::string line; std::getline(in, line);) raw.push_back(line);
    ASSERT_EQ(raw.size(), 3u);
    // getline strips the line break, so one byte is added back before comparing with the bound.
    EXPECT_LE(raw[1].size() + 1, AnalyticsEventLog::MaxLineBytes);
    Json cut = Json::parse(raw[1]);
    EXPECT_EQ(cut["name"], "af_big");
    EXPECT_FALSE(cut.contains("params"));
    // The size covers the whole parameter list, with the names and "n" as well, so it must exceed
    // the length of the one big value.
    EXPECT_GT(cut["paramsSize"].get<size_t>(), big.size());
    EXPECT_EQ(Json::parse(raw[2])["params"][0]["value"], "y");
}

TEST_F(AnalyticsEventLogTest, AFloodLeavesTheFileAndOneOlderCopyEachNearTheirBound) {
    // Enough events to fill the file at least once; without that there would be no ".old" copy to
    // check.
    for (int i = 0; i < 100000; ++i)
        AnalyticsEventLog::Instance().Write("FirebaseAnalytics", "LogEvent", "flood", {{"i", int64_t{i}}});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "analytics"))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"events.jsonl", "events.jsonl.old"}));
    const auto old = std::filesystem::file_size(dataDir / "analytics" / "events.jsonl.old");
    EXPECT_LE(old, AnalyticsEventLog::MaxFileBytes);
    // The file is set aside only when it is nearly full: the lines here are far shorter than 1024
    // bytes, so less than that may stay unused.
    EXPECT_GT(old, AnalyticsEventLog::MaxFileBytes - 1024);
    EXPECT_LE(std::filesystem::file_size(File()), AnalyticsEventLog::MaxFileBytes);
    std::ifstream in(File());
    std::string line, last;
    while (std::getline(in, line)) last = line;
    EXPECT_EQ(Json::parse(last)["params"][0]["value"], 99999) << "the newest events stay";
}

TEST_F(AnalyticsEventLogTest, AWriteFailureIsReportedOnceAndTheGameGoesOn) {
    // create_directories makes the last path element a folder too, so the log cannot open it as a
    // file.
    std::filesystem::create_directories(File()); // a folder where the file belongs
    for (int i = 0; i < 3; ++i) AnalyticsEventLog::Instance().Write("Facebook", "ActivateApp", "");
    EXPECT_EQ(log.Count("The analytics events could not be written"), 1u);

    std::filesystem::remove(File());
    AnalyticsEventLog::Instance().Write("Facebook", "ActivateApp", "");
    // The header is not lost to the failed attempts: it still comes first, followed by the one
    // event.
    EXPECT_EQ(ReadLines(File()).size(), 2u) << "writing resumes once the file can be made";
}

TEST_F(AnalyticsEventLogTest, AWriteCutShortLeavesNoPartOfItsLineBehind) {
    auto& events = AnalyticsEventLog::Instance();
    events.Write("AppsFlyer", "sendEvent", "af_login");
    const auto whole = std::filesystem::file_size(File());
    // The file may grow by a few bytes only: the next line is written in part, then refused.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    small.rlim_cur = whole + 10;
    // Writing past the limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write fails with an error instead.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    events.Write("AppsFlyer", "sendEvent", "af_purchase", {{"af_content_id", std::string(200, 'p')}});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit goes back up before the signal's old handling returns, and both before the checks,
    // because the limit holds for every file this process writes.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(log.Count("The analytics events could not be written"), 1u);
    // Up to 10 bytes of the refused line may have reached the file; the old size shows that they
    // were taken out again.
    EXPECT_EQ(std::filesystem::file_size(File()), whole);

    events.Write("Facebook", "ActivateApp", "");
    auto lines = ReadLines(File());
    // Header, af_login and ActivateApp: the refused purchase event is not written later.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["call"], "ActivateApp");
}

TEST(AnalyticsNumberText, NumbersUseAPointAndAtMostSevenSignificantDigitsInEveryLocale) {
    struct Case {
        double value;
        const char* text;
    };
    // The float products carry rounding noise once widened to double, and seven digits hide it:
    // 4.99f * 0.85f gives "4.2415". 123456789 has nine digits, so it turns to exponent form.
    const Case cases[] = {
        {4.99f * 0.85f, "4.2415"}, {(4.99f * 0.7f) * 0.9f, "3.1437"}, {0, "0"}, {1500, "1500"}, {-2.5, "-2.5"},
        {1.0 / 3.0, "0.3333333"}, {123456789, "1.234568e+08"}, {0.1f, "0.1"},
    };
    // A comma locale for the C++ streams and, where one is installed, for the C library too.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet passed to it, so the bare new needs no delete.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    std::string savedC = std::setlocale(LC_NUMERIC, nullptr);
    // Stops at the first installed name. If none is installed, setlocale changes nothing and only
    // the C++ side uses the comma.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    for (const Case& c : cases) EXPECT_EQ(AnalyticsNumberText(c.value), c.text) << c.value;
    std::setlocale(LC_NUMERIC, savedC.c_str());
    std::locale::global(saved);
}

} // namespace
