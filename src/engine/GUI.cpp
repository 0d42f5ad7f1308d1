/*
 * Records each drawn control and answers buttons and text fields from input queued beforehand. A
 * single State behind the static methods holds the skin, the recorded calls and the pending input.
 * ClickButton and TypeInto queue entries; Button and TextField match them by exact text and remove
 * what they use.
 */
#include "engine/GUI.h"

#include <algorithm>

namespace Engine {
namespace {
struct State {
    GUISkin skin;
    std::vector<GUIDrawCall> drawn;
    std::vector<std::string> clicks;
    std::vector<std::pair<std::string, std::string>> typing;
};

State& S() {
    static State s;
    return s;
}
} // namespace

GUISkin& GUI::skin() { return S().skin; }

void GUI::Label(Rect rect, const std::string& text) { Label(rect, text, S().skin.label); }

void GUI::Label(Rect rect, const std::string& text, const GUIStyle& style) {
    S().drawn.push_back({GUIDrawCall::Kind::Label, rect, text, style});
}

bool GUI::Button(Rect rect, const std::string& text) {
    State& s = S();
    s.drawn.push_back({GUIDrawCall::Kind::Button, rect, text, s.skin.button});
    auto it = std::find(s.clicks.begin(), s.clicks.end(), text);
    if (it == s.clicks.end()) return false;
    // One click answers one call: after ClickButton("OK") twice, two "OK" buttons return true and
    // the next returns false.
    s.clicks.erase(it);
    return true;
}

std::string GUI::TextField(Rect rect, const std::string& text) {
    State& s = S();
    s.drawn.push_back({GUIDrawCall::Kind::TextField, rect, text, s.skin.textField});
    auto it = std::find_if(s.typing.begin(), s.typing.end(), [&](const auto& p) { return p.first == text; });
    if (it == s.typing.end()) return text;
    std::string replacement = it->second;
    s.typing.erase(it);
    return replacement;
}

const std::vector<GUIDrawCall>& GUI::Drawn() { return S().drawn; }
void GUI::ClickButton(const std::string& text) { S().clicks.push_back(text); }
void GUI::TypeInto(const std::string& current, const std::string& replacement) {
    S().typing.emplace_back(current, replacement);
}
// Unmatched clicks and typing stay queued across frames; Reset drops them, along with changes to
// the skin.
void GUI::BeginFrame() { S().drawn.clear(); }
void GUI::Reset() { S() = State{}; }

} // namespace Engine
