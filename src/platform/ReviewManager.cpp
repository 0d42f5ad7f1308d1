// ReviewManager: the installed review manager and the local stand-in.
#include "platform/ReviewManager.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/Singleton.h"

namespace Platform {

// Keeps one replaceable review manager behind static accessors and plays a two-step review flow
// locally. A request hands out an id and remembers it, and a launch uses that id up. Both steps
// settle their outcome before they wait a frame, so changing the scripted errors during the wait
// affects later calls only.
const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "NoError";
}

namespace {
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IReviewManager> manager = std::make_unique<LocalReviewManager>();
};
} // namespace

IReviewManager& ReviewManager::Instance() { return *Installed::Instance().manager; }
// The previous manager is destroyed here, so a reference taken earlier from Instance must not be
// kept. Instance dereferences the pointer unchecked, so `manager` must not be null.
void ReviewManager::Install(std::unique_ptr<IReviewManager> manager) { Installed::Instance().manager = std::move(manager); }
void ReviewManager::Reset() { Installed::ResetInstance(); }

Engine::Task<ReviewFlowAnswer> LocalReviewManager::RequestReviewFlow() {
    ++requests_;
    Engine::Debug::Log("ReviewManager RequestReviewFlow");
    ReviewFlowAnswer answer;
    answer.error = requestError;
    if (requestError == ReviewErrorCode::NoError) {
        // A scripted failure leaves `info` empty and uses up no id.
        answer.info = PlayReviewInfo{nextId_++};
        prepared_.push_back(answer.info->id);
    }
    co_await Engine::NextFrame();
    co_return answer;
}

Engine::Task<ReviewErrorCode> LocalReviewManager::LaunchReviewFlow(PlayReviewInfo info) {
    ++launches_;
    Engine::Debug::Log("ReviewManager LaunchReviewFlow " + std::to_string(info.id));
    ReviewErrorCode result = launchError;
    auto it = std::find(prepared_.begin(), prepared_.end(), info.id);
    // An unknown id overrides `launchError`. A known one is used up even when the launch is
    // scripted to fail: if id 1 fails that way, launching it again still fails after `launchError`
    // returns to NoError.
    if (it == prepared_.end())
        result = ReviewErrorCode::ErrorLaunchingFlow;
    else
        prepared_.erase(it);
    co_await Engine::NextFrame();
    co_return result;
}

} // namespace Platform
