/*
 * Checks the engine's non-visual services: layered settings, file writes and reads, the error log,
 * text resources, data paths, fake clocks, singletons and log capture. Many tests work on real
 * files in a temporary or per-test folder, and some place a FIFO where a file is expected, because
 * a plain open of one can wait forever for the other end. Settings, paths, identity and
 * environment variables are process-wide state, so tests that set variables also unset them before
 * they end.
 */
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ServicesTest : public TestSupport::EngineTest {};

// Creates the parent folders first, since an ofstream does not. The stream is a temporary that
// closes at the end of the statement, so the text can be read back as soon as this returns.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Three layers are loaded in order: settings.json, settings.local.json, then the file named by the
// environment variable. A later layer replaces single members and leaves their siblings alone, so
// "Storage" stays "a" while "Network" becomes "local".
TEST_F(ServicesTest, SettingsOverlayMemberByMember) {
    auto dir = TestSupport::MakeTempDir("settings");
    Write(dir / "settings.json", R"({"Keys": {"Storage": "a", "Network": "b"}, "TimeServer": {"Port": 123}})");
    Write(dir / "settings.local.json", R"({"Keys": {"Network": "local"}})");
    Write(dir / "extra.json", R"({"TimeServer": {"Port": 40123}})");
    setenv("TESSALY_SETTINGS", (dir / "extra.json").c_str(), 1);
    Settings::Load(dir);
    // The values below are still found after this, because the variable is consulted during Load
    // and not at each lookup.
    unsetenv("TESSALY_SETTINGS");
    EXPECT_EQ(Settings::Text("Keys/Storage"), "a");
    EXPECT_EQ(Settings::Text("Keys/Network"), "local");
    EXPECT_EQ(Settings::Int("TimeServer/Port"), 40123);
    EXPECT_THROW(Settings::Text("Keys/Missing"), std::runtime_error);
    // Each member is traced to the last file that set it.
    EXPECT_EQ(Settings::SourceOf("Keys/Storage"), (dir / "settings.json").string());
    EXPECT_EQ(Settings::SourceOf("Keys/Network"), (dir / "settings.local.json").string());
    EXPECT_EQ(Settings::SourceOf("TimeServer/Port"), (dir / "extra.json").string());
    // Asking for a source does not throw, unlike reading the value. A missing member gives an
    // empty string, and so does a path that goes on below a plain string value.
    EXPECT_EQ(Settings::SourceOf("Keys/Missing"), "");
    EXPECT_EQ(Settings::SourceOf("Keys/Storage/Deeper"), "");

    // A layer that exists but does not parse fails the whole load instead of being skipped.
    Write(dir / "settings.local.json", "{ not json");
    EXPECT_THROW(Settings::Load(dir), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, IntegerSettingsOutOfRangeAreRefusedNotWrapped) {
    struct Case {
        const char* value;
        std::optional<int> read;
    };
    // The first row holds values an int can represent, including both limits; the second holds
    // values it cannot. 4294967419 is 2^32 + 123, so cutting it to 32 bits would give a believable
    // port of 123. The lowest int is written as -2147483647 - 1 because the literal 2147483648
    // does not itself fit an int.
    const Case cases[] = {
        {"40123", 40123},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"4294967419", std::nullopt}, {"-2147483649", std::nullopt}, {"18446744073709551615", std::nullopt},
    };
    auto dir = TestSupport::MakeTempDir("settings");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Write(dir / "settings.json", std::string(R"({"TimeServer": {"Port": )") + c.value + "}}");
        // Loading accepts an oversized number; the refusal comes when it is read as an int.
        Settings::Load(dir);
        if (c.read) EXPECT_EQ(Settings::Int("TimeServer/Port"), *c.read);
        else EXPECT_THROW(Settings::Int("TimeServer/Port"), std::runtime_error);
    }
    std::filesystem::remove_all(dir);
}

// Checks the settings the build produces, not a fixture. Only the lengths are compared, so the key
// values can change without touching this test.
TEST_F(ServicesTest, BuildSettingsHoldKeysOfTheRightLengths) {
    Settings::Load(TestSupport::BuildResources());
    EXPECT_EQ(Settings::Text("Keys/Storage").size(), 16u);
    EXPECT_EQ(Settings::Text("Keys/Network").size(), 32u);
    EXPECT_EQ(Settings::Text("Keys/Table").size(), 32u);
    EXPECT_EQ(Settings::Text("Keys/Level").size(), 32u);
}

TEST_F(ServicesTest, AtomicWriteReplacesTheFileWhole) {
    auto file = dataDir / "sub" / "Record.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(Files::ReadText(file).value(), "second");
    // The process id in the temporary name keeps two processes writing the same record from
    // sharing one temporary file.
    const auto tmp = Files::TempPath(file);
    EXPECT_EQ(tmp.filename().string(), "Record.dat." + std::to_string(::getpid()) + ".tmp") << "one per process";
    EXPECT_FALSE(std::filesystem::exists(tmp));
    // Whatever a crash or a hand left at the temporary name does not block the next write.
    ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0);
    // Opening the FIFO for writing would wait for a reader that never comes, so this call returns
    // only if the leftover is removed rather than opened.
    ASSERT_TRUE(Files::WriteAtomic(file, "third"));
    EXPECT_EQ(Files::ReadText(file).value(), "third");
    std::string error;
    // Folders cannot be created under /proc, even by root, so this fails whoever runs the test.
    EXPECT_FALSE(Files::WriteAtomic("/proc/no/such/dir/x.dat", "x", &error));
    EXPECT_FALSE(error.empty());
}

// A synced write is split in two: Start begins it and Finish waits for it and reports the result.
// This lets several files be under way together, with the waits made afterwards.
TEST_F(ServicesTest, WritesStartedTogetherEachLandWholeOnlyWhenFinished) {
    const auto a = dataDir / "A.dat.tmp", b = dataDir / "B.dat.tmp";
    // Something at a name goes first, as with a single synced write.
    ASSERT_EQ(::mkfifo(b.c_str(), 0644), 0);
    std::vector<Files::SyncedWrite> writes(2);
    ASSERT_TRUE(writes[0].Start(a, "alpha"));
    ASSERT_TRUE(writes[1].Start(b, "beta"));
    std::string error;
    EXPECT_TRUE(writes[0].Finish(&error)) << error;
    EXPECT_TRUE(writes[1].Finish(&error)) << error;
    // value_or turns a failed read into a plain mismatch with "?" instead of an exception.
    EXPECT_EQ(Files::ReadRegularFile(a).value_or("?"), "alpha");
    EXPECT_EQ(Files::ReadRegularFile(b).value_or("?"), "beta");
    // Each start is finished once: a second wait, or one without a start, is refused with its reason.
    error.clear();
    EXPECT_FALSE(writes[0].Finish(&error));
    EXPECT_NE(error.find("A.dat.tmp"), std::string::npos) << error;
    error.clear();
    // Finishing without a start still has to fill in a reason, though there is no file name to
    // give.
    Files::SyncedWrite none;
    EXPECT_FALSE(none.Finish(&error));
    EXPECT_FALSE(error.empty());
    // A start that cannot create the file says why and leaves nothing.
    error.clear();
    Files::SyncedWrite missing;
    EXPECT_FALSE(missing.Start(dataDir / "no" / "such" / "x.tmp", "x", &error));
    EXPECT_NE(error.find("open"), std::string::npos) << error;
    EXPECT_FALSE(missing.Finish());
    // A started write abandoned without its wait keeps its bytes and closes its file.
    {
        // The inner scope destroys the object without a Finish, so the read below sees what the
        // destructor leaves behind.
        Files::SyncedWrite left;
        ASSERT_TRUE(left.Start(dataDir / "C.dat.tmp", "gamma"));
    }
    EXPECT_EQ(Files::ReadRegularFile(dataDir / "C.dat.tmp").value_or("?"), "gamma");
}

TEST_F(ServicesTest, RegularFileReadsNeverBlockOnWhatElseStandsThere) {
    Write(dataDir / "file", "bytes\0kept");
    std::filesystem::create_directory(dataDir / "dir");
    ASSERT_EQ(::mkfifo((dataDir / "fifo").c_str(), 0644), 0);
    struct Case {
        const char* name;
        bool reads;
        const char* says;
    };
    // Each entry gives a name, whether it can be read, and the text expected in the error
    // otherwise. The FIFO has no writer, so a blocking open for reading would hang the test here.
    for (const Case& c : {Case{"file", true, ""}, Case{"dir", false, "is a directory"},
                          Case{"fifo", false, "is not a regular file"}, Case{"missing", false, "No such file"}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto content = Files::ReadRegularFile(dataDir / c.name, &error);
        EXPECT_EQ(content.has_value(), c.reads);
        if (c.reads) EXPECT_EQ(*content, Files::ReadText(dataDir / c.name).value());
        else EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(ServicesTest, ReportedErrorsGoToTheLogFileWithTheirTime) {
    auto file = dataDir / "errors.log";
    // One byte more than 2^20, the smallest size this test treats as full. The move happens when
    // the log file is set, not when an error is reported.
    Write(file, std::string((1u << 20) + 1, 'x'));
    Debug::SetErrorLogFile(file);
    EXPECT_EQ(std::filesystem::file_size(dataDir / "errors.log.old"), (1u << 20) + 1) << "a full log is moved aside";
    Debug::SetEnabled(false);
    Debug::ReportError("first problem");
    Debug::ReportError("second problem");
    Debug::SetEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "first problem")) << "reported also with the debug log off";
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Exactly two lines also shows that the new log starts empty, with nothing carried over from
    // the full one.
    ASSERT_EQ(lines.size(), 2u);
    // "2026-03-02T10:00:00Z first problem"
    EXPECT_EQ(lines[0].size(), 21u + std::string("first problem").size()) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("Z first problem")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("Z second problem")) << lines[1];

    // A FIFO in the log's place neither blocks nor stops the report.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    Debug::ReportError("third problem");
    // This looks at the captured log, not the file, since nothing can be read back from the FIFO.
    EXPECT_TRUE(log.Contains("third problem"));
}

TEST_F(ServicesTest, ResourcesLoadByPathWithAnyExtensionAndStayInsideTheirFolder) {
    auto dir = TestSupport::MakeTempDir("res");
    Application::SetResourcesPath(dir);
    Write(dir / "Table" / "0" / "Item.txt", "row");
    Write(dir / "secret.txt", "outside");
    // The caller leaves out the extension, and Item.txt is found by its path without it.
    auto asset = Resources::LoadText("Table/0/Item");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text, "row");
    EXPECT_EQ(Resources::LoadText("Table/0/Missing"), nullptr);
    // Paths that climb out with ".." and absolute paths give null, the same answer as for a
    // missing resource.
    EXPECT_EQ(Resources::LoadText("Table/../../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::LoadText("/etc/passwd"), nullptr);

    // Read off the main thread, handed over at the next frame at the latest.
    auto t = Resources::LoadTextAsync("Table/0/Item");
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    // A missing resource needs no worker, so its task is already complete on return. It completes
    // with null and does not fail.
    auto missing = Resources::LoadTextAsync("Table/0/Missing");
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(t.Result()->text, "row");
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, DataFolderFollowsTheEnvironment) {
    setenv("TESSALY_DATA_DIR", "/tmp/tessaly-env-dir", 1);
    // The application's own variable is taken as the complete folder, whereas XDG_DATA_HOME below
    // is a parent to which the folder name is added.
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/tessaly-env-dir");
    unsetenv("TESSALY_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/xdg/tessaly");
    unsetenv("XDG_DATA_HOME");
}

// The engine names no product: the environment names and the data folder come from the identity.
TEST_F(ServicesTest, TheIdentityNamesTheEnvironmentAndTheDataFolder) {
    struct Case {
        const char* label;
        AppIdentity identity;
        std::filesystem::path dataDir, resources;
        int port;
    };
    auto dir = TestSupport::MakeTempDir("identity");
    Write(dir / "settings.json", R"({"TimeServer": {"Port": 123}})");
    Write(dir / "demo.json", R"({"TimeServer": {"Port": 40123}})");
    Write(dir / "other.json", R"({"TimeServer": {"Port": 7}})");
    setenv("DEMO_DATA_DIR", "/tmp/demo-env-dir", 1);
    setenv("DEMO_RESOURCES", "/tmp/demo-resources", 1);
    setenv("DEMO_SETTINGS", (dir / "demo.json").c_str(), 1);
    // Set as a decoy: neither identity below has this prefix, so a port of 7 would mean that a
    // fixed name was read.
    setenv("TESSALY_SETTINGS", (dir / "other.json").c_str(), 1);
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    // With prefix "DEMO" the variables win over the defaults. With an empty prefix, the data
    // folder falls back to XDG_DATA_HOME, resources to a folder under the working directory, and
    // the port to the 123 in settings.json.
    const Case cases[] = {
        {"prefixed", {.name = "demo", .envPrefix = "DEMO", .folderName = "demo-folder", .caSetting = ""},
         "/tmp/demo-env-dir", "/tmp/demo-resources", 40123},
        {"no prefix reads no variable", {.name = "tool", .envPrefix = "", .folderName = "tool", .caSetting = ""},
         "/tmp/xdg/tool", std::filesystem::current_path() / "resources", 123},
    };
    // Kept so that the path can be put back at the end, since the loop overwrites it.
    const auto resources = Application::resourcesPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Application::SetIdentity(c.identity);
        EXPECT_EQ(Application::DefaultPersistentDataPath(), c.dataDir);
        // An empty path asks for the default to be worked out again. It has to follow SetIdentity,
        // because the default depends on the prefix.
        Application::SetResourcesPath({});
        EXPECT_EQ(Application::resourcesPath(), c.resources);
        Settings::Load(dir);
        EXPECT_EQ(Settings::Int("TimeServer/Port"), c.port);
    }
    unsetenv("DEMO_DATA_DIR");
    // The name and folder name differ here, which shows that the path is built from the folder
    // name.
    Application::SetIdentity({.name = "demo", .envPrefix = "DEMO", .folderName = "demo-folder", .caSetting = ""});
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/xdg/demo-folder");
    for (const char* v : {"DEMO_RESOURCES", "DEMO_SETTINGS", "TESSALY_SETTINGS", "XDG_DATA_HOME"}) unsetenv(v);
    Application::SetResourcesPath(resources);
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, FakeDeviceClockAndUptime) {
    DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'000'000)));
    DeviceClock::AdvanceFake(std::chrono::seconds(5));
    // 1,000,000 s + 5 s = 1,000,005 s, or 1,000,005,000 ms. The fake time moves only when told to,
    // so the comparison can be exact.
    EXPECT_EQ(DeviceClock::UnixMilliseconds(), 1'000'005'000);
    DeviceClock::SetFakeUptime(100.0);
    DeviceClock::AdvanceFakeUptime(2.5);
    EXPECT_DOUBLE_EQ(DeviceClock::UptimeSeconds(), 102.5);
    // An empty optional stands for an uptime that cannot be read, which is reported as -1.
    DeviceClock::SetFakeUptime(std::nullopt);
    EXPECT_DOUBLE_EQ(DeviceClock::UptimeSeconds(), -1.0);
}

struct Counted : Singleton<Counted> {
    int value = 0;
};

TEST_F(ServicesTest, SingletonsStartCleanAfterAReset) {
    Counted::Instance().value = 5;
    Singletons::ResetAll();
    // HasInstance must be asked before Instance(), because Instance() creates the object again
    // when there is none.
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(Counted::Instance().value, 0);
}

TEST_F(ServicesTest, LogCaptureSeesLinesEvenWhenLoggingIsOff) {
    Debug::SetEnabled(false);
    Debug::LogWarning("careful");
    Debug::SetEnabled(true);
    // The switch silences the log output, not the capture, so tests can check messages in either
    // state.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "careful"));
}

} // namespace
