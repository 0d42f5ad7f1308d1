// RemoteConfigParam: the typed reads behind the usable-fetch rule.
#include "shell/RemoteConfigParam.h"

#include <optional>
#include <set>
#include <sstream>

#include "engine/Singleton.h"
#include "shell/RemoteConfigClient.h"

namespace {
// Answers typed reads from the service's current configuration, or with the caller's default. Each
// read passes HasRemote first; numbers then go through InRange, which checks them against the
// caller's bounds. Values that InRange or GetBool turns down are reported through Refused, while
// strings are returned unchecked.
const Platform::RuntimeConfig& Config() { return Platform::RemoteConfigService::Instance().appConfig(); }
} // namespace

bool RemoteConfigParam::HasRemote(std::string_view key) {
    return RemoteConfigClient::IsFetchValueOK() && Config().HasKey(key);
}

namespace {

// Logged once per key and value, not at every read of a getter.
void Refused(std::string_view key, const std::string& why, const std::string& fallback) {
    static std::set<std::string> told;
    // The static initialiser runs once, at the first refusal, and registers a callback that
    // empties the set.
    static bool registered = (Engine::Singletons::Register([] { told.clear(); }), true);
    (void)registered;
    std::string value = Config().Describe(key);
    // A repeated key and value pair stops here; a key whose bad value changes from 7 to 9 is
    // logged once for each.
    if (!told.insert(std::string(key) + "=" + value).second) return;
    Engine::Debug::LogWarning("RemoteConfigParam " + std::string(key) + ": the remote value " + value + " " + why +
                              "; the default " + fallback + " is used");
}

template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <class T, class Found>
T InRange(std::string_view key, T defaultValue, T lo, T hi, std::optional<Found> found) {
    if (!found) {
        Refused(key, "is not a finite number", Text(defaultValue));
        return defaultValue;
    }
    // Compared in the wider type before narrowing: 4294967301 would become 5 as a 32-bit int and
    // slip into 0..10. The negated test also refuses NaN, which fails both comparisons.
    if (!(*found >= static_cast<Found>(lo) && *found <= static_cast<Found>(hi))) {
        Refused(key, "is outside " + Text(lo) + ".." + Text(hi), Text(defaultValue));
        return defaultValue;
    }
    return static_cast<T>(*found);
}

} // namespace

int RemoteConfigParam::GetInt(std::string_view key, int defaultValue, int lo, int hi) {
    if (!HasRemote(key)) return defaultValue;
    return InRange<int, int64_t>(key, defaultValue, lo, hi, Config().FindLong(key));
}

float RemoteConfigParam::GetFloat(std::string_view key, float defaultValue, float lo, float hi) {
    if (!HasRemote(key)) return defaultValue;
    return InRange<float, double>(key, defaultValue, lo, hi, Config().FindDouble(key));
}

int64_t RemoteConfigParam::GetLong(std::string_view key, int64_t defaultValue, int64_t lo, int64_t hi) {
    if (!HasRemote(key)) return defaultValue;
    return InRange<int64_t, int64_t>(key, defaultValue, lo, hi, Config().FindLong(key));
}

bool RemoteConfigParam::GetBool(std::string_view key, bool defaultValue) {
    if (!HasRemote(key)) return defaultValue;
    // Tests whether a value was found, not its truth, so a remote false is returned as false.
    if (auto value = Config().FindBool(key)) return *value;
    Refused(key, "is not true or false", defaultValue ? "true" : "false");
    return defaultValue;
}

std::string RemoteConfigParam::GetString(std::string_view key, std::string_view defaultValue) {
    // Once the key exists, defaultValue plays no part; the lookup has its own fallback.
    return HasRemote(key) ? Config().GetString(key, "") : std::string(defaultValue);
}
