// The event system: each frame it routes pointer presses, releases, clicks, drags and scrolls to the
// top-most raycast target (by camera depth, canvas order, sorting order and drawing order), and keeps
// the selected object.
#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem {
public:
    /// Pixels a pressed pointer must move before a drag begins.
    static int pixelDragThreshold();
    static void setPixelDragThreshold(int pixels);
    /// When off, no pointer events are routed (input polling still works).
    static bool enabled();
    static void setEnabled(bool on);

    static GameObject* currentSelectedGameObject();
    /// Deselects the old object and selects the new one (their deselect and select handlers run).
    static void SetSelectedGameObject(GameObject* selected);

    /// Every hit at a screen position, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    /// The top-most hit at a screen position, or null.
    static GameObject* RaycastTop(Vector2 screenPosition);
    /// Whether a held pointer is over a UI object.
    static bool IsPointerOverGameObject(int pointerId = 0);
    /// The event data of a held pointer, or null.
    static const PointerEventData* GetPointerData(int pointerId);
    /// Orders two hits the way routing does (true when `a` is above `b`).
    static bool IsAbove(const RaycastResult& a, const RaycastResult& b);

    /// Routes this frame's pointer events (the frame loop calls it after applying input).
    static void Process();
    static void Reset();
};

} // namespace Engine
