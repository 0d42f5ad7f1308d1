// The star counter of the in-level top bar: a number, and stars that fly from screen points into it.
#pragma once
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace Engine

class StarCollectWidget : public Engine::Component {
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
    /// Stars queued or in the air; the level-won step waits for 0.
    int CollectCount = 0;
    /// The gem counter's throw-out members; only Init and SetPopWorldPos touch them here.
    Engine::Vector3 PopToWorldPos{};
    float intervalPopTime = 0.05f;
    float scaleTime = 0.2f;
    float fadeRate = 0.3f;
    int PopCount = 0;
    int MaxCount = 20;
    int CountPerPop = 1;

    void Init(int count);
    void RefreshCountText(int count);
    void AddWorldPos(Engine::Vector3 worldPos, int count);
    void ClearLeftAnim();
    void onCollectItem(BaseEventParams* obj);
    void SetPopWorldPos(Engine::Vector3 worldPos) { PopToWorldPos = worldPos; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> Fly(Engine::GameObject* star, int i, Engine::Vector3 to);
};
