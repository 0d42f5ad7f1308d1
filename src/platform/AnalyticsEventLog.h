// The local back-end of the analytics ports: one JSON line per call a service would receive, in a
// bounded, rotated file of the data folder. Nothing is sent anywhere.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Singleton.h"

namespace Platform {

/// One value as a service receives it; the type travels with it into the file.
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

/// A named value, in the order the caller gave it.
struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

/// Numbers as services get them in every locale: "." as the separator, at most 7 significant
/// digits, shortest form ("4.2415", "0", "1500").
std::string AnalyticsNumberText(double value);

/// Main thread only. Lines look like
///   {"time":"2026-12-29T00:15:02.120Z","service":"AppsFlyer","call":"SendEvent","name":"af_login",
///    "params":[{"name":"level_id","type":"text","value":"3"}]}
class AnalyticsEventLog : public Engine::Singleton<AnalyticsEventLog> {
public:
    /// Longer lines keep their name and carry "paramsSize" (bytes of the parameters) instead.
    static constexpr size_t MaxLineBytes = 64 * 1024;
    /// A file that would grow past this moves to "events.jsonl.old" first.
    static constexpr uintmax_t MaxFileBytes = 2 * 1024 * 1024;
    /// The services whose local ports write here, named in the first line of each run.
    static constexpr std::string_view Services[] = {"FirebaseApp", "FirebaseAnalytics", "FirebaseCrashlytics",
                                                    "AppsFlyer", "Facebook", "ThinkingAnalytics"};

    /// "analytics/events.jsonl" in the current data folder.
    static std::filesystem::path FilePath();

    /// Appends one line; `name` is the event, property or key the call is about ("" for none).
    void Write(std::string_view service, std::string_view call, std::string_view name,
               const AnalyticsParams& params = {});
    /// Appends one line whose "params" are given as written (an array of {"name","type","value"}),
    /// followed by the `fields` object's members; an empty array or object adds nothing.
    void WriteJson(std::string_view service, std::string_view call, std::string_view name,
                   const nlohmann::ordered_json& params, const nlohmann::ordered_json& fields = {});

    ~AnalyticsEventLog();

private:
    friend class Engine::Singleton<AnalyticsEventLog>;
    AnalyticsEventLog() = default;
    bool Append(const std::string& line, std::string& error);
    bool OpenFile(std::string& error);
    void CloseFile();

    int fd_ = -1;
    std::filesystem::path openPath_;
    uintmax_t size_ = 0;
    bool headerWritten_ = false;
    bool failureReported_ = false;
};

} // namespace Platform
