// The remote-configuration service as the game sees it, and a local stand-in that tests can drive.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

/// Where the values of a fetch answer came from; only Cached and Remote carry usable values.
enum class ConfigOrigin { Default, Cached, Remote };

const char* ToString(ConfigOrigin origin);

/// What the fetch-completed notification carries.
struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;
};

/// The service's current configuration: a JSON object of keys and values with typed reads.
/// A value of another type than asked converts where the meaning is plain ("12" reads as 12),
/// else the read gives the fallback.
class RuntimeConfig {
public:
    RuntimeConfig() = default;
    explicit RuntimeConfig(nlohmann::json values, std::string assignmentId = {});

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The value as a whole number (a fraction dropped), or nullopt when it is absent, not a
    /// number, not finite or beyond int64.
    std::optional<int64_t> FindLong(std::string_view key) const;
    /// The value as a finite number, or nullopt when it is absent, not a number or not finite.
    std::optional<double> FindDouble(std::string_view key) const;
    /// The value as a boolean (true, false or their text), or nullopt.
    std::optional<bool> FindBool(std::string_view key) const;
    /// The value as JSON text, for messages ("" when absent).
    std::string Describe(std::string_view key) const;
    /// The value as JSON text: a text value is taken to hold JSON already; others are written out.
    std::string GetJson(std::string_view key, std::string_view fallback = "{}") const;

    /// The whole configuration as JSON text (debug logging).
    std::string config() const { return values_.dump(); }
    const std::string& assignmentId() const { return assignmentId_; }

private:
    const nlohmann::json* Find(std::string_view key) const;
    nlohmann::json values_ = nlohmann::json::object();
    std::string assignmentId_;
};

class IRemoteConfigService {
public:
    using FetchCompletedHandler = std::function<void(const ConfigResponse&)>;

    virtual ~IRemoteConfigService() = default;

    /// Subscribes to the fetch-completed notification (each call adds a handler); returns its id.
    virtual int AddFetchCompleted(FetchCompletedHandler handler) = 0;
    virtual void RemoveFetchCompleted(int id) = 0;
    virtual void SetCustomUserId(std::string userId) = 0;
    /// Starts a fetch described by the two attribute records; the answer comes on the main thread.
    virtual void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) = 0;
    /// The configuration of the last answer that carried values (empty before).
    virtual const RuntimeConfig& appConfig() const = 0;
};

/// The service the game talks to: a LocalRemoteConfigService unless another one is installed.
class RemoteConfigService {
public:
    static IRemoteConfigService& Instance();
    /// Installs `service` in place of the current one (tests, other platforms).
    static void Install(std::unique_ptr<IRemoteConfigService> service);
    static void Reset();
};

/// A local service: answers each fetch with the values it was given, after a delay of game time,
/// from the origin it was told; it can also be told never to answer. Logs what it was asked.
class LocalRemoteConfigService : public IRemoteConfigService {
public:
    LocalRemoteConfigService();
    ~LocalRemoteConfigService() override;

    /// The values the next answers carry (a JSON object) and their assignment id.
    void SetValues(nlohmann::json values, std::string assignmentId = {});
    /// The origin of the next answers (Remote unless told otherwise).
    void SetAnswerOrigin(ConfigOrigin origin);
    /// Seconds of game time before an answer; nullopt: never answer. 0 answers at the next frame.
    void SetAnswerDelay(std::optional<double> seconds);
    /// Serves the values of a JSON file, read at each fetch: a missing file answers with the
    /// default origin (no values); one that is not a JSON object is logged and answers the same.
    void ServeFile(std::filesystem::path file);

    int AddFetchCompleted(FetchCompletedHandler handler) override;
    void RemoveFetchCompleted(int id) override;
    void SetCustomUserId(std::string userId) override;
    void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) override;
    const RuntimeConfig& appConfig() const override;

    int FetchCount() const;
    const std::string& CustomUserId() const;
    const nlohmann::json& LastUserAttributes() const;
    const nlohmann::json& LastAppAttributes() const;
    size_t HandlerCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace Platform
