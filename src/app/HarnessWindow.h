// The button panels of the live developer harness components, drawn with Dear ImGui over the game
// (debug builds, the window only).
#pragma once

namespace App::HarnessWindow {

void Install();
void Remove();

} // namespace App::HarnessWindow
