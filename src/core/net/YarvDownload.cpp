// One download job: request, temporary file, rename, completion callback.
#include "core/net/YarvDownload.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/net/YarvDownloadCertHandler.h"
#include "engine/Debug.h"

namespace Orvane::Download {

namespace fs = std::filesystem;

YarvDownload::YarvDownload(const YarvDownloadConfig& config)
    : savePath(config.savePath), finishHandler(config.finshCallBack), url(config.url) {}

// The download belongs to its manager, not to whichever screen asked for it.
void YarvDownload::StartDownload() { Engine::RunDetached([this] { return Run(shared_from_this()); }).Forget(); }

Engine::Task<void> YarvDownload::Run(std::shared_ptr<YarvDownload> self) {
    fs::path target(self->savePath);
    // A name of its own: two downloads to one path must not write into one file.
    static std::atomic<uint64_t> serial{0};
    fs::path partial = target;
    partial += ".download-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    std::error_code ec;
    if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) {
        std::string reason = "the folder of " + self->savePath + " does not exist";
        Engine::Debug::LogError("e.message===" + reason);
        self->Finish(reason);
        co_return;
    }

    Engine::HttpRequest http;
    http.url = self->url;
    http.timeoutSeconds = TimeoutSeconds;
    http.certificateHandler = std::make_shared<YarvDownloadCertHandler>();
    http.downloadTo = partial;
    std::weak_ptr<YarvDownload> weak = self;
    http.onProgress = [weak](uint64_t loaded, uint64_t total) {
        auto job = weak.lock();
        if (!job || job->isDone) return;
        job->loadedSize = static_cast<int64_t>(loaded);
        job->totalSize = static_cast<int64_t>(total);
        job->progress = total > 0 ? static_cast<float>(static_cast<double>(loaded) / static_cast<double>(total)) : 0.0f;
    };
    self->request = Engine::Http::Send(std::move(http));
    Engine::HttpResponse response = co_await self->request;

    if (!response.ok()) {
        fs::remove(partial, ec);
        Engine::Debug::LogError("YarvDownload StartDownload request.SendWebRequest error");
        self->Finish(response.error.empty() ? "the request failed" : response.error);
        co_return;
    }
    // The whole body is in; only now does it take the file's place.
    fs::rename(partial, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        std::string reason = ec.message() + ": " + self->savePath;
        Engine::Debug::LogError("e.message===" + reason);
        self->Finish(reason);
        co_return;
    }
    self->progress = 1.0f;
    self->Finish({});
}

void YarvDownload::Finish(std::string failure) {
    error = std::move(failure);
    isDone = true;
    if (finishHandler) finishHandler(url, error);
}

} // namespace Orvane::Download
