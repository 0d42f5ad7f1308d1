// The gem counter: a number, gems that fly in along a curve from screen points, and gems thrown out again.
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

/// `anim` has the states "Show" and "Hide".
class GemCollectWidget : public FlyInCounterWidget {
public:
    void Show();
    void Hide();
    void ClearLeftAnim() override;
    void onCollectItem(BaseEventParams* obj);
    /// Throws `count` gems from the icon to PopToWorldPos; "PopCollectGemItem" is sent as each lands.
    void PopItems(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::GameObject* TakeItem();
    Engine::Task<void> Fly(Engine::GameObject* gem, int i, Engine::Vector3 from, Engine::Vector3 to);
    Engine::Task<void> Pop(Engine::GameObject* gem, int i, Engine::Vector3 to, int gems);
};
