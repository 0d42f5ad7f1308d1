/*
 * Draws a GM button, a GM window and a frame-rate text over the game in debug builds, and does
 * nothing in release builds. Two panels are registered with the ImGui layer and run each frame;
 * both map the game's reference units to window pixels through the same area. The component is
 * looked up anew each frame and owns the edited texts, the window rectangle and the actions, so
 * this code keeps only the two panel handles.
 */
#include "app/GMToolsWindow.h"

#ifndef NDEBUG
#include <algorithm>
#include <cstdio>
#include <string>

#include <imgui.h>

#include "debug/GMTools.h"
#include "engine/Scene.h"
#include "engine/desktop/ImGuiLayer.h"
#include "shell/GameStart.h"

namespace App::GMToolsWindow {
namespace {
// The layer's handle for Draw; 0 means not registered, which Install and Remove test.
int g_panel = 0;

/// The game's 9:16 area of the window (full height, centred between bars) in reference units.
struct Area {
    float x0 = 0, y0 = 0, scale = 1;
    ImVec2 Pos(float x, float y) const { return ImVec2(x0 + x * scale, y0 + y * scale); }
    ImVec2 Size(float w, float h) const { return ImVec2(w * scale, h * scale); }
};

// Fits the largest 9:16 area into the window. At 1920x1080 the width is 607.5, x0 is 656.25 and
// the scale is 607.5 / 1080 = 0.5625. A 1080x2400 window is limited by its width instead: the
// height is 1920, y0 is 240 and the scale is 1.
Area GameArea() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float width = std::min(display.x, display.y * 9.0f / 16.0f);
    const float height = std::min(display.y, width * 16.0f / 9.0f);
    Area a;
    a.x0 = (display.x - width) / 2;
    a.y0 = (display.y - height) / 2;
    // Draw divides by the scale, so it must stay above zero even when the window has no size.
    a.scale = std::max(0.01f, width / 1080.0f);
    return a;
}

/// A text field over `text`; true when it was edited this frame.
bool Field(const char* id, std::string& text, float width) {
    // ImGui edits a fixed buffer, refilled from `text` each frame. It shows at most 63 bytes; a
    // longer text keeps its full value until the field is edited.
    char buffer[64] = {};
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    ImGui::SetNextItemWidth(width);
    if (!ImGui::InputText(id, buffer, sizeof buffer)) return false;
    text = buffer;
    return true;
}

void Draw() {
    GMTools* gm = GMTools::Current();
    if (!gm || !GMTools::Visible()) return;
    const Area area = GameArea();
    // The labels, fields and buttons are 40 reference units high.
    const float fontScale = 40 * area.scale / std::max(1.0f, ImGui::GetFontSize());
    const float row = 50 * area.scale;

    const Engine::Rect b = GMTools::buttonRect;
    ImGui::SetNextWindowPos(area.Pos(b.x, b.y));
    ImGui::SetNextWindowSize(area.Size(b.width, b.height));
    const ImGuiWindowFlags bare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                  ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    // Without padding the button fills its window exactly, so it covers the whole of buttonRect.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    if (ImGui::Begin("##GMButton", nullptr, bare)) {
        ImGui::SetWindowFontScale(fontScale);
        if (ImGui::Button("GM", area.Size(b.width, b.height))) gm->PressGM();
    }
    // ImGui needs End after every Begin, even one that returned false, so it stands outside the
    // condition.
    ImGui::End();
    ImGui::PopStyleVar();
    // Tested after the button, so a change PressGM makes to the flag counts in this same frame.
    if (!gm->isOpenGMWindow) return;

    // Placed where the component says when it opens; a drag is stored back.
    ImGui::SetNextWindowPos(area.Pos(gm->rect.x, gm->rect.y), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(area.Size(gm->rect.width, gm->rect.height), ImGuiCond_Appearing);
    if (ImGui::Begin("GM", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::SetWindowFontScale(fontScale);
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        // The inverse of Area::Pos and Area::Size: with x0 656.25 and scale 0.5625, pixel 768.75
        // is stored as 200. Keeping reference units makes the rectangle independent of the
        // window's size.
        gm->rect = Engine::Rect{(pos.x - area.x0) / area.scale, (pos.y - area.y0) / area.scale, size.x / area.scale,
                                size.y / area.scale};
        const float field = 200 * area.scale;
        // A width of 0 lets ImGui fit each button to its label.
        const ImVec2 button(0, row);

        ImGui::TextUnformatted("金币数量:");
        ImGui::SameLine();
        Field("##cash", gm->cash, field);
        ImGui::SameLine();
        ImGui::TextUnformatted("关卡存档id:");
        ImGui::SameLine();
        // Edited through a copy, so that a change reaches the component through EditLevel and not
        // by a direct write, unlike the other fields.
        std::string level = gm->level;
        if (Field("##level", level, field)) gm->EditLevel(level);
        ImGui::Dummy(ImVec2(0, row));
        if (ImGui::Button("保存", button)) gm->PressSave();
        ImGui::Dummy(ImVec2(0, row));
        if (ImGui::Button("完成关卡", button)) gm->PressFinishLevel();
        ImGui::Dummy(ImVec2(0, 2 * row));
        Field("##playerNum", gm->playerNum, field);
        ImGui::SameLine();
        if (ImGui::Button("AddWeekendActivityPlayerScores", button)) gm->PressAddPlayerScores();
        ImGui::Dummy(ImVec2(0, row));
        Field("##scoreNum", gm->scoreNum, field);
        ImGui::SameLine();
        if (ImGui::Button("AddWeekendActivityMyScore", button)) gm->PressAddMyScore();
    }
    ImGui::End();
}
} // namespace

namespace {
// A panel of its own, so the frame rate can show while the GM tools are hidden.
int g_fpsPanel = 0;

/// The page's "FPS" switch: the frame rate in red at (0, 0, 100, 100) of the reference units, font 40.
void DrawFps() {
    if (!GameStart::ShowFPS()) return;
    const GameStart* start = Engine::Scene::Instance().FindObjectOfType<GameStart>();
    if (!start) return;
    const Area area = GameArea();
    // The cast cuts the fraction off: 59.9 shows as 59.
    const std::string text = "FPS: " + std::to_string(static_cast<int>(start->FPS()));
    // The foreground list needs no window and is drawn above all of them.
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), 40 * area.scale, area.Pos(0, 0),
                                            IM_COL32(255, 0, 0, 255), text.c_str());
}
} // namespace

// Has to contain every non-ASCII label Draw uses; a character left out here may have no glyph in
// the panel font.
const char* Labels() { return "金币数量:关卡存档id:保存完成关卡"; }

void Install() {
    // The handle test makes a repeated call harmless: Draw is never registered twice at once.
    if (!g_panel) g_panel = Engine::Desktop::ImGuiLayer::AddPanel(Draw);
    if (!g_fpsPanel) g_fpsPanel = Engine::Desktop::ImGuiLayer::AddPanel(DrawFps);
}

void Remove() {
    if (g_fpsPanel) Engine::Desktop::ImGuiLayer::RemovePanel(g_fpsPanel);
    g_fpsPanel = 0;
    if (!g_panel) return;
    Engine::Desktop::ImGuiLayer::RemovePanel(g_panel);
    g_panel = 0;
}

} // namespace App::GMToolsWindow
#else
namespace App::GMToolsWindow {
const char* Labels() { return ""; }
void Install() {}
void Remove() {}
} // namespace App::GMToolsWindow
#endif
