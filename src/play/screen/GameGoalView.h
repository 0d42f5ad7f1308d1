// The row of goal cards in the in-level top bar: dealt at each attempt, folded when done, slid together.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace Engine {
class GameObject;
}
class TargetItem;

class GameGoalView : public Engine::Component {
public:
    std::vector<TargetItem*> targetItems;
    float offset_Y = 0.1f;
    /// Local x of each card slot in the row (the layout; the screen template sets it).
    std::vector<float> slotX;
    std::vector<Engine::Vector3> targetItemsPos;

    static constexpr float dealStep = 0.15f;
    static constexpr float foldWait = 0.7f;
    static constexpr float slideTime = 0.2f;
    static constexpr float appearWait = 0.3f;

    void Init();
    Engine::Task<void> UpdateCount();
    Engine::GameObject* GetFirst() const;
    void Clear();

    /// Seconds at which each card started to deal in the last Init (for tests).
    std::vector<double> dealStarts;

private:
    Engine::Task<void> StartAnim();
    void InitPos();
    Engine::Task<void> DisappearIfNeed();
    Engine::Task<void> AppearIfNeed();
};
