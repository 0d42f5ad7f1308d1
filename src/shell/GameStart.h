// The start-up component: the ordered start sequence, then focus, pause, quit, low memory,
// reachability, the frame-rate meter and the in-process restart. The steps of later subsystems
// come through IStartSteps.
#pragma once
#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "engine/Component.h"
#include "engine/Light.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "platform/AdMobConfig.h"
#include "platform/ISConfig.h"

class GameStart : public Engine::Component {
public:
    /// The directional light of the scene (its shadows may be switched off).
    Engine::Ref<Engine::Light> directionalLight;
    /// The trusted clock's local time when the sequence reached its last loading step.
    static inline Orvane::DateTime GameStartTime;
    /// Set once at the end of the first start sequence and never reset (not by a restart either).
    static inline bool IsStarted = false;
    static inline bool isFirstOpen = false;
    static inline Engine::Ref<GameStart> instance;
    /// Set when a step failed in a way that leaves no playable game: the one line to show.
    static inline std::optional<std::string> failure;

    static bool ShowFPS();
    static void SetShowFPS(bool on) { showFPS = on; }
    /// The measured frame rate (debug builds); the window draws it while ShowFPS() is on.
    float FPS() const { return m_FPS; }
    bool IsInternetReachable() const { return isInternetReachable; }

    static void InitCore();
    void InitLightShadow();
    static Orvane::Ad::ISConfig GetISConfig();
    static const Orvane::Ad::AdMobConfig& GetAdMobConfig();
    /// Restarts the game in-process: kept roots destroyed, both buses emptied, the first scene
    /// loaded again (at the end of this frame), whose GameStart runs the sequence again.
    void restartApp();
    /// The reachability watcher (never ends; dies with the scene).
    Engine::Task<void> CheckInternet();
    /// The running start sequence.
    const Engine::Task<void>& StartTask() const { return startTask_; }

    static constexpr float Progress1 = 0.4f;
    static constexpr float Progress2 = 0.440625f;
    static constexpr float Progress3 = 0.66875f;
    static constexpr float Progress4 = 0.96875f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnLowMemory() override;
    void OnDestroy() override;

private:
    Engine::Task<void> StartSequence();
    void SendProgress(float progress);
    void Fail(const std::string& step, const std::string& reason);

    static inline bool showFPS = false;
    float m_LastUpdateShowTime = 0;
    float m_UpdateShowDeltaTime = 0.01f;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
    bool isInternetReachable = true;
    Engine::Task<void> startTask_;
};
