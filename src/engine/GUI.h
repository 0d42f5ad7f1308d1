// Immediate-mode GUI for debug overlays: labels, buttons and text fields drawn from OnGUI. Headless,
// the calls of the last GUI phase are recorded, and tests can click a button by its text.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::White();
};

struct GUISkin {
    GUIStyle label;
    GUIStyle button;
    GUIStyle textField;
};

struct GUIDrawCall {
    enum class Kind { Label, Button, TextField };
    Kind kind;
    Rect rect;
    std::string text;
    GUIStyle style;
};

class GUI {
public:
    static GUISkin& skin();
    static void Label(Rect rect, const std::string& text);
    static void Label(Rect rect, const std::string& text, const GUIStyle& style);
    /// True in the frame the button was clicked.
    static bool Button(Rect rect, const std::string& text);
    /// The field's text after this frame's typing (headless: text given by TypeInto).
    static std::string TextField(Rect rect, const std::string& text);

    /// The calls of the last GUI phase, in order.
    static const std::vector<GUIDrawCall>& Drawn();
    /// Makes the next GUI phase's first button with this text report a click.
    static void ClickButton(const std::string& text);
    /// Makes the next GUI phase's first text field showing `current` return `replacement`.
    static void TypeInto(const std::string& current, const std::string& replacement);

    /// Starts a GUI phase (the frame loop calls it before the components' OnGUI).
    static void BeginFrame();
    static void Reset();
};

} // namespace Engine
