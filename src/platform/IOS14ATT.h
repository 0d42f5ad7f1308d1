// The platform's tracking-authorization prompt, and a local stand-in: by default the feature does not
// apply (nothing is asked, the status stays not determined); tests can make it apply and script the answer.
#pragma once
#include <memory>

namespace Platform {

/// The platform's authorization status.
enum class TrackingStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;
    /// The feature applies on this platform.
    virtual bool IsNeeded() = 0;
    virtual TrackingStatus Status() = 0;
    /// Asks the platform prompt (at start-up, or after the game's own dialog); the answer arrives later.
    virtual void Request() = 0;
    /// A request has been made and its answer has not arrived yet.
    virtual bool IsRequestPending() = 0;
};

/// Answers a request `answerFrames` frames later with the scripted answer, once: like the platform,
/// a later request while the status is determined answers at once with the same status. A request
/// where the feature does not apply does nothing.
class LocalTrackingAuthorization : public ITrackingAuthorization {
public:
    bool IsNeeded() override { return needed; }
    TrackingStatus Status() override;
    void Request() override;
    bool IsRequestPending() override;

    /// The answer the next prompt gets and the frames until it arrives; negative frames: never.
    /// Throws std::invalid_argument for a status outside 0 to 3.
    void ScriptAnswer(int status, int frames);

    bool needed = false;
    int RequestCount() const { return requests_; }

private:
    struct State {
        TrackingStatus status = TrackingStatus::NotDetermined;
        bool pending = false;
    };
    TrackingStatus answer_ = TrackingStatus::Authorized;
    int answerFrames_ = 1;
    int requests_ = 0;
    /// Shared with a waiting answer, which outlives a replaced stand-in harmlessly.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Platform

/// The game's door to the installed tracking-authorization service (the local stand-in unless
/// another one is installed).
class IOS14ATT {
public:
    static void RequestTrackingAuthorization();
    static bool GetNeedIOS14ATT();
    static void RequestTrackingAuthorizationByNotification();
    /// Tracking allowed: authorized, or a platform without the feature.
    static bool isTrackingEnabled();
    static Platform::TrackingStatus GetStatus();
    static bool IsRequestPending();

    static Platform::ITrackingAuthorization& Instance();
    static void Install(std::unique_ptr<Platform::ITrackingAuthorization> service);
    static void Reset();
};
