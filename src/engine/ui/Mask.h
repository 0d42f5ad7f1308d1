// Masks: a rectangle outside which the graphics below are clipped and cannot be hit by pointer rays.
#pragma once
#include "engine/ui/Graphic.h"

namespace Engine {

/// Clips to its graphic's rectangle; the graphic itself may be hidden.
class Mask : public Cloneable<Mask, UIBehaviour>, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

/// Clips to its rectangle shrunk by `padding` (left, bottom, right, top).
class RectMask2D : public Cloneable<RectMask2D, UIBehaviour>, public ICanvasRaycastFilter {
public:
    Vector4 padding{};
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

} // namespace Engine
