#include <fstream>
#include <optional>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ServicesTest : public TestSupport::EngineTest {};

void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

TEST_F(ServicesTest, SettingsOverlayMemberByMember) {
    auto dir = TestSupport::MakeTempDir("settings");
    Write(dir / "settings.json", R"({"Keys": {"Storage": "a", "Network": "b"}, "TimeServer": {"Port": 123}})");
    Write(dir / "settings.local.json", R"({"Keys": {"Network": "local"}})");
    Write(dir / "extra.json", R"({"TimeServer": {"Port": 40123}})");
    setenv("TESSALY_SETTINGS", (dir / "extra.json").c_str(), 1);
    Settings::Load(dir);
    unsetenv("TESSALY_SETTINGS");
    EXPECT_EQ(Settings::Text("Keys/Storage"), "a");
    EXPECT_EQ(Settings::Text("Keys/Network"), "local");
    EXPECT_EQ(Settings::Int("TimeServer/Port"), 40123);
    EXPECT_THROW(Settings::Text("Keys/Missing"), std::runtime_error);

    Write(dir / "settings.local.json", "{ not json");
    EXPECT_THROW(Settings::Load(dir), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, IntegerSettingsOutOfRangeAreRefusedNotWrapped) {
    struct Case {
        const char* value;
        std::optional<int> read;
    };
    const Case cases[] = {
        {"40123", 40123},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"4294967419", std::nullopt}, {"-2147483649", std::nullopt}, {"18446744073709551615", std::nullopt},
    };
    auto dir = TestSupport::MakeTempDir("settings");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Write(dir / "settings.json", std::string(R"({"TimeServer": {"Port": )") + c.value + "}}");
        Settings::Load(dir);
        if (c.read) EXPECT_EQ(Settings::Int("TimeServer/Port"), *c.read);
        else EXPECT_THROW(Settings::Int("TimeServer/Port"), std::runtime_error);
    }
    std::filesystem::remove_all(dir);
}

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
    EXPECT_FALSE(std::filesystem::exists(dataDir / "sub" / "Record.dat.tmp"));
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic("/proc/no/such/dir/x.dat", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ServicesTest, ResourcesLoadByPathWithAnyExtensionAndStayInsideTheirFolder) {
    auto dir = TestSupport::MakeTempDir("res");
    Application::SetResourcesPath(dir);
    Write(dir / "Table" / "0" / "Item.txt", "row");
    Write(dir / "secret.txt", "outside");
    auto asset = Resources::LoadText("Table/0/Item");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text, "row");
    EXPECT_EQ(Resources::LoadText("Table/0/Missing"), nullptr);
    EXPECT_EQ(Resources::LoadText("Table/../../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::LoadText("/etc/passwd"), nullptr);

    auto t = Resources::LoadTextAsync("Table/0/Item");
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result()->text, "row");
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, DataFolderFollowsTheEnvironment) {
    setenv("TESSALY_DATA_DIR", "/tmp/tessaly-env-dir", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/tessaly-env-dir");
    unsetenv("TESSALY_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/xdg/tessaly");
    unsetenv("XDG_DATA_HOME");
}

TEST_F(ServicesTest, FakeDeviceClockAndUptime) {
    DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'000'000)));
    DeviceClock::AdvanceFake(std::chrono::seconds(5));
    EXPECT_EQ(DeviceClock::UnixMilliseconds(), 1'000'005'000);
    DeviceClock::SetFakeUptime(100.0);
    DeviceClock::AdvanceFakeUptime(2.5);
    EXPECT_DOUBLE_EQ(DeviceClock::UptimeSeconds(), 102.5);
    DeviceClock::SetFakeUptime(std::nullopt);
    EXPECT_DOUBLE_EQ(DeviceClock::UptimeSeconds(), -1.0);
}

struct Counted : Singleton<Counted> {
    int value = 0;
};

TEST_F(ServicesTest, SingletonsStartCleanAfterAReset) {
    Counted::Instance().value = 5;
    Singletons::ResetAll();
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(Counted::Instance().value, 0);
}

TEST_F(ServicesTest, LogCaptureSeesLinesEvenWhenLoggingIsOff) {
    Debug::SetEnabled(false);
    Debug::LogWarning("careful");
    Debug::SetEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "careful"));
}

} // namespace
