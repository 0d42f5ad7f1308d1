// TTask: forwards to its task state and re-raises Finished with itself.
#include "core/flow/TTask.h"

TTask::TTask(Orvane::FrameRoutine routine) { Init(std::move(routine), true, {}, LifeTime::Scene); }

TTask::TTask(Orvane::FrameRoutine routine, bool autoStart, LifeTime lifeTime) {
    Init(std::move(routine), autoStart, {}, lifeTime);
}

TTask::TTask(Orvane::FrameRoutine routine, bool autoStart, std::string name, LifeTime lifeTime) {
    Init(std::move(routine), autoStart, std::move(name), lifeTime);
}

void TTask::Init(Orvane::FrameRoutine routine, bool autoStart, std::string name, LifeTime lifeTime) {
    impl_ = std::make_shared<Impl>();
    impl_->Name = std::move(name);
    impl_->_task = lifeTime == LifeTime::App ? TaskManager::CreateZombieTask(std::move(routine))
                                             : TaskManager::CreateTask(std::move(routine));
    // The running wrapper keeps the handle's data alive; the state itself holds it only weakly, so
    // that nothing is kept once the task has ended and no handle is left.
    impl_->_task->Finished.AddListener([weak = std::weak_ptr<Impl>(impl_)](bool manual) {
        if (auto impl = weak.lock()) impl->Finished.Invoke(manual, TTask(impl));
    });
    if (autoStart) impl_->_task->Start(impl_);
}

const std::string& TTask::Name() const {
    static const std::string empty;
    return impl_ ? impl_->Name : empty;
}

void TTask::SetName(std::string name) {
    if (impl_) impl_->Name = std::move(name);
}

Engine::Event<bool, TTask>& TTask::Finished() {
    if (!impl_) throw std::logic_error("TTask.Finished on an empty task");
    return impl_->Finished;
}
