// The queue through which worker threads hand results back to the main thread.
#pragma once
#include <chrono>
#include <functional>

namespace Engine {

class MainThread {
public:
    /// Queues `fn` to run on the main thread at the start of the next frame. Any thread.
    static void Post(std::function<void()> fn);
    /// Runs what was queued before the call (the frame loop calls it).
    static void Drain();
    /// Waits until `deadline`, running what is posted meanwhile as it arrives (the frame loop's idle
    /// time, so that a worker's result is handled within the frame it arrives in).
    static void DrainUntil(std::chrono::steady_clock::time_point deadline);
    static bool IsMainThread();
    /// Marks the calling thread as the main thread (start-up, tests).
    static void BindCurrentThread();
    static size_t PendingCount();
    static void Clear();
};

} // namespace Engine
