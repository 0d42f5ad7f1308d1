// The base of UI components: told when their rectangle changes size.
#pragma once
#include "engine/Component.h"

namespace Engine {

class RectTransform;

class UIBehaviour : public Component {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
    /// Enabled and active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's rect transform, or null when it has a plain transform.
    RectTransform* rectTransform() const;

protected:
    /// The object's rectangle changed size or pivot.
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class RectTransform;
};

} // namespace Engine
