#include "engine/ui/UIRoles.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

uint32_t UIRolesOf(const Component* c) {
    if (!c) return 0;
    uint32_t roles = c->cachedRoles();
    if (roles) return roles;
    roles = UIRole::Known;
    if (dynamic_cast<const Canvas*>(c)) roles |= UIRole::Canvas;
    if (dynamic_cast<const Graphic*>(c)) roles |= UIRole::Graphic;
    if (dynamic_cast<const CanvasGroup*>(c)) roles |= UIRole::CanvasGroup;
    if (dynamic_cast<const CanvasRenderer*>(c)) roles |= UIRole::CanvasRenderer;
    if (dynamic_cast<const RectTransform*>(c)) roles |= UIRole::Rect;
    if (auto* ui = dynamic_cast<const UIBehaviour*>(c)) {
        roles |= UIRole::Behaviour;
        auto* self = const_cast<UIBehaviour*>(ui);
        ui->layoutElement_ = dynamic_cast<ILayoutElement*>(self);
        ui->layoutController_ = dynamic_cast<ILayoutController*>(self);
        ui->layoutIgnorer_ = dynamic_cast<ILayoutIgnorer*>(self);
        ui->raycastFilter_ = dynamic_cast<ICanvasRaycastFilter*>(self);
        if (ui->layoutElement_) roles |= UIRole::LayoutElement;
        if (ui->layoutController_) roles |= UIRole::LayoutController;
        if (dynamic_cast<ILayoutSelfController*>(self)) roles |= UIRole::LayoutSelfController;
        if (dynamic_cast<ILayoutGroup*>(self)) roles |= UIRole::LayoutGroup;
        if (ui->layoutIgnorer_) roles |= UIRole::LayoutIgnorer;
        if (ui->raycastFilter_) roles |= UIRole::RaycastFilter;
    }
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

RectTransform* AsRect(Transform* t) { return HasRole(t, UIRole::Rect) ? static_cast<RectTransform*>(t) : nullptr; }

const RectTransform* AsRect(const Transform* t) {
    return HasRole(t, UIRole::Rect) ? static_cast<const RectTransform*>(t) : nullptr;
}

} // namespace Engine
