// The game's window: the engine's desktop host behind the launcher's frontend.
#pragma once
#include "app/Launcher.h"

namespace App {

/// Opens the window when a display exists; otherwise null with the reason.
std::unique_ptr<Frontend> OpenDesktopFrontend(const Options& options, std::string& whyNot);

} // namespace App
