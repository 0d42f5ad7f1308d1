// The frame loop: steps frames with an explicit delta (tests, scripted runs) or in real time.
#pragma once
#include <functional>

namespace Engine {

enum class FramePhase { BeforeUpdate, AfterLateUpdate, AfterFrame };

class EngineLoop {
public:
    /// One frame: time, main-thread queue, input, starts, pointer events, updates, frame waits, late
    /// updates, canvases and layouts, GUI, end-of-frame waits, destroys and scene loads.
    static void Step(float deltaSeconds);
    static void StepFrames(int frames, float deltaSeconds = 1.0f / 30.0f);
    /// Steps until `condition` holds (checked after each frame); false when `maxFrames` ran out.
    static bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000,
                          float deltaSeconds = 1.0f / 30.0f);
    /// Runs in real time at the target frame rate until Application::Quit or `maxFrames` (-1: no limit).
    static long RunRealtime(long maxFrames = -1);
    /// Steps frames back to back without waiting on the wall clock, each advancing game time by
    /// `deltaSeconds`, until Application::Quit or `maxFrames` (-1: no limit). For scripted runs.
    static long RunUnpaced(long maxFrames, float deltaSeconds);

    /// A system hook run every frame in `phase` (input, rendering, audio). Returns its id.
    static int AddFrameCallback(FramePhase phase, std::function<void()> fn);
    static void RemoveFrameCallback(int id);

    /// Tells the components that the application quits.
    static void Quit();
    /// A clean world: every object destroyed, every flow freed, clocks, queues and singletons reset.
    /// Inside a frame, a callback or a flow it becomes RequestReset (the caller's frame is in use).
    static void Reset();
    /// Resets once the current frame has ended (at once outside a frame).
    static void RequestReset();
    static bool ResetPending();
    /// True while a frame runs (from Step's start to the end of its AfterFrame hooks).
    static bool InFrame();

private:
    static void StepInside(float deltaSeconds);
};

} // namespace Engine
