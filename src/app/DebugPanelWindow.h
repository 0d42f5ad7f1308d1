// The debug panel's Dear ImGui window "Debug" in the game's window (debug builds, the window only).
#pragma once

namespace App::DebugPanelWindow {

/// Loads the panel's font (DejaVu Sans with the CJK fallback for the labels) and adds the window,
/// closed until F1. Call once the page's options are registered, before the first frame is drawn.
void Install();
void Remove();

} // namespace App::DebugPanelWindow
