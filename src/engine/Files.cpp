#include "engine/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string text;
    // Sized from the file's status and read to its end, so that a file that grows meanwhile is read whole.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) text.resize(static_cast<size_t>(st.st_size));
    size_t size = 0;
    char more[16384];
    for (;;) {
        const bool full = size == text.size();
        ssize_t n = full ? ::read(fd, more, sizeof more) : ::read(fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (full) text.append(more, static_cast<size_t>(n));
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(size);
    return text;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& what) -> std::optional<std::string> {
        if (error) *error = what;
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(path.string() + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int saved = errno;
        ::close(fd);
        return fail(path.string() + ": " + std::strerror(saved));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(path.string() + (S_ISDIR(st.st_mode) ? " is a directory" : " is not a regular file"));
    }
    std::string content;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            return fail(path.string() + ": " + std::strerror(saved));
        }
        if (n == 0) break;
        content.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

std::filesystem::path TempPath(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".";
    tmp += std::to_string(::getpid());
    tmp += ".tmp";
    return tmp;
}

namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

/// Writes `content` as a new file at `path`; its descriptor, or -1 with no file left.
int CreateWhole(const std::filesystem::path& path, std::string_view content, std::string* error) {
    // A leftover of a crashed write, or anything else at the name (a FIFO would block the open),
    // goes first; the file is then made new. The name is almost always free: removed only when taken.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        ::unlink(path.c_str());
        fd = ::open(path.c_str(), flags, 0644);
    }
    if (fd < 0) {
        Fail(error, "open " + path.string());
        return -1;
    }
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            ::unlink(path.c_str());
            errno = saved;
            Fail(error, "write " + path.string());
            return -1;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return fd;
}

/// Flushes and closes `fd`, the file at `path`; removes the file when that fails.
bool SyncAndClose(int fd, const std::filesystem::path& path, std::string* error) {
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = saved;
        return Fail(error, "fsync " + path.string());
    }
    if (::close(fd) != 0) {
        ::unlink(path.c_str());
        return Fail(error, "close " + path.string());
    }
    return true;
}

} // namespace

bool WriteSynced(const std::filesystem::path& path, std::string_view content, std::string* error) {
    int fd = CreateWhole(path, content, error);
    return fd >= 0 && SyncAndClose(fd, path, error);
}

SyncedWrite::SyncedWrite(SyncedWrite&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
}

SyncedWrite& SyncedWrite::operator=(SyncedWrite&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

SyncedWrite::~SyncedWrite() {
    if (fd_ >= 0) ::close(fd_);
}

bool SyncedWrite::Start(const std::filesystem::path& path, std::string_view content, std::string* error) {
    if (fd_ >= 0) ::close(fd_);
    path_ = path;
    fd_ = CreateWhole(path, content, error);
    if (fd_ < 0) return false;
    // Only a start: the disk writes of several files overlap, and Finish's fsync decides.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

bool SyncedWrite::Finish(std::string* error) {
    if (fd_ < 0) {
        errno = EBADF;
        return Fail(error, "fsync " + path_.string());
    }
    const int fd = fd_;
    fd_ = -1;
    return SyncAndClose(fd, path_, error);
}

bool SyncFolder(const std::filesystem::path& dir, std::string* error) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "open " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    int rc = ::fsync(fd);
    int saved = errno;
    ::close(fd);
    if (rc != 0) {
        if (error) *error = "fsync " + dir.string() + ": " + std::strerror(saved);
        return false;
    }
    return true;
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = TempPath(path);
    if (!WriteSynced(tmp, content, error)) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        if (error) *error = "rename " + tmp.string() + ": " + std::strerror(saved);
        return false;
    }
    // The rename itself reaches the disk only with the folder.
    return SyncFolder(path.parent_path(), error);
}

} // namespace Engine::Files
