// The rank badge on the screens around a level: the player's league rank and the season's
// countdown, or "FINISHED" once the season has ended.
#pragma once
#include "core/event/BaseEventParams.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

class RankIconWidget : public Engine::Cloneable<RankIconWidget, Engine::Component> {
public:
    Engine::Ref<Engine::Text> rankText;
    /// Its parent node is the countdown's box.
    Engine::Ref<Engine::Text> rankCountdownText;
    Engine::Color countdownColor{1, 1, 1, 1};
    Engine::Color finishColor{1, 0.35f, 0.3f, 1};

    void init() {}
    void updateRankText();
    void setCountdownText();
    void OnTimerUpdate(BaseEventParams* params);
    void OnStatusChange(BaseEventParams* params);

    /// The badge of a level screen's rank widget: the one it has, or one made on it with its
    /// "RankText" and a countdown box.
    static RankIconWidget* On(Engine::GameObject* widget);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
