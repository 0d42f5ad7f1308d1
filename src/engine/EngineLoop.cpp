/*
 * Drives the game one frame at a time: the stepping and running functions all go through Step,
 * which guards against nesting and hands the fixed order of phases to StepInside. Hooks, the
 * in-frame flag and the pending reset are file-level state shared by these functions. A reset
 * asked for while a frame runs or the scene lock is held is only noted, and Step carries it out
 * once the frame has closed.
 */
#include "engine/EngineLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GUI.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/FileReader.h"
#include "engine/FileWriter.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Singleton.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace Engine {
namespace {
struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};
std::vector<Hook> g_hooks;
int g_nextHook = 1;
bool g_inFrame = false;
bool g_resetPending = false;

void RunHooks(FramePhase phase) {
    // The index and the size are read afresh on each pass because a hook may add others: push_back
    // can move the vector, and a new hook of the same phase still runs in this pass.
    for (size_t i = 0; i < g_hooks.size(); ++i)
        if (g_hooks[i].phase == phase) {
            // Called through a copy, so that a hook that removes itself does not destroy the
            // function being run.
            auto fn = g_hooks[i].fn;
            fn();
        }
}
} // namespace

void EngineLoop::Step(float deltaSeconds) {
    if (g_inFrame) {
        Debug::LogError("EngineLoop.Step inside a frame refused");
        return;
    }
    // Clears the flag on every way out, an exception included. Its scope closes before the pending
    // check below, otherwise Reset would see a running frame and defer itself again.
    struct InFrame {
        InFrame() { g_inFrame = true; }
        ~InFrame() { g_inFrame = false; }
    };
    {
        InFrame frame;
        StepInside(deltaSeconds);
    }
    if (g_resetPending) Reset();
}

void EngineLoop::StepInside(float deltaSeconds) {
    auto& scene = Scene::Instance();
    Time::BeginFrame(deltaSeconds);
    // Must come before the drain: finished reads hand their results to the main-thread queue,
    // which the next line empties in this same frame.
    FileReader::WaitIdle();
    MainThread::Drain();
    RunHooks(FramePhase::BeforeUpdate);
    Input::BeginFrame();
    scene.RunStarts();
    Physics::Simulate(Time::deltaTime());
    EventSystem::Process();
    scene.RunUpdates();
    Scheduler::TickUpdate();
    scene.RunLateUpdates();
    CanvasUpdate::Perform();
    DrawList::Build();
    RunHooks(FramePhase::AfterLateUpdate);
    GUI::BeginFrame();
    scene.RunGUI();
    Scheduler::TickEndOfFrame();
    scene.FinishFrame();
    RunHooks(FramePhase::AfterFrame);
}

void EngineLoop::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

// The condition is also tested before the first step, so one that already holds costs no frame;
// with maxFrames 0 it is just evaluated.
bool EngineLoop::StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(deltaSeconds);
    }
    return condition();
}

long EngineLoop::RunRealtime(long maxFrames) {
    using clock = std::chrono::steady_clock;
    long frames = 0;
    auto last = clock::now();
    while (!Application::QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto frameLength = std::chrono::duration<double>(1.0 / fps);
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has no predecessor to measure and gets 0. Later deltas are capped, so a
        // 2 s stall advances the game by 0.25 s.
        Step(frames == 0 ? 0.0f : std::min(dt, 0.25f));
        ++frames;
        // Measured from the frame's start: at 60 fps a step of 5 ms leaves about 11.7 ms for
        // draining, and one longer than 16.7 ms leaves none.
        auto elapsed = clock::now() - now;
        // Idle time serves the results of workers (file reads, HTTP) at once instead of next frame.
        if (elapsed < frameLength)
            MainThread::DrainUntil(now + std::chrono::duration_cast<clock::duration>(frameLength));
    }
    return frames;
}

long EngineLoop::RunUnpaced(long maxFrames, float deltaSeconds) {
    long frames = 0;
    while (!Application::QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        Step(frames == 0 ? 0.0f : deltaSeconds);
        ++frames;
    }
    return frames;
}

int EngineLoop::AddFrameCallback(FramePhase phase, std::function<void()> fn) {
    // Ids keep counting across Reset, so one kept from before it never matches a newer hook.
    int id = g_nextHook++;
    g_hooks.push_back({id, phase, std::move(fn)});
    return id;
}

void EngineLoop::RemoveFrameCallback(int id) {
    std::erase_if(g_hooks, [id](const Hook& h) { return h.id == id; });
}

void EngineLoop::Quit() {
    Scene::Instance().BroadcastQuit();
    Application::Quit();
    // The file writes on the way land before the program goes on to end (inside a frame, the
    // frame's end waits for them).
    if (!g_inFrame) FileWriter::WaitIdle();
}

void EngineLoop::RequestReset() {
    if (g_inFrame || detail::SceneLock::Held()) g_resetPending = true;
    else Reset();
}

bool EngineLoop::ResetPending() { return g_resetPending; }

bool EngineLoop::InFrame() { return g_inFrame; }

void EngineLoop::Reset() {
    if (g_inFrame || detail::SceneLock::Held()) {
        if (!g_resetPending)
            Debug::LogWarning("EngineLoop.Reset inside a frame or callback: it runs when the frame ends (RequestReset)");
        g_resetPending = true;
        return;
    }
    // Cleared before the teardown, so a reset deferred while it runs stays pending for the end of
    // the next Step.
    g_resetPending = false;
    // Replies to requests of the old world must not reach the new one.
    Http::Reset();
    Scheduler::Clear();
    detail::DestroyAllSuspended();
    Scene::Instance().Clear();
    // Destroy callbacks may have started flows of their own.
    Scheduler::Clear();
    detail::DestroyAllSuspended();
    MainThread::Clear();
    // The old world's writes land, and are reported, before its services go.
    FileWriter::WaitIdle();
    Singletons::ResetAll();
    g_hooks.clear();
    Time::Reset();
    DeviceClock::Reset();
    Application::Reset();
    SystemInfo::Reset();
    Resources::Reset();
    Input::Reset();
    EventSystem::Reset();
    CanvasUpdate::Reset();
    RenderTexture::Reset();
    GUI::Reset();
    DrawList::Reset();
    Physics::Reset();
    LayerMask::Reset();
    Shader::Reset();
}

} // namespace Engine
