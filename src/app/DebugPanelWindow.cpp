/*
 * In builds without NDEBUG, draws an ImGui window, toggled with F1, that lists the registered
 * debug options by category and edits each through its own getter and setter. Install loads the
 * fonts, adds Draw as a panel and then installs the GM tools and harness windows; Remove undoes
 * this in reverse. Values are read anew on each draw, but font glyphs are collected once, so
 * options should be registered before Install. With NDEBUG defined, Install and Remove do nothing,
 * so callers need no condition of their own.
 */
#include "app/DebugPanelWindow.h"
#include "app/GMToolsWindow.h"
#include "app/HarnessWindow.h"

#ifndef NDEBUG
#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <imgui.h>

#include "debug/DebugOptionRegistry.h"
#include "engine/Input.h"
#include "engine/desktop/ImGuiLayer.h"

namespace App::DebugPanelWindow {
namespace {
// Zero means not installed; Install and Remove both test it, so repeated calls have no effect.
int g_panel = 0;
bool g_open = false;
// ImGui keeps a pointer to these ranges until the font atlas is built, so they must outlive
// LoadFont.
ImVector<ImWchar> g_ranges;

void LoadFont() {
    const char* sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* cjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    ImGuiIO& io = ImGui::GetIO();
    // Without this font nothing is added, and ImGui falls back to its built-in one.
    if (!std::filesystem::exists(sans)) return;
    io.Fonts->AddFontFromFileTTF(sans, 18.0f);
    if (!std::filesystem::exists(cjk)) {
        std::fprintf(stderr, "tessaly: %s is missing: the debug panel's Chinese labels show as boxes\n", cjk);
        return;
    }
    // Only the glyphs the labels use, so the atlas stays small.
    ImFontGlyphRangesBuilder builder;
    for (const DebugOption& o : DebugOptionRegistry::Instance().Options()) {
        builder.AddText(o.category.c_str());
        builder.AddText(o.displayName.c_str());
    }
    builder.AddText("……！，：");
    builder.AddText(GMToolsWindow::Labels());
    builder.BuildRanges(&g_ranges);
    ImFontConfig merge;
    // Merging adds the glyphs to the font added just before, so the sans font has to be loaded
    // first.
    merge.MergeMode = true;
    io.Fonts->AddFontFromFileTTF(cjk, 18.0f, &merge, g_ranges.Data);
}

void Draw() {
    // The engine's input keeps a press and its release in separate frames, so a quick tap counts;
    // while a panel field takes the keys, the engine gets none and ImGui's own state is used.
    const bool f1 = ImGui::GetIO().WantCaptureKeyboard ? ImGui::IsKeyPressed(SDL_SCANCODE_F1, false)
                                                       : Engine::Input::GetKeyDown(Engine::KeyCode::F1);
    if (f1) g_open = !g_open;
    if (!g_open) return;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(440, 560), ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed, yet End must still be called. Passing
    // g_open lets the window's close button clear it.
    if (!ImGui::Begin("Debug", &g_open)) {
        ImGui::End();
        return;
    }
    DebugOptionRegistry& registry = DebugOptionRegistry::Instance();
    for (const std::string& category : registry.Categories()) {
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (const DebugOption* o : registry.InCategory(category)) {
            // Copies: a setter may change the registry.
            const DebugOption option = *o;
            // Scopes the widget ids by member, so two options with the same label do not share
            // state.
            ImGui::PushID(option.member.c_str());
            const char* label = option.displayName.c_str();
            // Typed values reach the setter only on Enter, so a half-typed number is never
            // applied.
            const auto enter = ImGuiInputTextFlags_EnterReturnsTrue;
            switch (option.kind) {
            case DebugOption::Kind::Toggle: {
                bool on = option.getNumber && option.getNumber() != 0;
                if (ImGui::Checkbox(label, &on) && option.setNumber) option.setNumber(on ? 1 : 0);
                break;
            }
            case DebugOption::Kind::Integer: {
                int value = option.getNumber ? static_cast<int>(option.getNumber()) : 0;
                // A step of 0 hides the plus and minus buttons. The cast truncates: 0.5 becomes 0,
                // while 5 gives steps of 5 and fast steps of 50.
                const int step = option.step ? static_cast<int>(*option.step) : 0;
                if (ImGui::InputInt(label, &value, step, step * 10, enter) && option.setNumber)
                    option.setNumber(value);
                break;
            }
            case DebugOption::Kind::Decimal: {
                float value = option.getNumber ? static_cast<float>(option.getNumber()) : 0;
                const float step = option.step ? static_cast<float>(*option.step) : 0;
                if (ImGui::InputFloat(label, &value, step, step * 10, "%.2f", enter) && option.setNumber)
                    option.setNumber(value);
                break;
            }
            case DebugOption::Kind::Text: {
                // Holds 255 bytes and the terminator; longer text is cut to fit.
                char buffer[256] = {};
                if (option.getText) std::snprintf(buffer, sizeof buffer, "%s", option.getText().c_str());
                if (ImGui::InputText(label, buffer, sizeof buffer, enter) && option.setText) option.setText(buffer);
                break;
            }
            case DebugOption::Kind::Button:
                if (ImGui::Button(label) && option.press) option.press();
                break;
            }
            // Must match the PushID above on each pass, so the cases leave by break and not by
            // continue or return.
            ImGui::PopID();
        }
    }
    ImGui::End();
}
} // namespace

void Install() {
    if (g_panel) return;
    LoadFont();
    g_panel = Engine::Desktop::ImGuiLayer::AddPanel(Draw);
    GMToolsWindow::Install();
    HarnessWindow::Install();
}

void Remove() {
    if (!g_panel) return;
    HarnessWindow::Remove();
    GMToolsWindow::Remove();
    Engine::Desktop::ImGuiLayer::RemovePanel(g_panel);
    g_panel = 0;
    g_open = false;
}

} // namespace App::DebugPanelWindow
#else
namespace App::DebugPanelWindow {
void Install() {}
void Remove() {}
} // namespace App::DebugPanelWindow
#endif
