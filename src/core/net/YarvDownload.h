// One fire-and-forget download job and the queued request it is made from.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Http.h"
#include "engine/Task.h"

namespace Orvane::Download {

/// Called once when a job ends, with its URL and "" on success or the reason it failed.
using DownloadFinishHandler = std::function<void(const std::string& url, const std::string& error)>;

/// A queued request.
struct YarvDownloadConfig {
    YarvDownloadConfig(std::string url_, std::string savePath_) : url(std::move(url_)), savePath(std::move(savePath_)) {}

    std::string url;
    /// Full path of the file to write.
    std::string savePath;
    DownloadFinishHandler finshCallBack;
};

/// Writes a URL's body to a file. The body goes to a temporary file beside it, which replaces the
/// file only when the whole body arrived, so a failed job leaves an existing file untouched.
class YarvDownload : public std::enable_shared_from_this<YarvDownload> {
public:
    static constexpr int TimeoutSeconds = 30;

    explicit YarvDownload(const YarvDownloadConfig& config);

    /// Starts the job and returns at once; the job runs on by itself until it is done.
    void StartDownload();

    bool IsDone() const { return isDone; }
    /// Received share of the body, 0 to 1 (0 while the size is unknown).
    float Progress() const { return progress; }
    /// "" unless the job failed.
    const std::string& Error() const { return error; }
    int64_t TotalSize() const { return totalSize; }
    int64_t LoadedSize() const { return loadedSize; }
    const std::string& SavePath() const { return savePath; }

    bool isDone = false;
    float progress = 0;
    std::string error;
    int64_t totalSize = 0;
    int64_t loadedSize = 0;
    std::string savePath;
    DownloadFinishHandler finishHandler;
    std::string url;
    /// The running request, set when the job starts.
    Engine::Task<Engine::HttpResponse> request;

private:
    static Engine::Task<void> Run(std::shared_ptr<YarvDownload> self);
    void Finish(std::string failure);
};

} // namespace Orvane::Download
