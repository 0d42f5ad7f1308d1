// The start refuses bad settings and data folders before any record changes, and stops cleanly on a signal.
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Launcher.h"
#include "app/StopSignals.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {

// Starts the built game as a child process with bad settings, folders or records, and judges it by
// its exit code, its output, its error lines and the files it leaves. The fixture gives each test
// its own folder holding an encrypted player record, RunGame turns a shell command into a GameRun,
// and the tests then compare the record byte for byte. A refused start exits with 2 and a start
// that goes on exits with 0. The signal test at the end runs the game inside the test process
// instead, so that it can raise the signal at a chosen frame.
struct GameRun {
    int exitCode;
    // Standard output alone: the JSON summary of a run that went through, empty when the start was
    // refused.
    std::string out;
    std::vector<std::string> errLines;
};

/// Runs the game with `env` before it and `args` after it; standard error is split into lines.
GameRun RunGame(const fs::path& scratch, const std::string& env, const std::string& args) {
    // Standard error goes to a file so that it stays apart from the summary on standard output.
    // Each run overwrites the file, so the lines must be read before the next run.
    fs::path err = scratch / "stderr.txt";
    // A shell reads this line, so `env` can be a plain NAME=value prefix, and callers put the
    // quotes around paths themselves.
    auto r = TestSupport::RunCommand(env + " " + TESSALY_EXE + " " + args + " 2>'" + err.string() + "'");
    GameRun run{r.exitCode, r.output, {}};
    // Splitting with getline adds no empty entry after the last newline, so one printed message
    // counts as one line.
    std::ifstream in(err);
    for (std::string line; std::getline(in, line);) run.errLines.push_back(line);
    return run;
}

// Yields the key the game itself takes from the built resources, so it can decrypt the fixture's
// record. The reset comes first so that settings loaded by an earlier test do not answer instead.
std::string StorageKey() {
    Engine::Settings::Reset();
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    return Engine::Settings::Text("Keys/Storage");
}

class StartChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = TestSupport::MakeTempDir("start");
        data = scratch / "data";
        fs::create_directories(data);
        // A record the refused starts must leave alone.
        record = SecurityUtil::Encrypt(R"({"Level":7,"UserId":"U-ORIG","Id":"I-ORIG"})", StorageKey());
        // The temporary stream closes at the end of the statement, so the record is fully on disk
        // before a game starts. Binary mode keeps the encrypted bytes as they are.
        std::ofstream(data / "PlayerData.dat", std::ios::binary) << record;
    }
    // Writes the overlay and returns the environment assignment that points the game at it. The
    // file name is the same at each call, so a case has to run its game before the next overlay is
    // written.
    std::string SettingsFile(const std::string& json) {
        fs::path file = scratch / "overlay.json";
        std::ofstream(file) << json;
        return "TESSALY_SETTINGS='" + file.string() + "'";
    }
    // Compares the encrypted bytes, so even a rewrite with the same content would show if its
    // bytes differed. A .bad copy would mean that the game had tried the record and given it up.
    void ExpectRecordUntouched() {
        EXPECT_EQ(*Engine::Files::ReadText(data / "PlayerData.dat"), record);
        EXPECT_FALSE(fs::exists(data / "PlayerData.dat.bad"));
    }

    fs::path scratch, data;
    std::string record;
};

TEST_F(StartChecksTest, EachBadKeyStopsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* what;
        std::string overlay;
        std::string setting;
        std::string says;
    };
    // The lengths are in bytes, not characters. "short" has 5, and the long network key is 32 plus
    // one more, 33. In the 16-character key the JSON escape becomes one letter of two UTF-8 bytes,
    // so 15 + 2 makes 17, and the message is expected to name the character rather than the
    // length.
    const std::vector<Case> cases = {
        {"no keys at all", R"({"Keys":null})", "Keys/Storage", "is missing"},
        {"null", R"({"Keys":{"Level":null}})", "Keys/Level", "is not text"},
        {"not text", R"({"Keys":{"Storage":1234567890123456}})", "Keys/Storage", "is not text"},
        {"too short", R"({"Keys":{"Storage":"short"}})", "Keys/Storage", "is 5 bytes long; it must be exactly 16 bytes"},
        {"too long", R"({"Keys":{"Network":"0123456789abcdef0123456789abcdef0"}})", "Keys/Network",
         "is 33 bytes long; it must be exactly 32 bytes"},
        {"16 characters, 17 bytes", R"({"Keys":{"Storage":"Z60T4heLxh20oYr\u00e4"}})", "Keys/Storage",
         "other than printable ASCII"},
        {"a table key of the wrong length", R"({"Keys":{"Table":"abc"}})", "Keys/Table", "is 3 bytes long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed for each case, so that an entry found below was written by this run and not by
        // an earlier case.
        fs::remove(data / "tessaly.log");
        GameRun run = RunGame(scratch, SettingsFile(c.overlay), "--headless --frames 1 --data-dir '" + data.string() + "'");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        // Fatal, because the checks after it read the first line and there may be none.
        ASSERT_EQ(run.errLines.size(), 1u);
        EXPECT_NE(run.errLines[0].find("setting " + c.setting), std::string::npos) << run.errLines[0];
        EXPECT_NE(run.errLines[0].find(c.says), std::string::npos) << run.errLines[0];
        EXPECT_NE(run.errLines[0].find("overlay.json"), std::string::npos) << "names the file " << run.errLines[0];
        ExpectRecordUntouched();
        auto logged = Engine::Files::ReadText(data / "tessaly.log");
        ASSERT_TRUE(logged) << "the refusal is also in the data folder's log";
        EXPECT_NE(logged->find("setting " + c.setting), std::string::npos);
    }
}

TEST_F(StartChecksTest, EachBadDataFolderStopsTheStartWithOneLineNamingIt) {
    // A plain file where a folder is expected serves two cases: named itself it is not a folder,
    // and nothing can be created beneath it.
    std::ofstream(scratch / "a-file") << "not a folder";
    struct Case {
        const char* what;
        std::string folder;
        std::string says;
    };
    std::vector<Case> cases = {
        {"a file in the way", (scratch / "a-file").string(), "is not a folder"},
        {"under a file", (scratch / "a-file" / "data").string(), "cannot be created"},
        {"an empty name", "", "--data-dir needs a folder"},
    };
    // Root passes over permission bits, so these two cases would start normally there and are
    // added for other users alone.
    if (::geteuid() != 0) {
        fs::create_directories(scratch / "locked");
        // Read and execute without write: the folder can be entered and listed, but nothing can be
        // made in it.
        fs::permissions(scratch / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({"no permission", (scratch / "locked").string(), "is not writable"});
        cases.push_back({"no permission to create", (scratch / "locked" / "data").string(), "cannot be created"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun run = RunGame(scratch, "", "--headless --frames 1 --data-dir '" + c.folder + "'");
        EXPECT_EQ(run.exitCode, 2);
        ASSERT_EQ(run.errLines.size(), 1u);
        EXPECT_NE(run.errLines[0].find(c.says), std::string::npos) << run.errLines[0];
        // Searching for an empty text succeeds in any line, so for the empty name this check would
        // prove nothing.
        if (!c.folder.empty()) {
            EXPECT_NE(run.errLines[0].find(c.folder), std::string::npos) << run.errLines[0];
        }
    }
    EXPECT_EQ(*Engine::Files::ReadText(scratch / "a-file"), "not a folder");
    // Write permission is given back so that the folder can be cleaned up. It does not exist when
    // the tests run as root.
    if (fs::exists(scratch / "locked")) fs::permissions(scratch / "locked", fs::perms::owner_all);
}

// Start-up input the game once took in silence: each case says so in one line, and only what would
// reach the player's real records stops the start.
TEST_F(StartChecksTest, StartUpInputIsWarnedOfOrRefusedInOneLine) {
    struct Case {
        const char* what;
        std::string overlay; ///< a settings overlay, "" for none
        std::string env;
        std::string args;
        int exitCode;
        std::vector<std::string> says; ///< in the one line that mentions the input
    };
    const std::string run = "--headless --frames 1 --data-dir '" + data.string() + "'";
    const std::vector<Case> cases = {
        {"a misspelt key name", R"({"Keys":{"Storge":"SHORT"}})", "", run, 0,
         {"unknown setting Keys/Storge", "overlay.json"}},
        {"an unknown member", R"({"ServerUrl":{"Product":"https://a.test"},"NewerThing":1})", "", run, 0,
         {"unknown setting NewerThing", "overlay.json"}},
        {"an empty data folder variable", "", "TESSALY_DATA_DIR=", "--headless --frames 1", 2,
         {"TESSALY_DATA_DIR needs a folder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without an overlay the settings variable is left out entirely; with one, its assignment
        // stands in front of the case's own variables.
        GameRun r = RunGame(scratch, c.overlay.empty() ? c.env : SettingsFile(c.overlay) + " " + c.env, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        std::vector<std::string> told;
        // A run that goes on may print other lines, so those holding the first fragment are picked
        // out. Exactly one must be left, and it has to hold the remaining fragments too.
        for (const auto& line : r.errLines)
            if (line.find(c.says.front()) != std::string::npos) told.push_back(line);
        ASSERT_EQ(told.size(), 1u);
        for (const auto& part : c.says) EXPECT_NE(told[0].find(part), std::string::npos) << told[0];
        // Level 7 comes from the fixture's record, so a start that merely warned has still read
        // the player's data.
        if (c.exitCode == 0) EXPECT_EQ(nlohmann::json::parse(r.out)["level"], 7);
        else EXPECT_TRUE(r.out.empty()) << r.out;
        ExpectRecordUntouched();
    }
}

// This key has the required 16 bytes and passes the start's checks, but it is not the one the
// record was encrypted with. The start therefore goes on, and the unreadable record is kept byte
// for byte under the .bad name.
TEST_F(StartChecksTest, AnotherGoodKeyKeepsEveryRecordAsBadAndSaysSo) {
    GameRun run = RunGame(scratch, SettingsFile(R"({"Keys":{"Storage":"fedcba9876543210"}})"),
                      "--headless --frames 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(*Engine::Files::ReadText(data / "PlayerData.dat.bad"), record);
    // Counted rather than just found, so a message repeated for the same record would fail.
    size_t told = 0;
    for (const auto& line : run.errLines)
        if (line.starts_with("tessaly: saved record PlayerData could not be read") &&
            line.find("PlayerData.dat.bad") != std::string::npos)
            ++told;
    EXPECT_EQ(told, 1u);
    auto logged = Engine::Files::ReadText(data / "tessaly.log");
    ASSERT_TRUE(logged);
    EXPECT_NE(logged->find("saved record PlayerData could not be read"), std::string::npos);
}

// The counterpart to the refusals: with the usual key and a good folder the record is read, and
// one frame of play leaves its bytes unchanged.
TEST_F(StartChecksTest, AStartKeepsTheRecordItReads) {
    GameRun run = RunGame(scratch, "", "--headless --frames 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["level"], 7);
    ExpectRecordUntouched();
}

TEST_F(StartChecksTest, ARecordThatIsAFifoNeitherHangsNorStopsTheStart) {
    // The name has to be free first, as mkfifo fails on an existing path.
    fs::remove(data / "PlayerData.dat");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so
    // the run returning at all is part of the proof. Level 1 below, instead of 7, shows a new
    // player's record in use.
    ASSERT_EQ(::mkfifo((data / "PlayerData.dat").c_str(), 0644), 0);
    GameRun run = RunGame(scratch, "", "--headless --frames 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["level"], 1);
    bool told = false;
    for (const auto& line : run.errLines)
        told = told || line.find("is not a regular file") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(StartChecksTest, OneGamePerDataFolderAndAKilledOneLeavesNoLock) {
    // The shell removes these quotes, and `at` already ends in a slash outside them, so a file
    // name can be appended directly. Both scripts wait for the lock file to appear before they go
    // on, so the outcome does not depend on how fast the first game starts.
    const std::string exe = TESSALY_EXE, dir = "'" + data.string() + "'", at = "'" + scratch.string() + "'/";
    // The second starts while the first runs (two seconds of frames in real time) and holds the folder.
    auto r = TestSupport::RunCommand(
        exe + " --headless --frames 60 --data-dir " + dir + " >/dev/null 2>" + at + "err1 & first=$!; " +
        "while [ ! -e " + dir + "/tessaly.lock ]; do sleep 0.05; done; " + exe + " --headless --frames 1 --data-dir " +
        dir + " >/dev/null 2>" + at + "err2; echo second=$?; wait $first; echo first=$?");
    EXPECT_NE(r.output.find("second=2"), std::string::npos) << r.output;
    // The first game also has to end normally, which shows that the refused one did not disturb
    // the folder it holds.
    EXPECT_NE(r.output.find("first=0"), std::string::npos) << r.output;
    auto err = Engine::Files::ReadText(scratch / "err2");
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "tessaly: the data folder \"" + data.string() + "\" is in use by another game process\n");

    // A game killed while it holds the folder: the next one starts.
    r = TestSupport::RunCommand(exe + " --headless --frames 100000 --data-dir " + dir + " >/dev/null 2>&1 & first=$!; " +
                                "while [ ! -e " + dir + "/tessaly.lock ]; do sleep 0.05; done; kill -9 $first; " +
                                "wait $first; " + exe + " --headless --frames 1 --data-dir " + dir +
                                " >/dev/null 2>&1; echo next=$?");
    // Signal 9 cannot be caught, so the killed game had no chance to tidy up. The script waits for
    // it to be gone before the next one starts, and that one must still get the folder.
    EXPECT_NE(r.output.find("next=0"), std::string::npos) << r.output;
}

TEST(StopSignalsTest, ASignalEndsTheRunAfterItsFrameWithTheSummary) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        auto dir = TestSupport::MakeTempDir("signal");
        // Drops callbacks and loop state left by an earlier test or signal, so the count starts
        // from this run alone.
        Engine::EngineLoop::Reset();
        int frame = 0;
        // The signal comes in the middle of the third frame, as a Ctrl-C would.
        Engine::EngineLoop::AddFrameCallback(Engine::FramePhase::BeforeUpdate, [&] {
            if (++frame == 3) std::raise(signal);
        });
        App::Options options;
        options.headless = true;
        options.dataDir = dir;
        options.resourcesDir = TestSupport::BuildResources();
        // Capture surrounds just the run, so the captured text is the summary and parses as JSON.
        testing::internal::CaptureStdout();
        int rc = App::Run(options, TestSupport::BuildResources());
        std::string out = testing::internal::GetCapturedStdout();
        // Follows the shell's convention for a process ended by a signal: SIGINT is 2 and gives
        // 130, SIGTERM is 15 and gives 143.
        EXPECT_EQ(rc, 128 + signal);
        // The signal arrives before the third frame's update, and that frame still counts, so the
        // run ends between frames and not inside one.
        EXPECT_EQ(nlohmann::json::parse(out)["frames"], 3);
        EXPECT_EQ(App::StopSignals::Received(), signal);
        // The callback refers to this round's local variables, so it has to be removed before they
        // go out of scope.
        Engine::EngineLoop::Reset();
        // The error log setting outlasts the run, so it is cleared to keep later errors out of
        // this round's folder.
        Engine::Debug::SetErrorLogFile({});
    }
}

} // namespace
