// Util: store provider, ids, reachability, the country lookup and the property filter.
#include "core/util/Util.h"

#include <algorithm>
#include <cctype>

#include "core/net/Country.h"
#include "core/time/DateTime.h"
#include "engine/Application.h"
#include "engine/Http.h"
#include "engine/Random.h"
#include "engine/Settings.h"

namespace {
// Answers questions about the build and device, makes ids, and looks up the player's country. The
// id makers share one random string source: GetUniqueId falls back to GenUniqueId, and GenUUID
// overlays random characters on the device identifier. None of them stores its result, so a caller
// that needs a lasting id must save it. The country lookup is a coroutine that turns each failure
// it checks for into a logged error and an absent result.
constexpr std::string_view kRandomChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kZeroId = "00000000-0000-0000-0000-000000000000";
constexpr size_t kMaxCountryReplyBytes = 64 * 1024;

const std::string& DeviceId() { return Engine::SystemInfo::Current().deviceUniqueIdentifier; }

// The any_cast matches the exact held type, so an optional of a type not listed here counts as
// present. Empty strings, 0 and false held as plain values are present too.
bool IsAbsent(const std::any& v) {
    if (!v.has_value() || v.type() == typeid(std::nullptr_t)) return true;
    if (const auto* t = std::any_cast<Orvane::DateTime>(&v)) return *t == Orvane::DateTime::MinValue();
    if (const auto* o = std::any_cast<std::optional<Orvane::DateTime>>(&v)) return !*o || **o == Orvane::DateTime::MinValue();
    if (const auto* o = std::any_cast<std::optional<std::string>>(&v)) return !o->has_value();
    if (const auto* o = std::any_cast<std::optional<int>>(&v)) return !o->has_value();
    if (const auto* o = std::any_cast<std::optional<int64_t>>(&v)) return !o->has_value();
    if (const auto* o = std::any_cast<std::optional<double>>(&v)) return !o->has_value();
    if (const auto* o = std::any_cast<std::optional<float>>(&v)) return !o->has_value();
    if (const auto* o = std::any_cast<std::optional<bool>>(&v)) return !o->has_value();
    return false;
}

bool IsCountryCode(const std::string& code) {
    // "US" and "USA" pass, while "U1" and an empty text fail. The unsigned char parameter matters
    // because isalpha is undefined for negative char values.
    return code.size() >= 2 && code.size() <= 3 &&
           std::all_of(code.begin(), code.end(), [](unsigned char ch) { return std::isalpha(ch) != 0; });
}
} // namespace

IapProvider Util::GetIapProvider() {
    const auto& info = Engine::SystemInfo::Current();
    switch (info.platform) {
        case Engine::RuntimePlatform::Android:
            if (info.androidStore == "GP") return IapProvider::GP;
            if (info.androidStore == "Amazon") return IapProvider::Amazon;
            // An Android build with any other store name ends up here too.
            return IapProvider::Apple;
        case Engine::RuntimePlatform::OSXEditor:
        case Engine::RuntimePlatform::WindowsEditor:
            return EditorIapProvider;
        default:
            return IapProvider::Apple;
    }
}

std::string Util::GetUniqueId() {
    // A device without an identifier would otherwise hand every player the same empty id.
    const std::string& id = DeviceId();
    if (id.empty() || id == kZeroId) return GenUniqueId();
    return id;
}

std::string Util::GenUniqueId() {
    std::string s = GenRandomStr(24, 24);
    // GenRandomStr yields capitals and digits, and lowering them gives the [a-z0-9] alphabet.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

std::string Util::GenRandomStr(int minCharAmount, int maxCharAmount) {
    // Equal bounds skip the draw because the range's upper end is exclusive: (5, 8) gives 5 to 7
    // characters.
    int length = minCharAmount == maxCharAmount ? minCharAmount : Engine::Random::Range(minCharAmount, maxCharAmount);
    std::string s;
    // A negative length would become a huge size_t, so it is clamped to 0. The loop then adds
    // nothing and the result is empty.
    s.reserve(static_cast<size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        s += kRandomChars[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(kRandomChars.size())))];
    return s;
}

std::string Util::GenUUID() {
    std::string r = GenRandomStr(24, 24);
    const std::string& d = DeviceId();
    std::string id(24, ' ');
    for (size_t i = 0; i < 24; ++i) {
        bool random = Engine::Random::Range(0, 2) == 1;
        // Each position takes the device's character on about half of the draws. A dash or a
        // position past the identifier's end takes the random one, so the result has 24 characters
        // without dashes even for an empty identifier. For a device id "ab-1", position 2 and
        // positions 4 to 23 are random.
        id[i] = (random || i >= d.size() || d[i] == '-') ? r[i] : d[i];
    }
    return id;
}

Util::ObjectMap Util::FilterOutNullValue(const ObjectMap& dict) {
    ObjectMap out;
    for (const auto& entry : dict)
        if (!IsAbsent(entry.second)) out.push_back(entry);
    return out;
}

bool Util::IsInternetReachable() {
    auto r = Engine::Application::internetReachability();
    return r == Engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           r == Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

Engine::Task<std::optional<std::string>> Util::GetCountryCode() {
    std::string url;
    try {
        url = Engine::Settings::Text("CountryLookupUrl");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GetCountryCode Network Error: ") + e.what());
        co_return std::nullopt;
    }
    // The check runs before anything is sent, so a plain HTTP address never gets a request. It is
    // case-sensitive.
    if (!url.starts_with("https://")) {
        Engine::Debug::LogError("GetCountryCode Network Error: the lookup address is not an HTTPS address");
        co_return std::nullopt;
    }
    Engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = CountryLookupTimeoutSeconds;
    // The reply is a small JSON object, so the cap keeps an oversized body from filling memory.
    request.maxBodyBytes = kMaxCountryReplyBytes;
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    if (!response.ok()) {
        Engine::Debug::LogError("GetCountryCode Network Error: " + response.error);
        co_return std::nullopt;
    }
    // A broken reply must not end the caller's flow: the lookup is simply asked again on a later start.
    Country country;
    // One handler covers both malformed JSON and valid JSON that does not convert to a Country.
    try {
        country = nlohmann::json::parse(response.body).get<Country>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GetCountryCode Parse Error: ") + e.what());
        co_return std::nullopt;
    }
    // A reply can parse well and still carry an empty or odd code, which must not reach the caller
    // as a country.
    if (!IsCountryCode(country.countryCode)) {
        Engine::Debug::LogError("GetCountryCode Error: the reply holds no country code");
        co_return std::nullopt;
    }
    co_return country.countryCode;
}
