#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

bool Graphic::Raycast(Vector2 sp, const Camera* eventCamera) const {
    if (!IsActive()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting()) stop = true;
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                if (!group->enabled() || ignoreParentGroups) continue;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
                if (!group->blocksRaycasts) return false;
                continue;
            }
            if (auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get()))
                if (!filter->IsRaycastLocationValid(sp, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

} // namespace Engine
