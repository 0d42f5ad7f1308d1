#include "engine/Debug.h"

#include <cstdio>
#include <mutex>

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
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(text)});
        return;
    }
    if (g_enabled && g_console) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

bool Debug::IsEnabled() { return g_enabled; }
void Debug::SetEnabled(bool enabled) { g_enabled = enabled; }
void Debug::SetConsole(bool on) { g_console = on; }

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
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

size_t LogCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace Engine
