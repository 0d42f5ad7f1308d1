// The animated on/off switch of the settings and pause screens.
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class SettingSwitchItem : public Engine::Component {
public:
    static constexpr float OnX = 58;
    static constexpr float OffX = -58;

    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> closeBG;
    Engine::Ref<Engine::Image> openBG;
    Engine::Ref<Engine::Transform> pointRectTrans;
    Engine::Ref<Engine::Image> closePoint;
    Engine::Ref<Engine::Image> openPoint;
    float moveDuration = 0.3f;
    /// Run after each change made by the player; may be empty.
    std::function<void(bool)> OnValueChanged;

    /// The player flipped the toggle: the look animates, the callback runs at once.
    void OnToggleValueChanged(bool val);
    /// Shows the state at once, without animation and without notifying anyone.
    void SetVal(bool val);
    /// Builds a switch row (backgrounds, knob, toggle) under a screen template's panel.
    static SettingSwitchItem* Build(Engine::GameObject* parent, const char* name, Engine::Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(float x, float alpha);
    Engine::ListenerId listener_ = 0;
    bool animating_ = false;
    float elapsed_ = 0;
    float fromX_ = 0, toX_ = 0, fromAlpha_ = 0, toAlpha_ = 0;
};
