// AnalyticsEventLog: JSON lines appended to an owner-only file, cut when too long, rotated at 2 MB.
#include "platform/AnalyticsEventLog.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// Writes analytics calls as one JSON object per line, with invalid UTF-8 replaced so that a bad
// string cannot make the dump throw. `Write` turns typed parameters into JSON and hands them to
// `WriteJson`, which adds the time, limits the length and passes the text to `Append`. `Append`
// opens the file on demand through `OpenFile`, rotates it and writes. `fd_`, `openPath_` and
// `size_` describe the open file and change together; `CloseFile` resets all three, and the next
// append opens the file again.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string UtcTimeText() {
    const auto now = Engine::DeviceClock::Now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    // Division rounds toward zero, so times before 1970 need one second less. For -1 ms the
    // seconds become -1 and the fraction below 999, which gives 23:59:59.999 of the day before.
    if (ms % 1000 < 0) --seconds;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", text, static_cast<int>(((ms % 1000) + 1000) % 1000));
    return out;
}

// The type is stored beside the value, so a reader can tell a whole-valued "number" from an
// "integer" and a non-finite number from a "text".
Json ParamJson(const AnalyticsParam& p) {
    Json j = Json::object();
    j["name"] = p.name;
    std::visit(
        [&j](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                j["type"] = "text";
                j["value"] = v;
            } else if constexpr (std::is_same_v<V, int64_t>) {
                j["type"] = "integer";
                j["value"] = v;
            } else if constexpr (std::is_same_v<V, double>) {
                j["type"] = "number";
                // Non-finite numbers have no JSON form: they are written as their text.
                if (std::isfinite(v))
                    j["value"] = v;
                else
                    j["value"] = AnalyticsNumberText(v);
            } else {
                j["type"] = "flag";
                j["value"] = v;
            }
        },
        p.value);
    return j;
}

} // namespace

// Keeps seven significant digits and does not depend on the locale: 1234567.89 gives "1234568".
// Infinities and NaN come out as words such as "inf" and "nan".
std::string AnalyticsNumberText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::filesystem::path AnalyticsEventLog::FilePath() {
    return Engine::Application::persistentDataPath() / "analytics" / "events.jsonl";
}

AnalyticsEventLog::~AnalyticsEventLog() { CloseFile(); }

// May be called again on a closed log, as the descriptor is -1 by then.
void AnalyticsEventLog::CloseFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    openPath_.clear();
    size_ = 0;
}

bool AnalyticsEventLog::OpenFile(std::string& error) {
    // The data folder is fixed for the log's life.
    if (fd_ >= 0) return true;
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, ec);
    // `O_APPEND` puts each write at the file's end, `O_NOFOLLOW` refuses a symbolic link as the
    // last part of the path, and `O_CLOEXEC` keeps the descriptor out of programs started later.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // The check is made on the open descriptor, so it concerns the very file that will be written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return false;
    }
    // An older file may have been made readable by others.
    ::fchmod(fd, 0600);
    fd_ = fd;
    openPath_ = path;
    // Starting from the size on disk makes the rotation limit count what earlier runs wrote.
    size_ = static_cast<uintmax_t>(st.st_size);
    return true;
}

bool AnalyticsEventLog::Append(const std::string& line, std::string& error) {
    if (!OpenFile(error)) return false;
    // An empty file is not rotated, so a line longer than the limit still gets written. A line
    // that fills the file exactly to the limit stays in it.
    if (size_ > 0 && size_ + line.size() > MaxFileBytes) {
        std::filesystem::path old = openPath_;
        old += ".old";
        // Copied because `CloseFile` clears `openPath_`, which the rename still needs.
        const std::filesystem::path current = openPath_;
        CloseFile();
        std::error_code ec;
        // The rename replaces an earlier ".old" file, so one past generation is kept.
        std::filesystem::rename(current, old, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        if (!OpenFile(error)) return false;
    }
    const char* data = line.data();
    size_t left = line.size();
    // The length before this line, to which a failed write is cut back.
    const uintmax_t whole = size_;
    while (left > 0) {
        // `write` may take only part of the data, so the loop goes on with the rest; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd_, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            // A line written in part would run into the next one: cut the file back to whole lines.
            if (size_ != whole && ::ftruncate(fd_, static_cast<off_t>(whole)) != 0)
                error += std::string("; a part line is left (") + std::strerror(errno) + ")";
            // Closing makes the next append reopen the file and read its real size, whatever state
            // this failure left.
            CloseFile();
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
        size_ += static_cast<uintmax_t>(n);
    }
    return true;
}

void AnalyticsEventLog::Write(std::string_view service, std::string_view call, std::string_view name,
                              const AnalyticsParams& params) {
    Json list = Json::array();
    for (const AnalyticsParam& p : params) list.push_back(ParamJson(p));
    WriteJson(service, call, name, list);
}

void AnalyticsEventLog::WriteJson(std::string_view service, std::string_view call, std::string_view name,
                                  const Json& params, const Json& fields) {
    std::string error;
    bool ok = true;
    // The header is written once per log object, not once per file. If it fails, the event is not
    // attempted either, and the next call tries the header again.
    if (!headerWritten_) {
        Json header = Json::object();
        header["time"] = UtcTimeText();
        header["service"] = "AnalyticsEventLog";
        header["call"] = "Start";
        Json services = Json::object();
        for (std::string_view s : Services) services[std::string(s)] = "analytics/events.jsonl";
        header["services"] = std::move(services);
        ok = Append(Dump(header) + "\n", error);
        if (ok) headerWritten_ = true;
    }
    if (ok) {
        Json line = Json::object();
        line["time"] = UtcTimeText();
        line["service"] = std::string(service);
        line["call"] = std::string(call);
        if (!name.empty()) line["name"] = std::string(name);
        // An empty list is left out, so a line without "params" means there were none.
        if (params.is_array() && !params.empty()) line["params"] = params;
        if (fields.is_object())
            for (const auto& [key, value] : fields.items()) line[key] = value;
        std::string text = Dump(line);
        // The added 1 is the newline. Past the limit the parameters are dropped whole, since a cut
        // list would no longer be valid JSON.
        if (text.size() + 1 > MaxLineBytes) {
            // Measured before the list is erased, so the line still tells how large it was.
            const size_t listBytes = line.contains("params") ? Dump(line["params"]).size() : 0;
            line.erase("params");
            line["paramsSize"] = listBytes;
            text = Dump(line);
            // A name alone too long for a line keeps its start.
            if (text.size() + 1 > MaxLineBytes) {
                // The cut counts bytes and may split a multi-byte character; `Dump` then replaces
                // the broken piece. "nameSize" keeps the full length.
                line["name"] = std::string(name.substr(0, 1024));
                line["nameSize"] = name.size();
                text = Dump(line);
            }
        }
        ok = Append(text + "\n", error);
    }
    if (ok) {
        // A success rearms the report, so a run of failures logs one error and a later run logs
        // another.
        failureReported_ = false;
        return;
    }
    if (failureReported_) return;
    failureReported_ = true;
    Engine::Debug::ReportError("The analytics events could not be written to " + FilePath().string() + ": " + error);
}

} // namespace Platform
