/*
 * Draws the buttons of each live harness panel over the game in debug builds and runs the action
 * of a pressed one. Every frame the list of live panels is read afresh, and each panel gets a
 * transparent window over the whole screen. An action may change that list, so membership is
 * checked again before each panel is used.
 */
#include "app/HarnessWindow.h"

#ifndef NDEBUG
#include <algorithm>
#include <string>
#include <vector>

#include <imgui.h>

#include "debug/HarnessPanel.h"
#include "engine/desktop/ImGuiLayer.h"

namespace App::HarnessWindow {
namespace {
int g_panel = 0;

void Draw() {
    // Copied: an action may create or destroy a harness.
    const std::vector<HarnessPanel*> panels = HarnessPanel::Live();
    if (panels.empty()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Each window covers the screen, so a click must not raise it over the other ImGui windows.
    const ImGuiWindowFlags bare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                  ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                  ImGuiWindowFlags_NoBringToFrontOnFocus;
    int index = 0;
    for (HarnessPanel* panel : panels) {
        // The pointer is only compared, not followed, until the current list confirms that the
        // panel still exists.
        if (std::find(HarnessPanel::Live().begin(), HarnessPanel::Live().end(), panel) == HarnessPanel::Live().end())
            continue;
        // ImGui tells windows apart by this id, so panels drawn in the same frame need different
        // numbers.
        const std::string id = "##Harness" + std::to_string(index++);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(screen);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        if (ImGui::Begin(id.c_str(), nullptr, bare)) {
            const float base = std::max(1.0f, ImGui::GetFontSize());
            // The scale is relative to the loaded font: a wanted size of 30 over a base of 15
            // gives 2.
            ImGui::SetWindowFontScale(static_cast<float>(HarnessPanel::FontSize(screen.x)) / base);
            for (const HarnessButton& button : panel->Buttons()) {
                const HarnessRect r = HarnessPanel::Place(button, screen.x, screen.y);
                // With the window at (0, 0) and no padding, window positions equal screen
                // positions, so the placed rectangle is used unchanged.
                ImGui::SetCursorPos(ImVec2(r.x, r.y));
                // The action runs in this pass; it may end the panel, so nothing of it is read after.
                if (ImGui::Button(button.text.c_str(), ImVec2(r.width, r.height)) && button.action) {
                    button.action();
                    // Leaves the loop over the panel's buttons, which may be gone, yet still
                    // reaches End and PopStyleVar below.
                    break;
                }
            }
        }
        ImGui::End();
        ImGui::PopStyleVar();
    }
}
} // namespace

void Install() {
    if (!g_panel) g_panel = Engine::Desktop::ImGuiLayer::AddPanel(Draw);
}

void Remove() {
    if (!g_panel) return;
    Engine::Desktop::ImGuiLayer::RemovePanel(g_panel);
    g_panel = 0;
}

} // namespace App::HarnessWindow
#else
namespace App::HarnessWindow {
void Install() {}
void Remove() {}
} // namespace App::HarnessWindow
#endif
