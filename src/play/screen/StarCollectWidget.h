// The star counter of the in-level top bar: a number, and stars that fly from screen points into it.
#pragma once
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Math.h"
#include "play/screen/FlyInCounterWidget.h"
#include "engine/Task.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace Engine

/// CollectCount: stars queued or in the air; the level-won step waits for 0.
class StarCollectWidget : public FlyInCounterWidget {
public:
    void ClearLeftAnim() override;
    void onCollectItem(BaseEventParams* obj);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> Fly(Engine::GameObject* star, int i, Engine::Vector3 to);
};
