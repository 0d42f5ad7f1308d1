#include "engine/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace Engine {
namespace {

enum class EventKind { Down, Move, Up, Cancel, Scroll, KeyDown, KeyUp, Text };

struct Pending {
    EventKind kind;
    int id = 0;
    Vector2 position{};
    Vector2 delta{};
    KeyCode key = KeyCode::None;
    std::string text{};

    static Pending Pointer(EventKind k, int id, Vector2 at) { return {k, id, at, {}, KeyCode::None, {}}; }
    static Pending Key(EventKind k, KeyCode key) { return {k, 0, {}, {}, key, {}}; }
};

struct PointerState {
    Vector2 position;
    Vector2 previous;
    TouchPhase phase = TouchPhase::Began;
};

struct State {
    std::deque<Pending> queue;
    std::map<int, PointerState> pointers;
    std::vector<Touch> touches;
    std::set<KeyCode> held, down, up;
    std::set<int> dropped;
    std::string typed;
    Vector2 scroll;
    Vector2 scrollAt;
    Vector2 mouse;
    bool multiTouch = true;
};

State& S() {
    static State s;
    return s;
}

void Queue(Pending p) { S().queue.push_back(std::move(p)); }

} // namespace

Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.phase != TouchPhase::Ended && it->second.phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() &&
           (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled);
}

Vector2 Input::mouseScrollDelta() { return S().scroll; }
Vector2 Input::scrollPosition() { return S().scrollAt; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::setMultiTouchEnabled(bool on) { S().multiTouch = on; }

bool Input::GetKey(KeyCode key) { return S().held.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return S().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return S().up.contains(key); }
bool Input::anyKey() { return !S().held.empty() || GetMouseButton(0); }
bool Input::anyKeyDown() { return !S().down.empty() || GetMouseButtonDown(0); }
const std::string& Input::inputString() { return S().typed; }

void Input::InjectPointerDown(Vector2 position, int pointerId) { Queue(Pending::Pointer(EventKind::Down, pointerId, position)); }
void Input::InjectPointerMove(Vector2 position, int pointerId) { Queue(Pending::Pointer(EventKind::Move, pointerId, position)); }
void Input::InjectPointerUp(Vector2 position, int pointerId) { Queue(Pending::Pointer(EventKind::Up, pointerId, position)); }
void Input::InjectPointerCancel(int pointerId) { Queue(Pending::Pointer(EventKind::Cancel, pointerId, {})); }
void Input::InjectScroll(Vector2 position, Vector2 delta) { Queue({EventKind::Scroll, 0, position, delta, KeyCode::None, {}}); }
void Input::InjectKeyDown(KeyCode key) { Queue(Pending::Key(EventKind::KeyDown, key)); }
void Input::InjectKeyUp(KeyCode key) { Queue(Pending::Key(EventKind::KeyUp, key)); }
void Input::InjectText(std::string text) { Queue({EventKind::Text, 0, {}, {}, KeyCode::None, std::move(text)}); }
bool Input::HasPendingEvents() { return !S().queue.empty(); }

void Input::BeginFrame() {
    State& s = S();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
            it = s.pointers.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.previous = it->second.position;
        ++it;
    }
    s.down.clear();
    s.up.clear();
    s.typed.clear();
    s.scroll = {};

    // Per pointer: a press or a release ends its turn for this frame; moves coalesce. Per key: one change.
    std::set<int> donePointers, movedPointers;
    std::set<KeyCode> doneKeys;
    std::deque<Pending> later;
    while (!s.queue.empty()) {
        Pending e = std::move(s.queue.front());
        s.queue.pop_front();
        bool isPointer = e.kind == EventKind::Down || e.kind == EventKind::Move || e.kind == EventKind::Up ||
                         e.kind == EventKind::Cancel;
        bool isKey = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
        if ((isPointer && donePointers.contains(e.id)) || (isKey && doneKeys.contains(e.key))) {
            later.push_back(std::move(e));
            continue;
        }
        if (isPointer && s.dropped.contains(e.id)) {
            if (e.kind == EventKind::Up || e.kind == EventKind::Cancel) s.dropped.erase(e.id);
            continue;
        }
        switch (e.kind) {
        case EventKind::Down: {
            if (s.pointers.contains(e.id)) break; // already held: a second press is meaningless
            if (!s.multiTouch && !s.pointers.empty()) {
                s.dropped.insert(e.id);
                break;
            }
            s.pointers[e.id] = {e.position, e.position, TouchPhase::Began};
            if (e.id == 0) s.mouse = e.position;
            donePointers.insert(e.id);
            break;
        }
        case EventKind::Move: {
            if (e.id == 0) s.mouse = e.position;
            auto it = s.pointers.find(e.id);
            if (it == s.pointers.end()) break;
            it->second.position = e.position;
            if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
            movedPointers.insert(e.id);
            break;
        }
        case EventKind::Up:
        case EventKind::Cancel: {
            auto it = s.pointers.find(e.id);
            if (it == s.pointers.end()) break;
            if (movedPointers.contains(e.id)) {
                // The moves are this frame's; the release goes to the next one.
                later.push_back(std::move(e));
                donePointers.insert(e.id);
                break;
            }
            if (e.kind == EventKind::Up) {
                it->second.position = e.position;
                if (e.id == 0) s.mouse = e.position;
            }
            it->second.phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            donePointers.insert(e.id);
            break;
        }
        case EventKind::Scroll:
            s.scroll += e.delta;
            s.scrollAt = e.position;
            break;
        case EventKind::KeyDown:
            if (!s.held.contains(e.key)) {
                s.held.insert(e.key);
                s.down.insert(e.key);
                if (e.key == KeyCode::Backspace) s.typed += '\b';
                if (e.key == KeyCode::Return) s.typed += '\n';
            }
            doneKeys.insert(e.key);
            break;
        case EventKind::KeyUp:
            if (s.held.erase(e.key)) s.up.insert(e.key);
            doneKeys.insert(e.key);
            break;
        case EventKind::Text:
            s.typed += e.text;
            break;
        }
    }
    s.queue = std::move(later);

    s.touches.clear();
    for (const auto& [id, p] : s.pointers)
        s.touches.push_back({id, p.position, p.position - p.previous, p.phase, 1});
}

void Input::Reset() { S() = State{}; }

} // namespace Engine
