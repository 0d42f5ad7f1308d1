// File helpers: whole-file reads and atomic replacement.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

std::optional<std::string> ReadText(const std::filesystem::path& path);
/// The bytes of a regular file, read without ever blocking on what else may stand at the path (a
/// FIFO, a device). Nullopt, with `error` saying why, for a missing, unreadable or non-regular file.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string* error = nullptr);
/// Replaces `path` atomically: writes a temporary file beside it, flushes it to disk and renames it.
/// Returns false (and leaves the old file) when any step fails; `error` tells why.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

} // namespace Engine::Files
