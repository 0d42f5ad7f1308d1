// The log facade: log, warning and error lines, with sinks that tests can capture.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// On by default in debug builds, off in release builds.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    /// Whether lines also go to standard error (on unless a capture is active).
    static void SetConsole(bool on);

    /// An error the player must know of, in every build: one line on standard error (in a capture
    /// instead, while one is active) and one, with the time, appended to the error log file.
    static void ReportError(std::string_view text);
    /// The file ReportError appends to; an empty path (the default) writes none. A file grown past
    /// 1 MB is moved aside to "<file>.old" first.
    static void SetErrorLogFile(std::filesystem::path file);
    static const std::filesystem::path& ErrorLogFile();
};

/// Collects every line written while it lives; lines are still written when logging is off,
/// so that tests can assert on what the game would log in a debug build.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Debug;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

} // namespace Engine
