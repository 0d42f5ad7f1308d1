// TaskManager: runners and the wrapper routine that steps a task's routine once per wait.
#include "core/flow/TaskManager.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {
// The scene runner's running tasks, for ClearAllTask.
std::vector<std::weak_ptr<TaskManager::TaskState>>& SceneTasks() {
    static std::vector<std::weak_ptr<TaskManager::TaskState>> tasks;
    return tasks;
}
} // namespace

TaskManager::TaskState::TaskState(Orvane::FrameRoutine routine, bool shouldRunEvenSceneDeleted)
    : _routine(std::move(routine)), _shouldRunEvenSceneDeleted(shouldRunEvenSceneDeleted) {}

void TaskManager::TaskState::Start(std::shared_ptr<const void> holder) {
    if (running_) return;
    Prepare();
    TaskManager* runner = (_shouldRunEvenSceneDeleted ? _singletonZombie : _singleton).get();
    running_ = true;
    _stopped = false;
    if (!_shouldRunEvenSceneDeleted) {
        auto& list = SceneTasks();
        std::erase_if(list, [](const auto& w) { return w.expired(); });
        list.push_back(weak_from_this());
    }
    // Owned by the runner, so that a scene task ends with the scene's runner.
    int run = ++run_;
    wrapper_ = Engine::StartCoroutine(CallWrapper(shared_from_this(), std::move(holder)), runner);
    // A wrapper cancelled with its runner (scene unload) ends the task without Finished.
    wrapper_.OnDone([weak = weak_from_this(), run] {
        auto self = weak.lock();
        if (self && self->run_ == run) self->running_ = false;
    });
}

void TaskManager::TaskState::Stop() {
    _stopped = true;
    running_ = false;
}

Engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> self,
                                                    std::shared_ptr<const void> holder) {
    (void)holder; // kept in the frame while the task runs
    using Kind = Orvane::FrameRoutine::Step::Kind;
    // A task stopped and started again before this wrapper saw the stop has a newer wrapper; this
    // one then bows out without a step or Finished, so the routine is never stepped twice a frame.
    const int run = self->run_;
    while (self->running_ && self->run_ == run) {
        if (self->paused_) {
            co_yield nullptr;
            continue;
        }
        bool more;
        try {
            more = self->_routine.MoveNext();
        } catch (...) {
            // The error ends the task without Finished; the engine logs it.
            self->running_ = false;
            throw;
        }
        if (!more) {
            self->running_ = false;
            break;
        }
        Orvane::FrameRoutine::Step step = self->_routine.TakeCurrent();
        switch (step.kind) {
        case Kind::Frame: co_yield nullptr; break;
        case Kind::Wait: co_yield step.wait; break;
        case Kind::Routine:
            co_yield Engine::StartCoroutine(Orvane::FrameRoutine::Run(std::move(*step.routine)));
            break;
        case Kind::Coroutine: co_yield step.coroutine; break;
        }
    }
    if (self->run_ == run) self->Finished.Invoke(self->_stopped);
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Orvane::FrameRoutine routine) {
    Prepare();
    return std::make_shared<TaskState>(std::move(routine), false);
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateZombieTask(Orvane::FrameRoutine routine) {
    Prepare();
    return std::make_shared<TaskState>(std::move(routine), true);
}

void TaskManager::Prepare() {
    if (!_singleton) _singleton = Engine::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    if (!_singletonZombie) {
        auto* go = Engine::GameObject::Create("ZombieTaskManager");
        Engine::DontDestroyOnLoad(go);
        _singletonZombie = go->AddComponent<TaskManager>();
    }
}

void TaskManager::ClearAllTask() {
    auto tasks = std::move(SceneTasks());
    SceneTasks().clear();
    for (auto& w : tasks)
        if (auto task = w.lock()) task->Stop();
}
