// Base of the in-level counters that items fly into: a number, the queue of screen points and counts
// they come from, and the throw-out members.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace Engine

class FlyInCounterWidget : public Engine::Component {
public:
    Engine::Text* CountText = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Animator* anim = nullptr;
    std::vector<Engine::GameObject*> ItemsPool;
    Engine::GameObject* CollectItemRoot = nullptr;
    Engine::GameObject* CollectItem = nullptr;
    Engine::GameObject* iconPoint = nullptr;
    std::vector<Engine::Vector3> CollectWorldPosList;
    std::vector<int> CollectCountList;
    float intervalTime = 0.05f;
    float fadeInTime = 0.2f;
    float moveTime = 0.4f;
    int speed = 2;
    float TotalCount = 0;
    int CollectScore = 0;
    /// Items queued or in the air.
    int CollectCount = 0;
    /// Where thrown-out items go; only the gem counter throws.
    Engine::Vector3 PopToWorldPos{};
    float intervalPopTime = 0.05f;
    float scaleTime = 0.2f;
    float fadeRate = 0.3f;
    /// Items thrown out and not yet landed.
    int PopCount = 0;
    /// At most this many icons fly per throw; each stands for CountPerPop items.
    int MaxCount = 20;
    int CountPerPop = 1;

    /// Shows `count`; nothing queued or in the air.
    void Init(int count);
    /// Shows `count`, or the running total when it is negative.
    void RefreshCountText(int count);
    /// Queues `count` items to fly in from `worldPos`.
    void AddWorldPos(Engine::Vector3 worldPos, int count);
    virtual void ClearLeftAnim() = 0;
    void SetPopWorldPos(Engine::Vector3 worldPos) { PopToWorldPos = worldPos; }
};
