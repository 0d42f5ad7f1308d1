/*
 * Lets pointer hits through only inside the mask's rectangle, which RectMask2D first shrinks by
 * its padding; a mask that is not active rejects nothing.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransformUtility.h"

namespace Engine {

bool Mask::IsRaycastLocationValid(Vector2 sp, const Camera* eventCamera) const {
    if (!IsActive()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Camera* eventCamera) const {
    if (!IsActive()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, eventCamera, padding);
}

} // namespace Engine
