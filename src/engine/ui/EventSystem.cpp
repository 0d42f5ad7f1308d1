/*
 * Turns the frame's touches and scroll into calls on UI handlers. Process brings canvases up to
 * date, raycasts each touch, then passes the best hit through press, hover and drag handling. Each
 * finger keeps its own pointer data from first touch to release, and later steps depend on what
 * the press step stored there. Settings, selection and pointers share one static state, whose
 * objects are looked up anew before use because a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {
namespace {

struct State {
    int dragThreshold = 10;
    bool enabled = true;
    Ref<GameObject> selected;
    bool selecting = false;
    // Keyed by finger id. An entry exists just while that finger is down, so a missing one means
    // the pointer isn't held.
    std::map<int, std::unique_ptr<PointerEventData>> pointers;
};

State& S() {
    static State s;
    return s;
}

// A reference may still resolve to an object that is already marked destroyed, so both tests are
// needed.
bool Alive(const Ref<GameObject>& r) { return r.get() && !r.get()->IsDestroyed(); }

GameObject* Get(const Ref<GameObject>& r) { return Alive(r) ? r.get() : nullptr; }

// Climbs from `a` and returns the first object that also lies on `b`'s chain, which may be `a` or
// `b` itself. Separate trees or a null argument give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

/// Exit events from the old hovered chain up to the common parent, enter events down the new one.
void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = Get(data.pointerEnter);
    // With either end missing there is no common parent to stop at, for instance when the old
    // target was destroyed while hovered, so the exits go to the objects recorded in `hovered`.
    if (!newEnter || !oldEnter) {
        for (auto& h : data.hovered)
            if (GameObject* go = Get(h)) ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    // Shared parents get neither event. Moving from button A to button B in one panel exits A,
    // stops at the panel, then enters B.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            if (common && t->gameObject() == common) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.get() == go; });
        }
    }
    data.pointerEnter = newEnter;
    std::vector<GameObject*> chain;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        if (common && t->gameObject() == common) break;
        chain.push_back(t->gameObject());
    }
    for (GameObject* go : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(go);
    }
}

void DeselectIfSelectionChanged(GameObject* currentOverGo) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (handler != Get(S().selected)) EventSystem::SetSelectedGameObject(nullptr);
}

// Handles the two ends of a touch. The press branch stores the press, click and drag targets that
// ProcessDrag and the release branch read, so a pointer must pass through it first.
void ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = Get(data.pointerCurrentRaycast.gameObject);
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over);
        // Hover is brought up to date before the down event, so a handler gets its enter before
        // its down.
        if (Get(data.pointerEnter) != over) HandlePointerExitAndEnter(data, over);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!newPressed) newPressed = newClick;
        float now = static_cast<float>(Time::unscaledTime());
        if (newPressed && newPressed == Get(data.lastPress)) {
            data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        data.pointerClick = newClick;
        data.lastPress = newPressed;
        // The drag target is fixed at the press, wherever the pointer goes later. Its handler may
        // clear `useDragThreshold` through the data to start dragging at the first movement.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = Get(data.pointerDrag))
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        if (GameObject* press = Get(data.pointerPress))
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        // A click needs the same click handler under the pointer at press and at release. Pressing
        // a button's icon and releasing on its label still clicks, as both lookups climb to the
        // button.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* click = Get(data.pointerClick);
        if (click && click == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(click, data, &IPointerClickHandler::OnPointerClick);
        // The drop target hears of the drop before the dragged object hears of the end, while
        // `dragging` and `pointerDrag` are still set.
        if (Get(data.pointerDrag) && data.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        if (GameObject* drag = Get(data.pointerDrag); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A lifted finger leaves whatever it was over.
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void ProcessDrag(PointerEventData& data) {
    GameObject* drag = Get(data.pointerDrag);
    if (!data.IsPointerMoving() || !drag) return;
    float threshold = static_cast<float>(S().dragThreshold);
    // Squared lengths are compared. With the default of 10, a move of (6, 8) gives 36 + 64 = 100
    // and starts the drag, while (6, 7) gives 85 and does not.
    if (!data.dragging && (!data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // An object that is both pressed and dragged keeps its press, and can still be clicked on
    // release.
    if (GameObject* press = Get(data.pointerPress); press && press != drag) {
        // Once dragging, the pressed object is let go and will not be clicked.
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Looked up again, since the begin or up handler may have destroyed the dragged object.
    if (GameObject* d = Get(data.pointerDrag)) ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
}

} // namespace

int EventSystem::pixelDragThreshold() { return S().dragThreshold; }
void EventSystem::setPixelDragThreshold(int pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }
bool EventSystem::enabled() { return S().enabled; }
void EventSystem::setEnabled(bool on) { S().enabled = on; }
GameObject* EventSystem::currentSelectedGameObject() { return Get(S().selected); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    State& s = S();
    // A select handler that selects again would recurse for ever.
    if (s.selecting || Get(s.selected) == selected) return;
    s.selecting = true;
    BaseEventData data;
    // During the deselect handler the old object still reads as selected; the new one takes its
    // place just before its select handler runs.
    if (GameObject* old = Get(s.selected)) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    s.selected = selected;
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    s.selecting = false;
}

// Runs from the broadest criterion to the narrowest, and the first difference decides. Between two
// raycasters, camera depth counts only if both have a camera.
bool EventSystem::IsAbove(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster* ma = a.module.get();
    BaseRaycaster* mb = b.module.get();
    if (ma && mb && ma != mb) {
        Camera* ca = ma->eventCamera();
        Camera* cb = mb->eventCamera();
        if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority())
            return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth numbers restart for each root canvas, so they compare only under one root raycaster.
    if (a.depth != b.depth && ma && mb && ma->rootRaycaster() == mb->rootRaycaster()) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll(data, results);
    std::vector<Ref<BaseRaycaster>> others;
    // Graphic raycasters have already run, grouped by root canvas; running them here too would
    // double their hits.
    for (BaseRaycaster* r : BaseRaycaster::All())
        if (!dynamic_cast<GraphicRaycaster*>(r)) others.emplace_back(r);
    for (auto& r : others)
        if (BaseRaycaster* rc = r.get(); rc && rc->IsActive()) rc->Raycast(data, results);
    std::stable_sort(results.begin(), results.end(), IsAbove);
    return results;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPosition) {
    auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && Get(it->second->pointerEnter) != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : it->second.get();
}

void EventSystem::Process() {
    State& s = S();
    if (!s.enabled) return;
    const auto& touches = Input::touches();
    Vector2 scroll = Input::mouseScrollDelta();
    if (touches.empty() && scroll.SqrMagnitude() == 0) return;
    // Placement and layout must be current before raycasting, or hits would be tested against old
    // rectangles.
    CanvasUpdate::Perform();
    for (const Touch& t : touches) {
        auto& slot = s.pointers[t.fingerId];
        if (!slot) slot = std::make_unique<PointerEventData>();
        PointerEventData& data = *slot;
        data.Reset();
        data.pointerId = t.fingerId;
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Must come before `position` is overwritten. From (100, 50) to (104, 47) the delta is (4,
        // -3); a new touch has no earlier position, so it gets zero.
        data.delta = pressed ? Vector2{} : t.position - data.position;
        data.position = t.position;
        data.button = InputButton::Left;
        auto hits = RaycastAll(t.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        ProcessPress(data, pressed, released);
        if (!released) {
            if (!pressed) HandlePointerExitAndEnter(data, Get(data.pointerCurrentRaycast.gameObject));
            ProcessDrag(data);
        } else {
            s.pointers.erase(t.fingerId);
        }
    }
    if (scroll.SqrMagnitude() > 0) {
        PointerEventData data;
        data.position = Input::scrollPosition();
        data.scrollDelta = scroll;
        auto hits = RaycastAll(data.position);
        if (!hits.empty()) {
            data.pointerCurrentRaycast = hits.front();
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject.get(), data, &IScrollHandler::OnScroll);
        }
    }
}

// Restores the default settings and drops selection and pointers without calling exit or deselect
// handlers.
void EventSystem::Reset() { S() = State{}; }

} // namespace Engine
