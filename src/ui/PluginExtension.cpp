// Scale, alpha and visibility helpers.
#include "ui/PluginExtension.h"

#include "engine/ui/Canvas.h"

// Changes one part of a scale or colour by reading the whole value and writing it back with the
// rest intact, and hides objects by alpha.
void PluginExtension::SetLocalScaleX(Engine::Transform* t, float x) {
    Engine::Vector3 s = t->localScale();
    t->setLocalScale({x, s.y, s.z});
}

void PluginExtension::SetLocalScaleY(Engine::Transform* t, float y) {
    Engine::Vector3 s = t->localScale();
    t->setLocalScale({s.x, y, s.z});
}

void PluginExtension::SetColorAlpha(Engine::Graphic* graphic, float alpha) {
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->setColor(c);
}

void SetVisible(Engine::GameObject* go, bool isVisible) {
    auto* group = go->GetComponent<Engine::CanvasGroup>();
    // Added on first use and found again by later calls, so an object keeps one group.
    if (!group) group = go->AddComponent<Engine::CanvasGroup>();
    group->setAlpha(isVisible ? 1.0f : 0.0f);
}
