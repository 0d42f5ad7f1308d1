// TTask: the handle of a frame-stepped routine run as a task, with start, stop, pause and Finished.
#pragma once
#include <memory>
#include <string>

#include "core/flow/FrameRoutine.h"
#include "core/flow/LifeTime.h"
#include "engine/Event.h"
#include "core/flow/TaskManager.h"

/// A cheap, copyable handle; copies share the task. The task runs on while its routine has steps,
/// whether or not a handle is kept.
class TTask {
public:
    TTask() = default;
    /// A scene task, started at once (its first step runs before the constructor returns).
    explicit TTask(Orvane::FrameRoutine routine);
    /// A lasting task when `lifeTime` is App, else a scene task; started at once only when `autoStart`.
    TTask(Orvane::FrameRoutine routine, bool autoStart, LifeTime lifeTime = LifeTime::Scene);
    TTask(Orvane::FrameRoutine routine, bool autoStart, std::string name, LifeTime lifeTime = LifeTime::Scene);

    bool valid() const { return impl_ != nullptr; }
    bool Running() const { return impl_ && impl_->_task->Running(); }
    bool Paused() const { return impl_ && impl_->_task->Paused(); }
    void Start() { if (impl_) impl_->_task->Start(impl_); }
    void Stop() { if (impl_) impl_->_task->Stop(); }
    void Pause() { if (impl_) impl_->_task->Pause(); }
    void Unpause() { if (impl_) impl_->_task->Unpause(); }

    /// For the caller's use only.
    const std::string& Name() const;
    void SetName(std::string name);

    /// Raised once when the routine ends: (manual: ended through Stop, the task). A handler gets its
    /// task as the argument; one that holds a copy of its own task keeps that task alive for ever.
    Engine::Event<bool, TTask>& Finished();

    bool operator==(const TTask& o) const { return impl_ == o.impl_; }

private:
    struct Impl {
        std::shared_ptr<TaskManager::TaskState> _task;
        std::string Name;
        Engine::Event<bool, TTask> Finished;
    };
    explicit TTask(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
    void Init(Orvane::FrameRoutine routine, bool autoStart, std::string name, LifeTime lifeTime);

    std::shared_ptr<Impl> impl_;
};
