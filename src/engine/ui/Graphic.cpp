/*
 * Decides whether a point may hit a graphic, and tells the layout when graphics come and go.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIRoles.h"

namespace Engine {

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks directly, since SetLayoutDirty does nothing when the graphic is no longer active.
void Graphic::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

bool Graphic::Raycast(Vector2 sp, const Camera* eventCamera) const {
    if (!IsActive()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        // Stopping waits until the whole object is checked, so groups and filters beside a sorting
        // canvas still count.
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            uint32_t roles = UIRolesOf(c.get());
            if ((roles & UIRole::Canvas) && static_cast<const Canvas*>(c.get())->overrideSorting()) stop = true;
            if (roles & UIRole::CanvasGroup) {
                auto* group = static_cast<const CanvasGroup*>(c.get());
                // A group that ignores its parents still applies its own `blocksRaycasts`; groups
                // met after it are skipped, while filters further up go on counting.
                if (!group->enabled() || ignoreParentGroups) continue;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
                if (!group->blocksRaycasts) return false;
                continue;
            }
            if (roles & UIRole::RaycastFilter)
                if (auto* filter = static_cast<const UIBehaviour*>(c.get())->AsRaycastFilter())
                if (!filter->IsRaycastLocationValid(sp, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

} // namespace Engine
