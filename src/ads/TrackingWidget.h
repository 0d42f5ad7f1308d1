// The home page's tracking button: shown from the first offer of the consent dialog until the reward is taken.
#pragma once
#include "engine/Component.h"

namespace Engine {
class GameObject;
}

class TrackingWidget : public Engine::Cloneable<TrackingWidget, Engine::Component> {
public:
    void refreshView();
    /// Refreshes the widget on `widget`, adding it on first use; nothing without an object.
    static void Refresh(Engine::GameObject* widget);
};
