// The headless level check of the executable: its option, its summary and its exit code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "app/Launcher.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

// Checks the headless level run at two depths: the option parser is called directly, while the
// built executable runs as a command whose output is parsed as one JSON summary. Every run gets
// its own temporary data directory, so it begins as a fresh install, and standard error is
// discarded so that log lines cannot break the parse.
TEST(CheckMode, TheOptionTakesARangeOfLevels) {
    auto o = App::ParseOptions({"--headless", "--autoplay", "2-9"});
    ASSERT_TRUE(o.autoplay);
    EXPECT_EQ(*o.autoplay, std::make_pair(2, 9));
    EXPECT_THROW(App::ParseOptions({"--autoplay", "9-2"}), std::invalid_argument);
    EXPECT_THROW(App::ParseOptions({"--autoplay"}), std::invalid_argument);
}

TEST(CheckMode, TwoChecksOfAFreshInstallGiveTheSameSummaryButTheRealTime) {
    nlohmann::json runs[2];
    for (auto& run : runs) {
        // Made inside the loop, because a shared directory would let the second run resume from
        // the first one's saved progress.
        auto dir = TestSupport::MakeTempDir("check");
        auto r = TestSupport::RunCommand(std::string(TESSALY_EXE) + " --headless --unpaced --autoplay 1-3 --data-dir " +
                                         dir.string() + " 2>/dev/null");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        run = nlohmann::json::parse(r.output);
        ASSERT_TRUE(run.contains("autoplay")) << r.output;
        EXPECT_EQ(run["autoplay"]["won"], 3) << r.output;
        EXPECT_EQ(run["autoplay"]["lost"], nlohmann::json::array());
        EXPECT_EQ(run["autoplay"]["stuck"], nlohmann::json::array());
        EXPECT_GT(run["autoplay"]["game_seconds"].get<double>(), 0);
        EXPECT_GT(run["autoplay"]["levels_per_minute"].get<double>(), 0);
        EXPECT_EQ(run["level"], 4);
        // Both figures depend on the wall clock; game_seconds stays in, so the simulated play
        // itself must repeat exactly.
        for (const char* real : {"real_seconds", "levels_per_minute"}) run["autoplay"].erase(real);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(CheckMode, ACheckFromALaterLevelOfAFreshInstallLeavesTheFirstLevelAndPlaysItsRange) {
    auto dir = TestSupport::MakeTempDir("check");
    auto r = TestSupport::RunCommand(std::string(TESSALY_EXE) + " --headless --unpaced --autoplay 3-4 --data-dir " +
                                     dir.string() + " 2>/dev/null");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto run = nlohmann::json::parse(r.output);
    EXPECT_EQ(run["autoplay"]["won"], 2) << r.output;
    EXPECT_EQ(run["autoplay"]["stuck"], nlohmann::json::array());
    // The range includes both ends: 3-4 is two levels, and winning level 4 leaves the player on 5.
    EXPECT_EQ(run["level"], 5);
}

} // namespace
