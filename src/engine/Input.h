// Input: pointers (touches; pointer 0 is also the mouse), keys and typed text, polled per frame.
// Tests and the window inject events; each frame takes, per pointer, one press, one release or the
// moves in between, so that a press and a release always fall in different frames.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Return, Space, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12
};

class Input {
public:
    /// Position of pointer 0 (z is 0).
    static Vector3 mousePosition();
    /// Button 0 is pointer 0; other buttons are never held headless.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    /// The pointers of this frame, including those released in it.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// With multi-touch off only the first pointer pressed counts; presses of others are dropped.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    /// Text typed this frame ("\b" for a backspace, "\n" for a return).
    static const std::string& inputString();

    // ---- injection ----
    static void InjectPointerDown(Vector2 position, int pointerId = 0);
    static void InjectPointerMove(Vector2 position, int pointerId = 0);
    static void InjectPointerUp(Vector2 position, int pointerId = 0);
    static void InjectPointerCancel(int pointerId = 0);
    /// A wheel or trackpad scroll at a position (y > 0: away from the user).
    static void InjectScroll(Vector2 position, Vector2 delta);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string text);
    /// Whether injected events wait for a later frame.
    static bool HasPendingEvents();
    /// Where the last scroll of this frame happened.
    static Vector2 scrollPosition();

    /// Applies the events of this frame (the frame loop calls it first).
    static void BeginFrame();
    static void Reset();
};

} // namespace Engine
