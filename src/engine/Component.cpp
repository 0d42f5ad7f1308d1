/*
 * Turns changes of a component's enabled flag into paired OnEnable and OnDisable calls, and keeps
 * the scene's frame lists in step.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    SyncRunnable();
    // Before Awake, or under an inactive object, only the flag changes and no callback runs here.
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (on && !enabledCalled_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        detail::RunCallback(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        detail::RunCallback(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::SyncRunnable() {
    if (phaseSlots_[0] < 0 && phaseSlots_[1] < 0 && phaseSlots_[2] < 0) return;
    Scene::Instance().SyncRunnable(this);
}

} // namespace Engine
