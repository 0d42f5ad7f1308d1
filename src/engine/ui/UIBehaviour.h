// The base of UI components: told when their rectangle changes size.
#pragma once
#include "engine/Component.h"

namespace Engine {

class RectTransform;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;
class ICanvasRaycastFilter;

/// Layout elements, layout controllers and raycast filters are found on UI behaviours.
class UIBehaviour : public Component {
public:
    UIBehaviour() = default;
    /// A copy works out its own roles.
    UIBehaviour(const UIBehaviour& o) : Component(o) {}
    /// Enabled and active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's rect transform, or null when it has a plain transform.
    RectTransform* rectTransform() const;

    // This component as each UI interface it implements (null when it does not).
    ILayoutElement* AsLayoutElement() const;
    ILayoutController* AsLayoutController() const;
    ILayoutIgnorer* AsLayoutIgnorer() const;
    ICanvasRaycastFilter* AsRaycastFilter() const;

protected:
    /// The object's rectangle changed size or pivot.
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class RectTransform;
    friend uint32_t UIRolesOf(const Component* c);
    mutable ILayoutElement* layoutElement_ = nullptr;
    mutable ILayoutController* layoutController_ = nullptr;
    mutable ILayoutIgnorer* layoutIgnorer_ = nullptr;
    mutable ICanvasRaycastFilter* raycastFilter_ = nullptr;
};

} // namespace Engine
