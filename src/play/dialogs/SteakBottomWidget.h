// The win-streak strip: crowns, glow, the entrance and crown animations, and the change it shows once.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine
class AnimationEventsTrigger;
class SteakProgressBar;

/// Acts when its object becomes active: shows the saved streak level, or animates the pending change.
class SteakBottomWidget : public Engine::Component {
public:
    SteakProgressBar* fillBar = nullptr;
    /// Crown pictures, index = streak level.
    std::vector<Engine::GameObject*> crowns;
    /// Shown while the level is above 0.
    Engine::GameObject* cParticle = nullptr;
    /// The strip's entrance animation (may be absent).
    Engine::Animator* animNode = nullptr;
    AnimationEventsTrigger* nodeAnimEvent = nullptr;
    /// Shown while the level is above 0.
    Engine::GameObject* glow = nullptr;
    int inHash = 0;
    /// The crown animation (may be absent).
    Engine::Animator* anim = nullptr;
    AnimationEventsTrigger* crownAnimEvent = nullptr;
    int addCrownHash = 0;
    int clearCrownHash = 0;

    static constexpr const char* InState = "Base Layer.lianshengdibudonghua";
    static constexpr const char* AddCrownState = "Base Layer.lianshengtubiao2";
    static constexpr const char* ClearCrownState = "Base Layer.lianshengtubiao3";

    void initWinSteak(int count);
    void setCrownImage(int index);
    void setFillText(int index);
    void playInAnim();
    void steakAddAnim(int from, int to);
    void steakFailAnim(int from);
    void addWinSteak(int fCount, int tCount);
    void clearWinSteak(int fCount, int tCount);

    /// Builds a strip of `width` under `parent` (crowns, bar with two marks, animations) and returns it.
    static SteakBottomWidget* Build(Engine::GameObject* parent, std::string name, float width);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFill(int index);
    Engine::Coroutine fill_;
};
