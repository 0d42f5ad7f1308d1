// The GM window drawn with Dear ImGui from the live GMTools component (debug builds, the window only).
#pragma once

namespace App::GMToolsWindow {

/// The labels the window shows, for the panel font's glyph ranges.
const char* Labels();
void Install();
void Remove();

} // namespace App::GMToolsWindow
