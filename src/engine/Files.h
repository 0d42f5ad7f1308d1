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
/// Replaces `path` atomically: writes TempPath(path), flushes it to disk, renames it and syncs the
/// folder. Returns false (and leaves the old file) when any step fails; `error` tells why.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

/// The temporary name beside `path` that this process writes before a rename: "<path>.<pid>.tmp",
/// so that two processes sharing a folder never write the same one.
std::filesystem::path TempPath(const std::filesystem::path& path);
/// Writes `content` as a new file at `path` (replacing what stands there) and flushes it to disk.
bool WriteSynced(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

/// WriteSynced in two halves, so that several files go to the disk together: Start writes the file
/// and sets its disk write going, Finish waits until it is there. A file counts as written only once
/// Finish has returned true.
class SyncedWrite {
public:
    SyncedWrite() = default;
    SyncedWrite(const SyncedWrite&) = delete;
    SyncedWrite& operator=(const SyncedWrite&) = delete;
    SyncedWrite(SyncedWrite&& other) noexcept;
    SyncedWrite& operator=(SyncedWrite&& other) noexcept;
    /// Closes a file started and not finished; the file stays as it is.
    ~SyncedWrite();
    /// Writes `content` as a new file at `path` (replacing what stands there); false, with `error`
    /// saying why and no file left, when that fails.
    bool Start(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
    /// Waits until the started file is on the disk; false, with `error` saying why and the file
    /// removed, when it is not (or nothing was started).
    bool Finish(std::string* error = nullptr);

private:
    int fd_ = -1;
    std::filesystem::path path_;
};
/// Flushes a folder's entries (renames, removals) to disk.
bool SyncFolder(const std::filesystem::path& dir, std::string* error = nullptr);

} // namespace Engine::Files
