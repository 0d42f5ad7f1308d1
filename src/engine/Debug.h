// The log facade: log, warning and error lines, with sinks that tests can capture.
#pragma once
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
