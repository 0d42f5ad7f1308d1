// The home screen's versus entry: season countdown or "Finished", the free-entry dot, the lobby on tap.
#pragma once
#include <memory>

#include "core/flow/YarvTimer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "pass/GActivity.h"

class PKActivityWidget : public Engine::Cloneable<PKActivityWidget, Engine::Component> {
public:
    Engine::Ref<Engine::Text> ShowLastTime;
    Engine::Ref<Engine::Button> ThisBtn;
    Engine::Ref<Engine::GameObject> redDot;
    bool isCanClick = true;
    std::shared_ptr<YarvTimer> timer;

    void UpdateInfo();
    void Show();
    void Hide();
    void AddListeners();
    void OnClick();

    /// Builds the widget's tree in `slot`.
    static PKActivityWidget* AddTo(Engine::GameObject* slot);
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Relayout();
    /// The activity subscribed to (the logic re-creates it with each start).
    GActivity* watched_ = nullptr;
    GActivityListeners::Token token_ = 0;
};
