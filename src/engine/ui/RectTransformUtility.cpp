/*
 * Tests and converts screen points by casting a ray onto the rectangle's plane. The calls build on
 * each other: the containment test needs the local point, which needs the world point, which needs
 * the ray. Without a camera, screen and world coordinates are taken as the same.
 */
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return world.xy();
    return camera->WorldToScreenPoint(world).xy();
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screen) {
    if (camera) return camera->ScreenPointToRay({screen.x, screen.y, 0});
    return {{screen.x, screen.y, -100}, {0, 0, 1}};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    world = {};
    if (!rect) return false;
    Ray ray = ScreenPointToRay(camera, screen);
    Plane plane(rect->rotation() * Vector3::Back(), rect->position());
    float d = 0;
    // A ray that misses the plane leaves the output at zero, as set above.
    if (!plane.Raycast(ray, d)) return false;
    world = ray.GetPoint(d);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    local = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect->InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera, Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    Rect r = rect->rect();
    // A rectangle from -50 to 50 with padding 10 on the left and 20 on the right accepts -40 to
    // 30. Points on the border count as inside, and negative padding enlarges the area.
    Rect inner{r.x + padding.x, r.y + padding.y, r.width - padding.x - padding.z, r.height - padding.y - padding.w};
    return local.x >= inner.xMin() && local.x <= inner.xMax() && local.y >= inner.yMin() && local.y <= inner.yMax();
}

} // namespace Engine
