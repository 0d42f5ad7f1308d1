// The star burst of the multiplier clear screen: stars burst from the star count and fly to the league badge.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

class StarPopWidget : public Engine::Component {
public:
    /// Where the stars start (the screen's star count).
    Engine::GameObject* from = nullptr;
    /// "+{0}" with the stars won; hidden while the widget runs.
    Engine::Text* starCount = nullptr;
    /// Parent of the star copies; positions are local to it.
    Engine::GameObject* CollectItemRoot = nullptr;
    /// The star template (with a canvas group).
    Engine::GameObject* CollectItem = nullptr;
    std::vector<Engine::GameObject*> ItemsPool;
    /// The league badge, where the stars land.
    Engine::GameObject* toRank = nullptr;
    /// Called with a star's index when it lands; set by the opener.
    std::function<void(int)> rankAction;
    /// Burst seconds.
    float rMoveTime = 0.3f;
    /// Upper bound of each star's random hover, seconds.
    float rDelayMaxTime = 0.3f;
    /// Flight seconds to the badge.
    float moveTime = 0.6f;
    /// Multiplies burst, hover and flight times.
    int speed = 1;
    /// Most stars flown for one pop.
    int countLimit = 10;

    /// Starts the burst for `count` stars won; returns how many will land (0 when none fly).
    int startPopAnim(int count);
    void popRankAction(int index);

protected:
    void OnEnable() override;

private:
    int Burst(int count);
    void Fly(Engine::Vector3 start, Engine::Vector3 target, int index, Engine::Vector3 hover, float hoverTime);
};
