/*
 * Builds canvases and widgets and plays a user's input on them. Taps, drags, scrolling and typing
 * are injected as input and handled as the engine steps, whereas Click calls the handlers directly
 * and steps nothing. Widgets are looked up by path, and a missing one throws, so the test ends
 * with the path in the message instead of a null pointer.
 */
#include "support/UIHarness.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace TestSupport {

using namespace Engine;

Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder, int width, int height) {
    SystemInfo::Current().screenWidth = width;
    SystemInfo::Current().screenHeight = height;
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    // Comes after the screen size, scaler and order are set, so that the canvas is placed by them
    // without waiting for a frame.
    canvas->UpdatePlacement();
    return canvas;
}

GameObject* MakeUIObject(const std::string& name, Transform* parent, bool stretch) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    if (stretch) static_cast<RectTransform*>(go->transform())->Stretch();
    return go;
}

GameObject* OpenTemplate(std::string_view path, Transform* parent) {
    auto prefab = Resources::LoadTemplate(path);
    if (!prefab) throw std::runtime_error("no template registered at " + std::string(path));
    return Instantiate(prefab, parent);
}

GameObject* FindByPath(const GameObject* root, std::string_view path) {
    if (!root) throw std::runtime_error("FindByPath: no root");
    if (path.empty()) return const_cast<GameObject*>(root);
    Transform* t = root->transform()->Find(path);
    if (!t) throw std::runtime_error("no object at " + std::string(path) + " under " + root->name());
    return t->gameObject();
}

Vector2 ScreenPointOf(const GameObject* object) {
    // Brings the layout up to date first, so that changes made since the last frame count in the
    // point.
    Canvas::ForceUpdateCanvases();
    auto* rt = dynamic_cast<RectTransform*>(object->transform());
    if (!rt) throw std::runtime_error(object->name() + " has no rect transform");
    Canvas* canvas = Canvas::Of(object);
    Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    Vector3 world = rt->TransformPoint(rt->rect().center());
    return RectTransformUtility::WorldToScreenPoint(cam, world);
}

TapResult TapAt(Vector2 p, int pointerId, float dt) {
    Input::InjectPointerDown(p, pointerId);
    Input::InjectPointerUp(p, pointerId);
    EngineLoop::Step(dt);
    TapResult r;
    // Read between the two steps; without pointer data both fields stay null. They are plain
    // pointers, not to be used once the tap has led to the object's destruction.
    if (const PointerEventData* d = EventSystem::GetPointerData(pointerId)) {
        r.hit = d->rawPointerPress.get();
        r.pressed = d->pointerPress.get();
    }
    EngineLoop::Step(dt);
    return r;
}

TapResult Tap(const GameObject* object, float dt) { return TapAt(ScreenPointOf(object), 0, dt); }

TapResult Tap(const GameObject* root, std::string_view path, float dt) { return Tap(FindByPath(root, path), dt); }

void Click(GameObject* object) {
    PointerEventData data;
    data.position = ScreenPointOf(object);
    ExecuteEvents::Execute<IPointerClickHandler>(object, data, &IPointerClickHandler::OnPointerClick);
}

void Drag(Vector2 from, Vector2 to, int steps, float dt, int pointerId) {
    if (steps < 1) steps = 1;
    Input::InjectPointerDown(from, pointerId);
    EngineLoop::Step(dt);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps the moves land at 0.2, 0.4 and so on up to 1.0, so the pointer is at `to`
        // before the release; press and release add a frame each, 7 in all.
        Input::InjectPointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
        EngineLoop::Step(dt);
    }
    Input::InjectPointerUp(to, pointerId);
    EngineLoop::Step(dt);
}

void ScrollAt(Vector2 p, Vector2 delta, float dt) {
    Input::InjectScroll(p, delta);
    EngineLoop::Step(dt);
}

void TypeText(const std::string& text, float dt) {
    Input::InjectText(text);
    EngineLoop::Step(dt);
}

void UITest::SetUp() {
    EngineTest::SetUp();
    // Has to follow the base SetUp, which resets the engine.
    canvas = MakeScreenCanvas();
}

Rect Box(const Transform* t) {
    auto* rect = dynamic_cast<const RectTransform*>(t);
    if (!rect) return {};
    auto c = rect->GetWorldCorners();
    // Smallest and largest over the corners, so a turned or mirrored element still gets a width
    // and height that aren't negative.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Half a unit of slack: a box from 0 to 100 overlaps one that starts at 99.4 (99.9 < 100), but
    // not one that starts at 99.6 (100.1).
    const float e = 0.5f;
    return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
}

} // namespace TestSupport
