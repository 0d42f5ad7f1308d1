// The gem counter: a number, gems that fly in along a curve from screen points, and gems thrown out again.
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

class GemCollectWidget : public Engine::Component {
public:
    Engine::Text* CountText = nullptr;
    Engine::Image* Icon = nullptr;
    /// States "Show" and "Hide".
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
    /// Gems queued or in the air.
    int CollectCount = 0;

    Engine::Vector3 PopToWorldPos{};
    float intervalPopTime = 0.05f;
    float scaleTime = 0.2f;
    float fadeRate = 0.3f;
    /// Gems thrown out and not yet landed.
    int PopCount = 0;
    /// At most this many icons fly per throw; each stands for CountPerPop gems.
    int MaxCount = 20;
    int CountPerPop = 1;

    void Init(int count);
    void RefreshCountText(int count);
    void Show();
    void Hide();
    void AddWorldPos(Engine::Vector3 worldPos, int count);
    void ClearLeftAnim();
    void onCollectItem(BaseEventParams* obj);
    void SetPopWorldPos(Engine::Vector3 worldPos) { PopToWorldPos = worldPos; }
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
