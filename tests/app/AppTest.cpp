/*
 * Runs the built executable as a child process and checks its exit code and the JSON summary it
 * prints; one test calls the option parser directly instead. Each run that starts the game gets
 * its own temporary data folder, which is the one thing shared between the child and the test. A
 * test can therefore write records into the folder before the run or read them back after it. To
 * do so it resets the engine in this process, sets the resource and data paths, and resets again
 * when done.
 */
#include <array>
#include <ctime>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Launcher.h"
#include "core/storage/StorageHelp.h"
#include "core/time/NTPLocalTimeData.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

// Stderr is dropped, so the returned text is stdout alone and can be parsed as JSON without log
// lines in it.
std::pair<int, std::string> RunExe(const std::string& args) {
    auto r = TestSupport::RunCommand(std::string(TESSALY_EXE) + " " + args + " 2>/dev/null");
    return {r.exitCode, r.output};
}

TEST(App, ParsesOptionsAndRefusesBadOnes) {
    auto o = App::ParseOptions({"--headless", "--frames", "12", "--data-dir", "/tmp/x"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.dataDir->string(), "/tmp/x");
    // An option that needs a value is refused when it comes last, just like a value that is not a
    // number or an unknown name.
    EXPECT_THROW(App::ParseOptions({"--frames"}), std::invalid_argument);
    EXPECT_THROW(App::ParseOptions({"--frames", "ten"}), std::invalid_argument);
    EXPECT_THROW(App::ParseOptions({"--bogus"}), std::invalid_argument);
    // Looks at the first parse, which did not name the option: runs are paced unless asked
    // otherwise.
    EXPECT_FALSE(o.unpaced);
    EXPECT_TRUE(App::ParseOptions({"--headless", "--unpaced", "--frames", "3"}).unpaced);
}

TEST(App, HeadlessRunPrintsItsSummary) {
    auto dir = TestSupport::MakeTempDir("app");
    auto [rc, out] = RunExe("--headless --frames 5 --data-dir " + dir.string());
    EXPECT_EQ(rc, 0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["frames"], 5);
    EXPECT_TRUE(j.contains("top_screen"));
    EXPECT_TRUE(j["screens"].is_array());
    EXPECT_TRUE(j.contains("level"));
    std::filesystem::remove_all(dir);
}

// Ninety frames would take seconds when paced; the count shows that running without pacing skips
// none of them.
TEST(App, UnpacedHeadlessRunStepsEveryFrame) {
    auto dir = TestSupport::MakeTempDir("app-unpaced");
    auto [rc, out] = RunExe("--headless --unpaced --frames 90 --data-dir " + dir.string());
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(nlohmann::json::parse(out)["frames"], 90);
    std::filesystem::remove_all(dir);
}

TEST(App, HeadlessSummaryReportsTheLevelOfThePlayersRecord) {
    auto dir = TestSupport::MakeTempDir("app-level");
    // Reset comes first and the paths follow, so that the record below is created fresh and saved
    // into this test's folder.
    Engine::EngineLoop::Reset();
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    Engine::Application::SetPersistentDataPath(dir);
    DataMng::Instance().PlayerData->Level = 7;
    DataMng::Instance().PlayerData->Save();
    // Lets go of the folder's records here before the child process opens the same files.
    Engine::EngineLoop::Reset();
    auto [rc, out] = RunExe("--headless --frames 1 --data-dir " + dir.string());
    EXPECT_EQ(rc, 0);
    // A new player would be at level 1, so 7 can only have been read from the saved record.
    EXPECT_EQ(nlohmann::json::parse(out)["level"], 7);
    std::filesystem::remove_all(dir);
}

TEST(App, AFreshStartEndsInTheFirstLevel) {
    auto dir = TestSupport::MakeTempDir("app-first");
    auto [rc, out] = RunExe("--headless --frames 300 --data-dir " + dir.string());
    EXPECT_EQ(rc, 0);
    auto j = nlohmann::json::parse(out);
    // The first pick's tutorial lies over the in-level screen.
    EXPECT_EQ(j["top_screen"], "GuideUI");
    EXPECT_EQ(j["playing_level"], 1);
    // The in-level screen deals the level and starts the clock.
    EXPECT_EQ(j["level_state"], "Running");
    std::filesystem::remove_all(dir);
}

// The process ends without taking its world down: what the start and the quit wrote must be on disk.
TEST(App, TheRecordsOfARunOutliveItsProcess) {
    auto dir = TestSupport::MakeTempDir("app-records");
    // Taken just before and after the child runs, to bracket the time it may save.
    const int64_t before = std::time(nullptr);
    auto [rc, out] = RunExe("--headless --unpaced --frames 5 --data-dir " + dir.string());
    const int64_t after = std::time(nullptr);
    // Asserted, because the files checked below mean nothing if the run failed.
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(nlohmann::json::parse(out)["frames"], 5);

    // This process now reads the folder itself, as a next start of the game would.
    Engine::EngineLoop::Reset();
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    Engine::Application::SetPersistentDataPath(dir);
    // The first start's batch, written by the writer thread.
    EXPECT_TRUE(std::filesystem::exists(dir / "PlayerData.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "OtherData.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Records.commit"));
    // The quit's save of the trusted clock.
    auto clock = std::make_unique<NTPLocalTimeData>();
    Orvane::Data::StorageHelp::Load(clock);
    // Both bounds are inclusive, since the times are whole seconds: a run that starts and ends
    // within one second gives before, saved time and after the same value.
    EXPECT_GE(clock->LastTimestamp, before);
    EXPECT_LE(clock->LastTimestamp, after);
    Engine::EngineLoop::Reset();
    std::filesystem::remove_all(dir);
}

TEST(App, BadOptionExitsWithUsage) {
    auto [rc, out] = RunExe("--frames nope");
    // Differs from the 1 of a start that fails, so a caller can tell a wrong command line from a
    // broken installation.
    EXPECT_EQ(rc, 2);
}

} // namespace
