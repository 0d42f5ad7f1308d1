// The data of pointer events: where the pointer is, what it pressed, hovers and drags, and raycast hits.
#pragma once
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    /// Order of the hit within its raycaster's results.
    float index = 0;
    /// Drawing order of the hit graphic within its canvas (higher draws on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.Alive() && module.Alive(); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    /// Marks the event as handled.
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    Vector2 position;
    /// Movement since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;

    Ref<GameObject> pointerEnter;
    /// The object that took the press (its down handler, or else its click handler).
    Ref<GameObject> pointerPress;
    /// The object the press hit, handler or not.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    /// The camera of the raycaster that the press hit (null for overlay canvases).
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
};

} // namespace Engine
