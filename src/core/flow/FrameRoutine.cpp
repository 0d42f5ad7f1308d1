// FrameRoutine: running a hand-stepped routine as an engine routine.
#include "core/flow/FrameRoutine.h"

namespace Orvane {

Engine::Routine FrameRoutine::Run(FrameRoutine routine) {
    while (routine.MoveNext()) {
        Step step = routine.TakeCurrent();
        switch (step.kind) {
        case Step::Kind::Frame: co_yield nullptr; break;
        case Step::Kind::Wait: co_yield step.wait; break;
        case Step::Kind::Routine: co_yield Engine::StartCoroutine(Run(std::move(*step.routine))); break;
        case Step::Kind::Coroutine: co_yield step.coroutine; break;
        }
    }
}

} // namespace Orvane
