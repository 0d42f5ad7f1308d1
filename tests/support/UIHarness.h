// Driving screens in tests: open a template, find widgets by path, tap, click, drag, scroll and type.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace TestSupport {

/// What a tap met: the top-most object hit, and the object that took the press (a handler at or above it).
struct TapResult {
    Engine::GameObject* hit = nullptr;
    Engine::GameObject* pressed = nullptr;
};

/// A root overlay canvas covering a `width` × `height` screen, scaled to a 1080 × 1920 reference,
/// with a graphic raycaster.
Engine::Canvas* MakeScreenCanvas(const std::string& name = "Canvas", int sortingOrder = 0, int width = 1080,
                                 int height = 1920);
/// A UI object (rect transform) under `parent`, stretched over it when `stretch`.
Engine::GameObject* MakeUIObject(const std::string& name, Engine::Transform* parent, bool stretch = false);

/// Instantiates the template at `path` under `parent`; throws when there is no such template.
Engine::GameObject* OpenTemplate(std::string_view path, Engine::Transform* parent);
/// The descendant of `root` at `path` ("Panel/OkBtn"; "" is `root`); throws when there is none.
Engine::GameObject* FindByPath(const Engine::GameObject* root, std::string_view path);
/// The component T on the object at `path`; throws when the object or the component is missing.
template <class T>
T* Widget(const Engine::GameObject* root, std::string_view path) {
    T* c = FindByPath(root, path)->GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(path));
    return c;
}

/// The screen pixel at the centre of the object's rectangle, through its canvas's camera.
Engine::Vector2 ScreenPointOf(const Engine::GameObject* object);

/// Presses and releases at a pixel over two frames of `dt`.
TapResult TapAt(Engine::Vector2 screenPoint, int pointerId = 0, float dt = 1.0f / 30.0f);
/// Taps the centre of an object (whatever lies on top there gets the tap).
TapResult Tap(const Engine::GameObject* object, float dt = 1.0f / 30.0f);
TapResult Tap(const Engine::GameObject* root, std::string_view path, float dt = 1.0f / 30.0f);
/// Runs the click handlers of the object at once, as a programmatic click (no raycast).
void Click(Engine::GameObject* object);
/// Presses at `from`, moves to `to` in `steps` frames and releases (one more frame).
void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 5, float dt = 1.0f / 30.0f, int pointerId = 0);
/// Scrolls the wheel at a pixel and steps one frame.
void ScrollAt(Engine::Vector2 screenPoint, Engine::Vector2 delta, float dt = 1.0f / 30.0f);
/// Types text (into the focused input field) and steps one frame.
void TypeText(const std::string& text, float dt = 1.0f / 30.0f);

/// Where an element lies on the screen: the box around its world corners (empty without a rect transform).
Engine::Rect Box(const Engine::Transform* t);
/// Whether two boxes overlap; a shared edge is no overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b);

/// The engine fixture with a 1080 × 1920 screen and a root canvas "Canvas".
class UITest : public EngineTest {
protected:
    void SetUp() override;
    Engine::Canvas* canvas = nullptr;
    Engine::Transform* canvasRoot() const { return canvas->transform(); }
    Engine::GameObject* Open(std::string_view path) { return OpenTemplate(path, canvasRoot()); }
};

} // namespace TestSupport
