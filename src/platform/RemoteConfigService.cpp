// RemoteConfigService: typed reads, the installed service and the local stand-in.
#include "platform/RemoteConfigService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Singleton.h"
#include "engine/Task.h"

namespace Platform {

// Reads remote settings as typed values and provides the service that fetches them. RuntimeConfig
// wraps one JSON object, and its getters convert leniently, returning the fallback or nothing when
// a value does not fit. The local service copies its scripted values, or reads a file, when a
// fetch starts; AnswerLater then replaces the current config and calls the handlers, on the next
// frame or after the set delay. Handlers must therefore be subscribed before the answer arrives,
// and values read before it come from the previous config, which is empty at first. The service's
// data lives in a shared State that a pending answer holds only weakly.
const char* ToString(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default: return "Default";
        case ConfigOrigin::Cached: return "Cached";
        case ConfigOrigin::Remote: return "Remote";
    }
    return "Default";
}

// ---- RuntimeConfig ----

namespace {

// Accepts the text only if the number uses all of it. std::from_chars skips no leading spaces and
// takes no plus sign, so "12" parses while " 12", "+12", "12px" and an empty text give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Converts a JSON number or numeric string to Int, dropping any fraction, and gives nothing when
// the value is out of range. With a 32-bit int, 3000000000 is refused rather than wrapped, so
// GetInt returns its fallback. Booleans, null, arrays and objects are not converted.
template <class Int>
std::optional<Int> ToInteger(const nlohmann::json& v) {
    using Lim = std::numeric_limits<Int>;
    // Unsigned must be tested first because is_number_integer is also true for unsigned values;
    // read as int64_t, one above the signed maximum would turn negative.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(Lim::max())) return std::nullopt;
        return static_cast<Int>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i < static_cast<int64_t>(Lim::min()) || i > static_cast<int64_t>(Lim::max())) return std::nullopt;
        return static_cast<Int>(i);
    }
    double d;
    if (v.is_number_float()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Whole numbers in text are parsed as integers first, since a double cannot hold every
        // int64_t exactly: 9007199254740993 would become 9007199254740992. Text such as "3.7" or
        // "1e3" fails here and goes through double, giving 3 and 1000.
        if (auto i = ParseWhole<int64_t>(s)) {
            if (*i < static_cast<int64_t>(Lim::min()) || *i > static_cast<int64_t>(Lim::max())) return std::nullopt;
            return static_cast<Int>(*i);
        }
        auto f = ParseWhole<double>(s);
        if (!f) return std::nullopt;
        d = *f;
    } else {
        return std::nullopt;
    }
    // Text such as "inf" or "nan" parses as a double, and NaN would pass both range comparisons
    // below, so it has to be stopped here.
    if (!std::isfinite(d)) return std::nullopt;
    // Cuts toward zero before the range check: 3.9 becomes 3 and -3.9 becomes -3.
    d = std::trunc(d);
    if (d < static_cast<double>(Lim::min()) || d > static_cast<double>(Lim::max())) return std::nullopt;
    return static_cast<Int>(d);
}

} // namespace

// Anything but an object becomes an empty object, so lookups can rely on values_ being one.
RuntimeConfig::RuntimeConfig(nlohmann::json values, std::string assignmentId)
    : values_(values.is_object() ? std::move(values) : nlohmann::json::object()),
      assignmentId_(std::move(assignmentId)) {}

// The pointer leads into values_ and is good only until this config is assigned anew or destroyed.
// A key holding JSON null is found, so HasKey is true for it although the getters treat it as
// unusable.
const nlohmann::json* RuntimeConfig::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool RuntimeConfig::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int RuntimeConfig::GetInt(std::string_view key, int fallback) const {
    const auto* v = Find(key);
    return v ? ToInteger<int>(*v).value_or(fallback) : fallback;
}

int64_t RuntimeConfig::GetLong(std::string_view key, int64_t fallback) const {
    const auto* v = Find(key);
    return v ? ToInteger<int64_t>(*v).value_or(fallback) : fallback;
}

float RuntimeConfig::GetFloat(std::string_view key, float fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<float>();
    if (v->is_string()) {
        if (auto f = ParseWhole<float>(v->get_ref<const std::string&>())) return *f;
    }
    return fallback;
}

// Takes a JSON boolean or the words true and false in any letter case. Numbers are not read as
// booleans: both 1 and "1" give the fallback.
bool RuntimeConfig::GetBool(std::string_view key, bool fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return fallback;
}

std::string RuntimeConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto* v = Find(key);
    if (!v || v->is_null()) return std::string(fallback);
    if (v->is_string()) return v->get<std::string>();
    // Other types come back as their JSON text, so 5 gives "5" and [1,2] gives "[1,2]".
    return v->dump();
}

std::optional<int64_t> RuntimeConfig::FindLong(std::string_view key) const {
    const auto* v = Find(key);
    return v ? ToInteger<int64_t>(*v) : std::nullopt;
}

std::optional<double> RuntimeConfig::FindDouble(std::string_view key) const {
    const auto* v = Find(key);
    if (!v) return std::nullopt;
    std::optional<double> d;
    if (v->is_number()) d = v->get<double>();
    else if (v->is_string()) d = ParseWhole<double>(v->get_ref<const std::string&>());
    // Unlike GetFloat, this refuses infinities and NaN, so a returned number is finite.
    if (!d || !std::isfinite(*d)) return std::nullopt;
    return d;
}

std::optional<bool> RuntimeConfig::FindBool(std::string_view key) const {
    const auto* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return std::nullopt;
}

std::string RuntimeConfig::Describe(std::string_view key) const {
    const auto* v = Find(key);
    // Replaces invalid UTF-8 instead of throwing, as the plain dump() does. Strings keep their
    // quotes, which tells the text "5" from the number 5; a missing key gives an empty text, a
    // null value "null".
    return v ? v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : std::string();
}

std::string RuntimeConfig::GetJson(std::string_view key, std::string_view fallback) const {
    const auto* v = Find(key);
    if (!v || v->is_null()) return std::string(fallback);
    if (v->is_string()) return v->get<std::string>();
    return v->dump();
}

// ---- the installed service ----

namespace {
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IRemoteConfigService> service = std::make_unique<LocalRemoteConfigService>();
};
} // namespace

// Dereferences without a check, so Install must be given a real service. The reference ends with
// the next Install or Reset.
IRemoteConfigService& RemoteConfigService::Instance() { return *Installed::Instance().service; }

void RemoteConfigService::Install(std::unique_ptr<IRemoteConfigService> service) {
    Installed::Instance().service = std::move(service);
}

void RemoteConfigService::Reset() { Installed::ResetInstance(); }

// ---- LocalRemoteConfigService ----

struct LocalRemoteConfigService::State {
    nlohmann::json values = nlohmann::json::object();
    std::string assignmentId;
    ConfigOrigin origin = ConfigOrigin::Remote;
    // Seconds until the answer: zero means the next frame, an empty optional means no answer at
    // all.
    std::optional<double> delay = 0.0;
    std::optional<std::filesystem::path> file;
    // What appConfig returns. It changes only when an answer with an origin other than Default
    // arrives.
    RuntimeConfig current;
    std::vector<std::pair<int, FetchCompletedHandler>> handlers;
    int nextId = 1;
    int fetches = 0;
    std::string userId;
    nlohmann::json userAttributes;
    nlohmann::json appAttributes;
};

LocalRemoteConfigService::LocalRemoteConfigService() : state_(std::make_shared<State>()) {}
LocalRemoteConfigService::~LocalRemoteConfigService() = default;

void LocalRemoteConfigService::SetValues(nlohmann::json values, std::string assignmentId) {
    // Affects later fetches only; one already under way carries its own copy.
    state_->values = values.is_object() ? std::move(values) : nlohmann::json::object();
    state_->assignmentId = std::move(assignmentId);
}

void LocalRemoteConfigService::SetAnswerOrigin(ConfigOrigin origin) { state_->origin = origin; }
void LocalRemoteConfigService::SetAnswerDelay(std::optional<double> seconds) { state_->delay = seconds; }
void LocalRemoteConfigService::ServeFile(std::filesystem::path file) { state_->file = std::move(file); }

int LocalRemoteConfigService::AddFetchCompleted(FetchCompletedHandler handler) {
    int id = state_->nextId++;
    state_->handlers.emplace_back(id, std::move(handler));
    return id;
}

void LocalRemoteConfigService::RemoveFetchCompleted(int id) {
    auto& hs = state_->handlers;
    hs.erase(std::remove_if(hs.begin(), hs.end(), [id](const auto& h) { return h.first == id; }), hs.end());
}

void LocalRemoteConfigService::SetCustomUserId(std::string userId) { state_->userId = std::move(userId); }

namespace {

// Answers one fetch; holds the state weakly so that a service dropped meanwhile answers nothing.
Engine::Task<void> AnswerLater(std::weak_ptr<LocalRemoteConfigService::State> weak, double delay,
                               nlohmann::json values, std::string assignmentId, ConfigOrigin origin) {
    // Even without a delay the answer waits a frame, so handlers do not run inside FetchConfigs.
    if (delay > 0)
        co_await Engine::WaitForSeconds(delay);
    else
        co_await Engine::NextFrame();
    // From here the state is held strongly, so it survives a handler that drops the service.
    auto st = weak.lock();
    if (!st) co_return;
    ConfigResponse response;
    response.requestOrigin = origin;
    response.status = 200;
    // The body must be written before values is moved into the config below.
    response.body = values.dump();
    // A Default answer leaves the earlier config in place, yet the handlers still run with status
    // 200; they have to look at requestOrigin to tell the difference.
    if (origin != ConfigOrigin::Default) st->current = RuntimeConfig(std::move(values), std::move(assignmentId));
    Engine::Debug::Log(std::string("RemoteConfigService answer, origin ") + ToString(origin));
    // As the loop walks a copy, a handler removed during it is still called for this answer, and
    // one added waits for the next.
    auto handlers = st->handlers;  // a handler may subscribe or unsubscribe others
    for (auto& [id, handler] : handlers)
        if (handler) handler(response);
}

} // namespace

void LocalRemoteConfigService::FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) {
    auto& st = *state_;
    ++st.fetches;
    st.userAttributes = userAttributes;
    st.appAttributes = appAttributes;
    Engine::Debug::Log("RemoteConfigService FetchConfigs user: " + userAttributes.dump() +
                       " app: " + appAttributes.dump());
    // The request has already been counted and its attributes recorded, so they can be inspected
    // even when no answer will come.
    if (!st.delay) return;  // told never to answer
    nlohmann::json values = st.values;
    ConfigOrigin origin = st.origin;
    if (st.file) {
        std::optional<std::string> text = Engine::Files::ReadText(*st.file);
        // With exceptions turned off, bad JSON yields a discarded value, which is not an object
        // and so takes the failure branch. A file that could not be read ends there too, but
        // without the error log.
        nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (text && parsed.is_object()) {
            values = std::move(parsed);
        } else {
            // A damaged file is a failed fetch: the game keeps its defaults.
            if (text) Engine::Debug::LogError("RemoteConfigService: " + st.file->string() + " is not a JSON object");
            values = nlohmann::json::object();
            origin = ConfigOrigin::Default;
        }
    }
    // The service answers even when whoever asked is gone meanwhile.
    Engine::RunDetached([&] { return AnswerLater(state_, *st.delay, std::move(values), st.assignmentId, origin); })
        .Forget();
}

// The reference stays valid while the service's state lives, but its content is replaced by the
// next successful answer; copy the config to keep a fixed set of values.
const RuntimeConfig& LocalRemoteConfigService::appConfig() const { return state_->current; }
int LocalRemoteConfigService::FetchCount() const { return state_->fetches; }
const std::string& LocalRemoteConfigService::CustomUserId() const { return state_->userId; }
const nlohmann::json& LocalRemoteConfigService::LastUserAttributes() const { return state_->userAttributes; }
const nlohmann::json& LocalRemoteConfigService::LastAppAttributes() const { return state_->appAttributes; }
size_t LocalRemoteConfigService::HandlerCount() const { return state_->handlers.size(); }

} // namespace Platform
