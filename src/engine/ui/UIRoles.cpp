/*
 * Answers which UI kinds a component is, with two levels of cache to keep casts rare. UIRolesOf
 * looks at the value stored on the component, then in a table by type, and runs the full set of
 * casts only for a type it has not met. For UI behaviours it also stores the interface pointers,
 * which is why the As... methods call it before they return one.
 */
#include "engine/ui/UIRoles.h"

#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// The roles of a component's type, found by the casts below on the first component of the type.
uint32_t RolesOfType(const Component* c) {
    // Known makes the result non-zero even for a type with no UI role, since 0 in the component's
    // cache means not worked out yet.
    uint32_t roles = UIRole::Known;
    if (dynamic_cast<const Canvas*>(c)) roles |= UIRole::Canvas;
    if (dynamic_cast<const Graphic*>(c)) roles |= UIRole::Graphic;
    if (dynamic_cast<const CanvasGroup*>(c)) roles |= UIRole::CanvasGroup;
    if (dynamic_cast<const CanvasRenderer*>(c)) roles |= UIRole::CanvasRenderer;
    if (dynamic_cast<const RectTransform*>(c)) roles |= UIRole::Rect;
    if (auto* ui = dynamic_cast<const UIBehaviour*>(c)) {
        auto* self = const_cast<UIBehaviour*>(ui);
        roles |= UIRole::Behaviour;
        if (dynamic_cast<ILayoutElement*>(self)) roles |= UIRole::LayoutElement;
        if (dynamic_cast<ILayoutController*>(self)) roles |= UIRole::LayoutController;
        if (dynamic_cast<ILayoutSelfController*>(self)) roles |= UIRole::LayoutSelfController;
        if (dynamic_cast<ILayoutGroup*>(self)) roles |= UIRole::LayoutGroup;
        if (dynamic_cast<ILayoutIgnorer*>(self)) roles |= UIRole::LayoutIgnorer;
        if (dynamic_cast<ICanvasRaycastFilter*>(self)) roles |= UIRole::RaycastFilter;
    }
    return roles;
}

} // namespace

uint32_t UIRolesOf(const Component* c) {
    if (!c) return 0;
    uint32_t roles = c->cachedRoles();
    if (roles) return roles;
    // The roles depend on the type alone: each type is cast once, and a component of a known type
    // only makes the casts that succeed.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, uint32_t> byType;
    {
        std::lock_guard lock(mutex);
        // typeid gives the most derived type, except during construction, where it gives the class
        // being built; a call from a base constructor would store too few roles.
        auto [it, added] = byType.try_emplace(std::type_index(typeid(*c)), 0);
        if (added) it->second = RolesOfType(c);
        roles = it->second;
    }
    if (roles & UIRole::Behaviour) {
        // The type is a UIBehaviour, which derives from Component alone.
        auto* ui = static_cast<const UIBehaviour*>(c);
        auto* self = const_cast<UIBehaviour*>(ui);
        // The table holds bits, not pointers: an interface's address belongs to one object, so
        // each component casts for itself.
        ui->layoutElement_ = roles & UIRole::LayoutElement ? dynamic_cast<ILayoutElement*>(self) : nullptr;
        ui->layoutController_ = roles & UIRole::LayoutController ? dynamic_cast<ILayoutController*>(self) : nullptr;
        ui->layoutIgnorer_ = roles & UIRole::LayoutIgnorer ? dynamic_cast<ILayoutIgnorer*>(self) : nullptr;
        ui->raycastFilter_ = roles & UIRole::RaycastFilter ? dynamic_cast<ICanvasRaycastFilter*>(self) : nullptr;
    }
    // Stored last: a non-zero cache makes later calls return early, so the pointers must be in
    // place by then.
    c->cacheRoles(roles);
    return roles;
}

ILayoutElement* UIBehaviour::AsLayoutElement() const {
    UIRolesOf(this);
    return layoutElement_;
}

ILayoutController* UIBehaviour::AsLayoutController() const {
    UIRolesOf(this);
    return layoutController_;
}

ILayoutIgnorer* UIBehaviour::AsLayoutIgnorer() const {
    UIRolesOf(this);
    return layoutIgnorer_;
}

ICanvasRaycastFilter* UIBehaviour::AsRaycastFilter() const {
    UIRolesOf(this);
    return raycastFilter_;
}

// The Rect bit comes from a successful dynamic_cast, so the static_cast holds. Null has no roles
// and gives null.
RectTransform* AsRect(Transform* t) { return HasRole(t, UIRole::Rect) ? static_cast<RectTransform*>(t) : nullptr; }

const RectTransform* AsRect(const Transform* t) {
    return HasRole(t, UIRole::Rect) ? static_cast<const RectTransform*>(t) : nullptr;
}

} // namespace Engine
