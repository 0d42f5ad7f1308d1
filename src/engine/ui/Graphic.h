// Graphics: what a canvas draws (images, texts); each can be a target of pointer raycasts.
#pragma once
#include <memory>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;

/// A component that can refuse a raycast at a screen point (masks, canvas groups).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    /// Whether pointer raycasts can hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    /// Whether masks above clip it.
    bool maskable() const { return maskable_; }
    void setMaskable(bool on) { maskable_ = on; }
    /// The renderer's own alpha (cross-fades of selectables and toggles), apart from the colour.
    float rendererAlpha() const { return rendererAlpha_; }
    void setRendererAlpha(float a) { rendererAlpha_ = a; }

    /// The canvas that draws it: the nearest enabled canvas on or above its object.
    Canvas* canvas() const;
    /// Sizes the rectangle to the content's natural size (sprite, texture); nothing by default.
    virtual void SetNativeSize() {}
    /// Whether a ray at the point passes the filters on and above the object (canvas groups, masks),
    /// up to the first canvas that overrides sorting: the test the graphic raycaster applies.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override;
    /// Tells the layout that this graphic's preferred size may have changed.
    void SetLayoutDirty();

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool maskable_ = true;
    float rendererAlpha_ = 1;
};

} // namespace Engine
