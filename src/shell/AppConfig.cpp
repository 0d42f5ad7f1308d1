// AppConfig: settings reads, key checks and the once-built ad configurations.
#include "shell/AppConfig.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "shell/RemoteConfigParam.h"

namespace {

// Reads settings by path and hands them out as texts, checked keys and ad configurations. Texts
// and keys are looked up on each call, while the AdMob and IS configurations are built once and
// kept in two singleton groups. The IS group copies its app ids from the AdMob group, so building
// it needs that group first. Keys and lists that fail their checks throw std::runtime_error with
// the setting's path.
std::string Text(std::string_view path) { return Engine::Settings::Text(path); }

// Accepts exactly length bytes from 0x20 to 0x7e, so a space passes, but a tab or a line end does
// not. An empty text passes the character test and is caught by its size. The error names the path
// and leaves the key's value out.
std::string Key(std::string_view path, size_t length) {
    std::string key = Text(path);
    bool printable = std::all_of(key.begin(), key.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
    if (key.size() != length || !printable)
        throw std::runtime_error("Setting " + std::string(path) + " must be " + std::to_string(length) +
                                 " printable ASCII characters");
    return key;
}

// The path becomes a JSON pointer, so each slash steps into a nested object:
// "AdMob/GP/TestDevices" is read as "/AdMob/GP/TestDevices". An empty array is accepted; a single
// entry that is not a text rejects the whole list.
std::vector<std::string> Texts(const std::string& path) {
    const auto& settings = Engine::Settings::Get();
    nlohmann::json::json_pointer pointer("/" + path);
    if (!settings.contains(pointer)) throw std::runtime_error("Missing setting: " + path);
    const auto& list = settings.at(pointer);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const auto& v) { return v.is_string(); }))
        throw std::runtime_error("Setting is not a list of texts: " + path);
    return list.get<std::vector<std::string>>();
}

// The store name goes into both the settings paths and the remote key: "GP" reads "AdMob/GP/AppId"
// and "AdMobGPBannerUnitIds".
Orvane::Ad::AdMobConfig MakeAdMob(const std::string& store) {
    Orvane::Ad::AdMobConfig c;
    c.TestDevices = Texts("AdMob/" + store + "/TestDevices");
    c.AppId = Text("AdMob/" + store + "/AppId");
    // The settings list is the fallback, but as an argument it is evaluated before the call, so it
    // must exist even when a remote value does.
    c.BannerUnitIds = RemoteConfigParam::Get<std::vector<std::string>>("AdMob" + store + "BannerUnitIds",
                                                                       Texts("AdMob/" + store + "/BannerUnitIds"));
    return c;
}

// All three stores are built together, so a missing list for one throws for the others too. Banner
// ids are fetched at that moment; a remote value arriving later does not change them.
struct AdMobGroup : Engine::Singleton<AdMobGroup> {
    Orvane::Ad::AdMobConfig apple = MakeAdMob("Apple");
    Orvane::Ad::AdMobConfig gp = MakeAdMob("GP");
    Orvane::Ad::AdMobConfig amazon = MakeAdMob("Amazon");
};

// AppKey differs by store, while the AppLovin key is one setting shared by all three.
Orvane::Ad::ISConfig MakeIS(const std::string& store, const Orvane::Ad::AdMobConfig& adMob) {
    Orvane::Ad::ISConfig c;
    c.AppKey = Text("IS/" + store + "/AppKey");
    c.AdMobAppId = adMob.AppId;
    c.AppLovinSdkKey = Text("IS/AppLovinSdkKey");
    return c;
}

struct ISGroup : Engine::Singleton<ISGroup> {
    Orvane::Ad::ISConfig apple = MakeIS("Apple", AdMobGroup::Instance().apple);
    Orvane::Ad::ISConfig gp = MakeIS("GP", AdMobGroup::Instance().gp);
    Orvane::Ad::ISConfig amazon = MakeIS("Amazon", AdMobGroup::Instance().amazon);
};

} // namespace

std::string AppConfig::PrivacyUrl() { return Text("PrivacyUrl"); }

::VersionConfig AppConfig::VersionConfig() { return RemoteConfigParam::Get("VersionConfig", ::VersionConfig{}); }

std::string AppConfig::ServerUrl::Product() { return Text("ServerUrl/Product"); }
std::string AppConfig::ServerUrl::Test() { return Text("ServerUrl/Test"); }
std::string AppConfig::ServerUrl::FixedLevelProduct() { return Text("ServerUrl/FixedLevelProduct"); }
std::string AppConfig::ServerUrl::FixedLevelTest() { return Text("ServerUrl/FixedLevelTest"); }

// The length is checked each time a key is asked for, so a wrong setting shows up at its first
// use: Storage needs 16 characters, the other three 32.
std::string AppConfig::Keys::Storage() { return Key("Keys/Storage", 16); }
std::string AppConfig::Keys::Network() { return Key("Keys/Network", 32); }
std::string AppConfig::Keys::Level() { return Key("Keys/Level", 32); }
std::string AppConfig::Keys::Store() { return Key("Keys/Store", 32); }

std::string AppConfig::ContactInfo::Email() { return Text("ContactInfo/Email"); }

std::string AppConfig::PackageName::AppleAppId() { return Text("PackageName/AppleAppId"); }
std::string AppConfig::PackageName::Apple() { return Text("PackageName/Apple"); }
std::string AppConfig::PackageName::GP() { return Text("PackageName/GP"); }
std::string AppConfig::PackageName::Amazon() { return Text("PackageName/Amazon"); }

std::string AppConfig::FBAppId::Apple() { return Text("FBAppId/Apple"); }
std::string AppConfig::FBAppId::GP() { return Text("FBAppId/GP"); }
std::string AppConfig::FBAppId::Amazon() { return Text("FBAppId/Amazon"); }

const Orvane::Ad::AdMobConfig& AppConfig::AdMob::Apple() { return AdMobGroup::Instance().apple; }
const Orvane::Ad::AdMobConfig& AppConfig::AdMob::GP() { return AdMobGroup::Instance().gp; }
const Orvane::Ad::AdMobConfig& AppConfig::AdMob::Amazon() { return AdMobGroup::Instance().amazon; }

// Unlike the AdMob getters these return a mutable reference; a change made by one caller is seen
// by all later ones.
Orvane::Ad::ISConfig& AppConfig::IS::Apple() { return ISGroup::Instance().apple; }
Orvane::Ad::ISConfig& AppConfig::IS::GP() { return ISGroup::Instance().gp; }
Orvane::Ad::ISConfig& AppConfig::IS::Amazon() { return ISGroup::Instance().amazon; }

// This section is optional: when it is absent the parser gets a null JSON value, where Texts would
// throw.
Platform::LocalAdScript AppConfig::Ads::Local() {
    const auto& settings = Engine::Settings::Get();
    nlohmann::json::json_pointer pointer("/Ads/Local");
    return Platform::ParseLocalAdScript(settings.contains(pointer) ? settings.at(pointer) : nlohmann::json());
}
