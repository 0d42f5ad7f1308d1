// The scene component that queues download jobs and runs them one at a time.
#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "core/net/YarvDownload.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Orvane::Download {

/// Starts at most one job per frame, in the order queued, and holds each job until it is done.
class YarvDownloadManager : public Engine::Component {
public:
    /// The manager of the loaded scenes, or a new one on a root object "YarvDownloadManager" that
    /// survives scene loads.
    static YarvDownloadManager& Instance();

    /// Queues a download of `url` into the folder `savePath`, named after the URL's last segment
    /// (savePath itself when the URL has no "/"). A last segment that is empty, "." or "..", or that
    /// holds a separator or a control character, is refused: logged, nothing queued, false returned.
    bool AddTask(const std::string& url, const std::string& savePath);
    bool AddTask(const std::string& url, const std::string& savePath, DownloadFinishHandler handler);
    /// True when nothing is queued and no job is held.
    bool IsAllFinish() const;
    /// Makes the job of `config`, holds it and starts it.
    void StartDownload(const YarvDownloadConfig& config);

    const std::deque<YarvDownloadConfig>& Queue() const { return queue; }
    const std::shared_ptr<YarvDownload>& CurrentDownload() const { return _download; }

protected:
    void Update() override;

private:
    static inline Engine::Ref<YarvDownloadManager> instance;
    static inline std::mutex _lock;
    std::deque<YarvDownloadConfig> queue;
    std::shared_ptr<YarvDownload> _download;
};

} // namespace Orvane::Download
