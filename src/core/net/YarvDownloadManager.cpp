// The download queue component and its file-name checks.
#include "core/net/YarvDownloadManager.h"

#include <filesystem>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane::Download {

namespace {

// Bytes are read as unsigned so that those from 0x80 up, as in UTF-8 names, compare above 0x20 and
// pass; as signed char they would be negative and refused.
bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

// The lock covers lookup and creation together, so two callers cannot each make a manager. A
// destroyed manager leaves the reference empty, and the next call searches again.
YarvDownloadManager& YarvDownloadManager::Instance() {
    std::lock_guard guard(_lock);
    if (!instance) {
        if (auto* found = Engine::Scene::Instance().FindObjectOfType<YarvDownloadManager>(true)) {
            instance = found;
        } else {
            auto* go = Engine::GameObject::Create("YarvDownloadManager");
            instance = go->AddComponent<YarvDownloadManager>();
            Engine::DontDestroyOnLoad(go);
        }
    }
    return *instance;
}

bool YarvDownloadManager::AddTask(const std::string& url, const std::string& savePath) {
    return AddTask(url, savePath, nullptr);
}

// A refusal never reaches `handler`; the false result is the only signal to the caller.
bool YarvDownloadManager::AddTask(const std::string& url, const std::string& savePath, DownloadFinishHandler handler) {
    std::string filePath = savePath;
    auto slash = url.rfind('/');
    // With savePath "dl", the URL "pack/a.png" is written to "dl/a.png".
    if (slash != std::string::npos) {
        // The name comes from outside; it must stay a plain file name inside the folder.
        std::string name = url.substr(slash + 1);
        if (!IsSafeFileName(name)) {
            Engine::Debug::LogError("YarvDownloadManager AddTask refused " + url + ": no safe file name");
            return false;
        }
        filePath = (std::filesystem::path(savePath) / name).string();
    }
    YarvDownloadConfig config(url, filePath);
    config.finshCallBack = std::move(handler);
    queue.push_back(std::move(config));
    return true;
}

// A finished job counts as held until the next Update drops it, so this is still false inside that
// job's finish handler.
bool YarvDownloadManager::IsAllFinish() const { return queue.empty() && !_download; }

// The job must be owned by a shared_ptr before it starts, because it calls shared_from_this to
// keep itself alive.
void YarvDownloadManager::StartDownload(const YarvDownloadConfig& config) {
    _download = std::make_shared<YarvDownload>(config);
    _download->StartDownload();
}

void YarvDownloadManager::Update() {
    if (_download) {
        // A job is held until it ends, so that jobs never overlap.
        if (_download->IsDone()) _download.reset();
        // The frame that drops a finished job starts none; the next queued one begins a frame
        // later.
        return;
    }
    if (!queue.empty()) {
        // Taken out of the queue before it starts, so no later frame can start it again.
        YarvDownloadConfig next = std::move(queue.front());
        queue.pop_front();
        StartDownload(next);
    }
}

} // namespace Orvane::Download
