// Conversions between screen pixels, world points and points in a UI rectangle.
#pragma once
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class RectTransformUtility {
public:
    /// The pixel where `world` appears; without a camera the world plane is the screen (overlay canvases).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    /// A ray through the pixel; without a camera it runs along +z from 100 units in front of the screen.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screen);
    /// Where the pixel's ray meets the rectangle's plane, in world space; false when it misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    /// The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    /// Whether the pixel lies inside the rectangle, shrunk by `padding` (left, bottom, right, top).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                             Vector4 padding = {});
};

} // namespace Engine
