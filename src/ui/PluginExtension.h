// Small static helpers of transforms, graphics and objects used by widgets and screens.
#pragma once
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

class PluginExtension {
public:
    static void SetLocalScaleX(Engine::Transform* transform, float x);
    static void SetLocalScaleY(Engine::Transform* transform, float y);
    /// The colour keeps red, green and blue and takes `alpha`.
    static void SetColorAlpha(Engine::Graphic* graphic, float alpha);
};

/// Shows or hides an object through its canvas group (added when missing); the object stays active.
void SetVisible(Engine::GameObject* gameObject, bool isVisible);
