// TaskManager: the two hidden runners of tasks, and the state of one running routine.
#pragma once
#include <memory>

#include "core/flow/FrameRoutine.h"
#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class TaskManager : public Engine::Component {
public:
    /// One wrapped routine: started, stopped, paused and resumed; raises Finished once it ends.
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        TaskState(Orvane::FrameRoutine routine, bool shouldRunEvenSceneDeleted);

        bool Running() const { return running_; }
        bool Paused() const { return paused_; }
        /// Starts stepping on the runner; the first step runs inside the call. Does nothing while the
        /// task already runs. `holder` is kept alive while the task runs (a handle's shared data).
        void Start(std::shared_ptr<const void> holder = {});
        /// The routine is not stepped again; Finished(true) is raised at the runner's next resumption.
        void Stop();
        /// Holds the routine where it is until Unpause.
        void Pause() { paused_ = true; }
        void Unpause() { paused_ = false; }

        /// Handlers get `manual`: true when the task ended through Stop.
        Engine::Event<bool> Finished;

    private:
        static Engine::Routine CallWrapper(std::shared_ptr<TaskState> self, std::shared_ptr<const void> holder);

        Orvane::FrameRoutine _routine;
        bool _shouldRunEvenSceneDeleted;
        bool _stopped = false;
        bool running_ = false;
        bool paused_ = false;
        int run_ = 0;
        Engine::Coroutine wrapper_;
    };

    /// A new task state, not started, for the scene runner and for the lasting runner.
    static std::shared_ptr<TaskState> CreateTask(Orvane::FrameRoutine routine);
    static std::shared_ptr<TaskState> CreateZombieTask(Orvane::FrameRoutine routine);
    /// Creates the runners ("TaskManager", and "ZombieTaskManager" kept across scene loads).
    static void Prepare();
    /// Stops every routine of the scene runner; lasting tasks run on.
    static void ClearAllTask();

private:
    static inline Engine::Ref<TaskManager> _singleton;
    static inline Engine::Ref<TaskManager> _singletonZombie;
};
