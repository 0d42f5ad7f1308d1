// Tests of the build configuration and of keeping settings out of the source.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "shell/AppConfig.h"
#include "shell/RemoteConfigClient.h"
#include "support/EngineTest.h"
#include "support/RemoteConfigFetch.h"

namespace {

// Each test starts with a newly installed remote config service and no fetch made by the fixture,
// so a test that needs remote values calls Fetch itself.
class AppConfigTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = TestSupport::InstallRemoteConfig();
    }
    // The values go into the service first because the fetch that follows is what brings them to
    // the client. A test can call this several times to play successive fetches.
    void Fetch(nlohmann::json values) {
        service->SetValues(std::move(values));
        TestSupport::FetchRemoteConfig(service);
    }
    // Null until SetUp has run; the fixture keeps a plain pointer and never deletes it.
    Platform::LocalRemoteConfigService* service = nullptr;
};

TEST_F(AppConfigTest, ValuesComeFromTheBuildSettings) {
    Engine::Settings::Overlay(nlohmann::json::parse(R"({
        "ServerUrl": {"Product": "https://p.example:7950", "Test": "https://t.example:7951",
                      "FixedLevelProduct": "https://l.example/Quenmarch/levelData",
                      "FixedLevelTest": "https://lt.example/Quenmarch/levelData"},
        "PrivacyUrl": "https://x.example/privacy", "ContactInfo": {"Email": "help@x.example"},
        "PackageName": {"AppleAppId": "42", "Apple": "a.b", "GP": "g.p", "Amazon": "a.z"},
        "FBAppId": {"Apple": "1", "GP": "1", "Amazon": "2"},
        "Keys": {"Storage": "0123456789abcdef", "Network": "0123456789abcdef0123456789abcdef",
                 "Level": "fedcba9876543210fedcba9876543210"}
    })"));
    EXPECT_EQ(AppConfig::ServerUrl::Product(), "https://p.example:7950");
    EXPECT_EQ(AppConfig::ServerUrl::Test(), "https://t.example:7951");
    EXPECT_EQ(AppConfig::ServerUrl::FixedLevelProduct(), "https://l.example/Quenmarch/levelData");
    EXPECT_EQ(AppConfig::ServerUrl::FixedLevelTest(), "https://lt.example/Quenmarch/levelData");
    EXPECT_EQ(AppConfig::PrivacyUrl(), "https://x.example/privacy");
    EXPECT_EQ(AppConfig::ContactInfo::Email(), "help@x.example");
    // Subject, Version and BundleVersion are not in the overlay above: they are constants of the
    // build, so a change to them has to be repeated here.
    EXPECT_EQ(AppConfig::ContactInfo::Subject, "Tessaly");
    EXPECT_EQ(AppConfig::PackageName::AppleAppId(), "42");
    EXPECT_EQ(AppConfig::PackageName::GP(), "g.p");
    EXPECT_EQ(AppConfig::PackageName::Amazon(), "a.z");
    EXPECT_EQ(AppConfig::FBAppId::Amazon(), "2");
    EXPECT_EQ(AppConfig::Keys::Storage(), "0123456789abcdef");
    EXPECT_EQ(AppConfig::Keys::Network(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(AppConfig::Keys::Level(), "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(AppConfig::Version, 5);
    EXPECT_EQ(AppConfig::BundleVersion, "0.2.0");
}

// Each bad key breaks the form in its own way: 5 characters, 17 characters, and 16 characters of
// which the last is a control character. The third shows that the right length alone is not
// enough.
TEST_F(AppConfigTest, AKeyOfTheWrongFormIsRefused) {
    for (const char* bad : {"short", "0123456789abcdefX", "0123456789abcde\x01"}) {
        // The overlay stands outside the try block: a malformed key may be stored, and it is
        // reading the key that has to throw.
        Engine::Settings::Overlay({{"Keys", {{"Storage", bad}}}});
        try {
            (void)AppConfig::Keys::Storage();
            // This failure is not fatal, so the remaining bad keys are still tried.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Setting Keys/Storage must be 16 printable ASCII characters");
        }
    }
}

// The fetch must come before the first read of an ad config, since its lists are fixed from then
// on.
TEST_F(AppConfigTest, AdConfigsAreBuiltOnceFromSettingsAndTheFetchOfThatMoment) {
    // A remote list may arrive as a JSON array or as a string holding JSON text; both forms are
    // used here. Apple gets no remote entry, so its list comes from the settings.
    Fetch({{"AdMobGPBannerUnitIds", nlohmann::json::array()}, {"AdMobAmazonBannerUnitIds", R"(["remote-1"])"}});
    const auto& apple = AppConfig::AdMob::Apple();
    EXPECT_EQ(apple.TestDevices.size(), 5u);
    EXPECT_EQ(AppConfig::AdMob::GP().TestDevices.size(), 4u);
    EXPECT_EQ(AppConfig::AdMob::Amazon().TestDevices.size(), 2u);
    EXPECT_EQ(apple.BannerUnitIds, Engine::Settings::Get()["AdMob"]["Apple"]["BannerUnitIds"].get<std::vector<std::string>>());
    EXPECT_EQ(apple.BannerUnitIds.size(), 5u);
    EXPECT_TRUE(AppConfig::AdMob::GP().BannerUnitIds.empty()) << "an empty remote list leaves no banner units";
    EXPECT_EQ(AppConfig::AdMob::Amazon().BannerUnitIds, std::vector<std::string>{"remote-1"});
    EXPECT_TRUE(apple.InterstitialUnitIds.empty());
    EXPECT_TRUE(apple.RewardedUnitIds.empty());
    EXPECT_EQ(apple.AppId, Engine::Settings::Text("AdMob/Apple/AppId"));

    // The AdMob app id is shared with the AdMob config of the same store, while the AppLovin key
    // sits directly under IS, with no store in its path.
    auto& is = AppConfig::IS::GP();
    EXPECT_EQ(is.AppKey, Engine::Settings::Text("IS/GP/AppKey"));
    EXPECT_EQ(is.AdMobAppId, AppConfig::AdMob::GP().AppId);
    EXPECT_EQ(is.AppLovinSdkKey, Engine::Settings::Text("IS/AppLovinSdkKey"));
    EXPECT_EQ(AppConfig::IS::Amazon().AdMobAppId, AppConfig::AdMob::Amazon().AppId);

    // GP was built with an empty list, so it must stay empty and not become "later".
    Fetch({{"AdMobGPBannerUnitIds", R"(["later"])"}});
    EXPECT_TRUE(AppConfig::AdMob::GP().BannerUnitIds.empty()) << "a later fetch does not change them";
}

TEST_F(AppConfigTest, VersionConfigIsZeroUntilARemoteRecordArrives) {
    auto zero = AppConfig::VersionConfig();
    EXPECT_EQ(zero.GPForceVersion, 0);
    EXPECT_EQ(zero.AppleSuggestVersion, 0);

    // Unlike the ad configs, the version record is read afresh after each fetch. Fields the record
    // leaves out, such as AppleForceVersion, stay 0.
    Fetch({{"VersionConfig", R"({"GPSuggestVersion":6,"GPForceVersion":5,"AmazonForceVersion":7})"}});
    auto v = AppConfig::VersionConfig();
    EXPECT_EQ(v.GPSuggestVersion, 6);
    EXPECT_EQ(v.GPForceVersion, 5);
    EXPECT_EQ(v.AmazonForceVersion, 7);
    EXPECT_EQ(v.AppleForceVersion, 0);

    // The 6 from the previous good record is not kept: text that can't be parsed gives 0 again and
    // logs an error.
    Fetch({{"VersionConfig", "not json"}});
    EXPECT_EQ(AppConfig::VersionConfig().GPSuggestVersion, 0) << "a broken remote record gives the default";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RemoteConfigParam Get VersionConfig Fail: "));
}

// Every key, address and id of the build settings lives there only.
TEST(BuildSettings, NoSettingValueIsWrittenInSource) {
    auto root = TestSupport::SourceDir();
    std::ifstream in(root / "config" / "settings.json");
    ASSERT_TRUE(in) << "settings.json not found under " << root;
    auto settings = nlohmann::json::parse(in);
    std::vector<std::string> values;
    // A std::function, because the lambda has to call itself by name. It walks objects and arrays
    // to any depth and gathers string values, not key names. Strings under 8 bytes are left out,
    // since something like "42" would turn up in unrelated code.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
        if (j.is_object() || j.is_array())
            for (const auto& v : j) collect(v);
        else if (j.is_string() && j.get<std::string>().size() >= 8)
            values.push_back(j.get<std::string>());
    };
    collect(settings);
    // Without this check, a settings file with few or no strings would let the search below pass
    // while proving nothing.
    ASSERT_GT(values.size(), 20u);
    // Only src is searched, so the sample values written in these tests don't count.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream f(entry.path());
        std::stringstream text;
        text << f.rdbuf();
        for (const auto& v : values)
            EXPECT_EQ(text.str().find(v), std::string::npos) << v << " written in " << entry.path();
    }
}

// The promotion server answers on port 8001 of its host, its artwork under "/crosspromotion/blockad".
TEST(BuildSettings, ThePromotionAddressesHaveTheServersPortAndPath) {
    // The file is read directly, so overlays made by other tests have no effect here.
    std::ifstream in(TestSupport::SourceDir() / "config" / "settings.json");
    ASSERT_TRUE(in);
    const auto urls = nlohmann::json::parse(in).at("ServerUrl");
    for (const char* api : {"CrossPromotion", "CrossPromotionTest"}) {
        const std::string url = urls.at(api).get<std::string>();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << api;
        // The port has to be the very end: even a trailing slash fails.
        EXPECT_TRUE(url.ends_with(":8001")) << api << ": " << url;
    }
    const std::string art = urls.at("CrossPromotionResource").get<std::string>();
    EXPECT_EQ(art.rfind("https://", 0), 0u);
    EXPECT_TRUE(art.ends_with("/crosspromotion/blockad")) << art;
}

} // namespace
