// The button panel of the developer harness components: its buttons, their layout on the screen
// and the live panels a window draws. The actions live here; a window only draws and reports clicks.
#pragma once
#ifndef NDEBUG
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HarnessButton {
    std::string text;
    /// 0 left, 1 right.
    int column = 0;
    /// 1 to 3, from the top.
    int row = 1;
    std::function<void()> action;
};

/// A button's place in screen pixels, from the top left.
struct HarnessRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class HarnessPanel {
public:
    HarnessPanel();
    virtual ~HarnessPanel();
    HarnessPanel(const HarnessPanel&) = delete;
    HarnessPanel& operator=(const HarnessPanel&) = delete;

    /// The buttons in drawing order.
    virtual std::vector<HarnessButton> Buttons() = 0;
    /// Runs the action of the button with that text at once; false when there is none.
    bool Press(std::string_view text);

    /// The button font size for a screen `width` pixels wide, in whole pixels.
    static int FontSize(float width);
    /// Where `button` stands on a `width` × `height` screen.
    static HarnessRect Place(const HarnessButton& button, float width, float height);
    /// Every panel alive, oldest first.
    static const std::vector<HarnessPanel*>& Live();

protected:
    /// Leaves the live list (a destroyed component, before its memory goes).
    void Leave();
};
#endif
