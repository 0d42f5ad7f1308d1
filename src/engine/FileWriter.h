// One worker thread that writes files in the order they were handed over (the record saves).
#pragma once
#include <functional>

namespace Engine {

class FileWriter {
public:
    /// Runs `work` on the writer after all work handed over before it. `done` runs afterwards on
    /// the main thread, at the next WaitIdle (the storage layer reports and runs hooks there).
    static void Write(std::function<void()> work, std::function<void()> done = {});
    /// Waits until all work handed over so far has run, then runs their `done`s here, in order.
    /// Main thread only. Work the writer has not begun yet is done by the waiter itself.
    static void WaitIdle();
    /// Runs the `done`s of the work already finished, in order, without waiting. Main thread only.
    static void RunFinished();
    /// True while work handed over has not had its `done` run.
    static bool Pending();
};

} // namespace Engine
