// IOS14ATT: the installed tracking-authorization service and the local stand-in.
#include "platform/IOS14ATT.h"

#include <stdexcept>
#include <string>

#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "engine/Task.h"

namespace Platform {

namespace {

struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<ITrackingAuthorization> service = std::make_unique<LocalTrackingAuthorization>();
};

template <class State>
Engine::Task<void> AnswerLater(std::shared_ptr<State> state, TrackingStatus answer, int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    state->status = answer;
    state->pending = false;
    Engine::Debug::Log("IOS14ATT answer " + std::to_string(static_cast<int>(answer)));
}

} // namespace

TrackingStatus LocalTrackingAuthorization::Status() { return state_->status; }

bool LocalTrackingAuthorization::IsRequestPending() { return state_->pending; }

void LocalTrackingAuthorization::ScriptAnswer(int status, int frames) {
    if (status < 0 || status > 3)
        throw std::invalid_argument("IOS14ATT: no authorization status " + std::to_string(status));
    answer_ = static_cast<TrackingStatus>(status);
    answerFrames_ = frames;
}

void LocalTrackingAuthorization::Request() {
    if (!needed) return;
    ++requests_;
    Engine::Debug::Log("IOS14ATT Request");
    // The platform prompts once; afterwards it answers with the status it has.
    if (state_->pending || state_->status != TrackingStatus::NotDetermined) return;
    state_->pending = true;
    if (answerFrames_ < 0) return;
    AnswerLater(state_, answer_, answerFrames_).Forget();
}

} // namespace Platform

void IOS14ATT::RequestTrackingAuthorization() { Instance().Request(); }

bool IOS14ATT::GetNeedIOS14ATT() { return Instance().IsNeeded(); }

void IOS14ATT::RequestTrackingAuthorizationByNotification() { Instance().Request(); }

bool IOS14ATT::isTrackingEnabled() {
    auto& service = Instance();
    return !service.IsNeeded() || service.Status() == Platform::TrackingStatus::Authorized;
}

Platform::TrackingStatus IOS14ATT::GetStatus() { return Instance().Status(); }

bool IOS14ATT::IsRequestPending() { return Instance().IsRequestPending(); }

Platform::ITrackingAuthorization& IOS14ATT::Instance() { return *Platform::Installed::Instance().service; }

void IOS14ATT::Install(std::unique_ptr<Platform::ITrackingAuthorization> service) {
    Platform::Installed::Instance().service = std::move(service);
}

void IOS14ATT::Reset() { Platform::Installed::ResetInstance(); }
