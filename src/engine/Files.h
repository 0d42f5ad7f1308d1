// File helpers: whole-file reads and atomic replacement.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

std::optional<std::string> ReadText(const std::filesystem::path& path);
/// Replaces `path` atomically: writes a temporary file beside it, flushes it to disk and renames it.
/// Returns false (and leaves the old file) when any step fails; `error` tells why.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

} // namespace Engine::Files
