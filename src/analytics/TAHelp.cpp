// TAHelp: cleaning, conversion to the client's value types, the debug log and the country lookup.
#include "analytics/TAHelp.h"

#include <any>
#include <cctype>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/storage/StorageHelp.h"
#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "shell/AppConfig.h"

namespace TA = Platform::ThinkingAnalytics;

namespace {

/// The loaded record; a reset world loads it again.
struct HelpState : Engine::Singleton<HelpState> {
    // Null until TAHelp::Data() first runs, which creates and loads the record; read it through
    // there.
    std::shared_ptr<TAData> data;
};

// The pointer form of any_cast gives null on a mismatch instead of throwing. The match is on the
// exact type, without conversions: an int is not found when asking for int64_t.
template <class T>
const T* As(const std::any& v) {
    return std::any_cast<T>(&v);
}

// Tries each supported type in turn and widens where the client has a single form: an int 7
// becomes int64_t 7, a float becomes a double. A type not listed here, or an empty std::any, gives
// nullopt, so a new property type needs its own line.
std::optional<TA::Value> ValueOf(const std::any& v) {
    if (const auto* x = As<int>(v)) return TA::Value(static_cast<int64_t>(*x));
    if (const auto* x = As<int64_t>(v)) return TA::Value(*x);
    if (const auto* x = As<float>(v)) return TA::Value(static_cast<double>(*x));
    if (const auto* x = As<double>(v)) return TA::Value(*x);
    if (const auto* x = As<bool>(v)) return TA::Value(*x);
    if (const auto* x = As<std::string>(v)) return TA::Value(*x);
    if (const auto* x = As<const char*>(v)) return TA::Value(std::string(*x));
    if (const auto* x = As<Orvane::DateTime>(v)) return TA::Value(TA::DateTimeText{TAHelp::DateTimeText(*x)});
    if (const auto* x = As<std::vector<std::string>>(v)) return TA::Value(*x);
    // value() throws on an empty optional, so absent values must be filtered out before a map is
    // converted; Clean does that.
    if (const auto* x = As<std::optional<int>>(v)) return TA::Value(static_cast<int64_t>(x->value()));
    if (const auto* x = As<std::optional<int64_t>>(v)) return TA::Value(x->value());
    if (const auto* x = As<std::optional<float>>(v)) return TA::Value(static_cast<double>(x->value()));
    if (const auto* x = As<std::optional<double>>(v)) return TA::Value(x->value());
    if (const auto* x = As<std::optional<bool>>(v)) return TA::Value(x->value());
    if (const auto* x = As<std::optional<std::string>>(v)) return TA::Value(x->value());
    if (const auto* x = As<std::optional<Orvane::DateTime>>(v))
        return TA::Value(TA::DateTimeText{TAHelp::DateTimeText(x->value())});
    return std::nullopt;
}

// Keeps the properties' order. A name that occurs twice shows only its later value here, while the
// list that is sent still holds both.
nlohmann::ordered_json LogJson(const TA::Properties& properties) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const TA::Property& p : properties)
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, TA::DateTimeText>)
                    out[p.name] = v.text;
                else
                    out[p.name] = v;
            },
            p.value);
    return out;
}

// Filtering comes first because ValueOf cannot take empty optionals. The log is written from the
// converted list, so it shows what goes to the client, without entries that had no client form.
TA::Properties Clean(std::string_view logPrefix, const Util::ObjectMap& properties) {
    TA::Properties cleaned = TAHelp::ToProperties(Util::FilterOutNullValue(properties));
    if (AppConfig::IsDebug()) Engine::Debug::Log(std::string(logPrefix) + LogJson(cleaned).dump(2));
    return cleaned;
}

/// Two ASCII letters: any other answer is outside input the record does not keep.
bool IsTwoLetterCode(const std::string& code) {
    // The casts keep isalpha within its valid range when char is signed, and the limit of 128
    // rejects letters a locale might add. "US" and "us" pass with their case kept; "USA" fails on
    // size.
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1])) && static_cast<unsigned char>(code[0]) < 128 &&
           static_cast<unsigned char>(code[1]) < 128;
}

} // namespace

std::string TAHelp::DateTimeText(const Orvane::DateTime& time) { return time.ToString("yyyy-MM-dd HH:mm:ss.fff"); }

// Keeps the map's order and any repeated names.
TA::Properties TAHelp::ToProperties(const ObjectMap& cleaned) {
    TA::Properties out;
    out.reserve(cleaned.size());
    for (const auto& [name, value] : cleaned) {
        std::optional<TA::Value> converted = ValueOf(value);
        if (!converted) {
            // One unsupported value costs only its own property; the rest of the event is still
            // sent.
            Engine::Debug::LogError("TAHelp: the value of \"" + name + "\" has a type the client cannot send");
            continue;
        }
        out.push_back({name, std::move(*converted)});
    }
    return out;
}

void TAHelp::Track(std::string_view eventName, const ObjectMap& properties) {
    TA::Properties cleaned = Clean("TAHelp Track " + std::string(eventName) + " :", properties);
    TA::Client().Track(eventName, cleaned);
}

void TAHelp::Track(std::string_view eventName, const ObjectMap& properties, const Orvane::DateTime& time) {
    TA::Properties cleaned = Clean("TAHelp Track " + std::string(eventName) + " :", properties);
    // The event time uses the same text format as DateTime properties, so both read alike.
    TA::Client().Track(eventName, cleaned, TA::DateTimeText{DateTimeText(time)});
}

void TAHelp::UserSet(const ObjectMap& properties) { TA::Client().UserSet(Clean("TAHelp UserSet: ", properties)); }

void TAHelp::UserSetOnce(const ObjectMap& properties) {
    TA::Client().UserSetOnce(Clean("TAHelp UserSetOnce: ", properties));
}

bool TAHelp::IsValidEvent(std::string_view) { return true; }

TAData& TAHelp::Data() {
    // A reference to the singleton's own pointer, so the assignment below fills the shared state
    // and later calls skip the load.
    std::shared_ptr<TAData>& data = HelpState::Instance().data;
    if (!data) {
        data = std::make_shared<TAData>();
        Orvane::Data::StorageHelp::Load(data);
    }
    return *data;
}

// The lambda captures nothing and the lookup is static, so the detached task depends on no
// object's lifetime.
void TAHelp::FetchCountryCode() { Engine::RunDetached([] { return LookUpCountryCode(); }).Forget(); }

Engine::Task<void> TAHelp::LookUpCountryCode() {
    if (!Data().CountryCode.empty()) co_return;
    // The record is fetched through Data() again after this wait, not held as a reference across
    // it, since a world reset in the meantime replaces it.
    std::optional<std::string> answer = co_await Util::GetCountryCode();
    // Anything but two letters is stored as none, so that the next start asks again.
    Data().CountryCode = answer && IsTwoLetterCode(*answer) ? *answer : std::string();
    Data().Save();
}

// Zero and empty count as unset and are left out. With Version 12, no tests and LevelId 3, the
// result is version 12 and level_id 3.
TA::Properties DynamicSuperProp::GetDynamicSuperProperties() {
    TA::Properties out;
    if (Version != 0) out.push_back({"version", static_cast<int64_t>(Version)});
    if (!ABTests.empty()) out.push_back({"abtests", ABTests});
    if (LevelId != 0) out.push_back({"level_id", static_cast<int64_t>(LevelId)});
    return out;
}
