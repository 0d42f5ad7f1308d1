// Data folder and settings checks of the start.
#include "app/StartChecks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/storage/KeySettings.h"

namespace App {

// Gives nullopt when the folder can be used, otherwise the first problem found as a message.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& dir) {
    const std::string name = "data folder \"" + dir.string() + "\"";
    if (dir.empty()) return "the data folder is an empty path";
    std::error_code ec;
    auto status = std::filesystem::status(dir, ec);
    // status follows symbolic links, so a link to a folder passes.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return name + " is not a folder (a file is in the way)";
    if (!std::filesystem::exists(status)) {
        // Also makes missing parent folders.
        std::filesystem::create_directories(dir, ec);
        if (ec) return name + " cannot be created: " + ec.message();
    }
    // A file made and removed again proves the records can be written (permissions, a read-only disk).
    auto probe = dir / (".tessaly-probe-" + std::to_string(::getpid()));
    // O_EXCL refuses a file that already exists, and the process id keeps two starts apart:
    // process 4312 uses ".tessaly-probe-4312".
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return name + " is not writable: " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// The folder must exist, since O_CREAT makes only the file. The lock belongs to the open
// descriptor, so the system frees it when the process ends, even by a crash; a leftover file
// blocks nobody.
std::optional<std::string> LockDataFolder(const std::filesystem::path& dir) {
    // Held for the life of the process; a second call (the in-process restart) keeps the first.
    static int held = -1;
    static std::filesystem::path heldDir;
    // Without this, a second open of the same file would conflict with our own lock and report
    // another process.
    if (held >= 0 && heldDir == dir) return std::nullopt;
    const std::string name = "data folder \"" + dir.string() + "\"";
    int fd = ::open(LockFile(dir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return name + " cannot be locked: " + std::strerror(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so it is saved first.
        int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) return "the " + name + " is in use by another game process";
        return name + " cannot be locked: " + std::strerror(saved);
    }
    // The old lock goes only once the new one is held, so a failed switch keeps it.
    if (held >= 0) ::close(held);
    held = fd;
    heldDir = dir;
    return std::nullopt;
}

std::filesystem::path LockFile(const std::filesystem::path& dataDir) { return dataDir / "tessaly.lock"; }

std::optional<std::string> CheckSettings() { return KeySettings::FirstProblem(); }

std::filesystem::path ErrorLogFile(const std::filesystem::path& dataDir) { return dataDir / "tessaly.log"; }

} // namespace App
