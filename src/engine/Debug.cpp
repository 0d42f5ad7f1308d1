/*
 * Sends log lines to one of two places: the innermost live LogCapture if there is one, else
 * stderr. Ordinary lines pass through Write and can be switched off; ReportError is for errors
 * that must be seen regardless and also appends to the error log file when one is set. One mutex
 * guards the capture pointer and the writing, so lines from several threads stay whole.
 */
#include "engine/Debug.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

#include "engine/Application.h"

namespace Engine {
namespace {
#ifdef NDEBUG
bool g_enabled = false;
#else
bool g_enabled = true;
#endif
bool g_console = true;
LogCapture* g_capture = nullptr;
std::mutex g_mutex;
std::filesystem::path g_errorLog;

void AppendLine(const std::filesystem::path& file, std::string_view text) {
    // Non-blocking: a FIFO without a reader in the log's place must not stall the game.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    // A log that cannot be opened is skipped silently; the caller still reports the line
    // elsewhere.
    if (fd < 0) return;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ ", &utc);
    std::string line = stamp;
    line.append(text);
    line += '\n';
    // One write, so that lines of two processes sharing the folder do not interleave.
    [[maybe_unused]] ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
    }
}
} // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    // Comes before the enabled test, so a capture receives lines even while logging is switched
    // off.
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(text)});
        return;
    }
    if (g_enabled && g_console) {
        // The precision bounds the print because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Debug::ReportError(std::string_view text) {
    std::lock_guard lock(g_mutex);
    // The file is written before the capture is looked at, so a captured error still reaches the
    // log. Neither g_enabled nor g_console is consulted in this method.
    if (!g_errorLog.empty()) AppendLine(g_errorLog, text);
    if (g_capture) {
        g_capture->lines_.push_back({LogLevel::Error, std::string(text)});
        return;
    }
    const std::string& name = Application::identity().name;
    std::fprintf(stderr, "%s: %.*s\n", name.c_str(), static_cast<int>(text.size()), text.data());
}

void Debug::SetErrorLogFile(std::filesystem::path file) {
    std::lock_guard lock(g_mutex);
    std::error_code ec;
    // Size is checked only here, not on each append, so the log can grow past the limit during a
    // run. Above 1048576 bytes (1 MiB), errors.log is renamed to errors.log.old, replacing an
    // earlier one. If the rename fails, lines go on being added to the large file.
    if (!file.empty() && std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > (1u << 20)) {
        std::filesystem::path old = file;
        old += ".old";
        std::filesystem::rename(file, old, ec);
    }
    g_errorLog = std::move(file);
}

const std::filesystem::path& Debug::ErrorLogFile() { return g_errorLog; }

bool Debug::IsEnabled() { return g_enabled; }
void Debug::SetEnabled(bool enabled) { g_enabled = enabled; }
void Debug::SetConsole(bool on) { g_console = on; }

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    // Captures nest: the new one takes all lines until it ends, then the previous one resumes.
    // They must end in the reverse order of their creation, or the pointer would return to the
    // wrong capture.
    previous_ = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one. An empty
// fragment matches every line.
size_t LogCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace Engine
