// Ctrl-C, SIGTERM and SIGHUP during a run: the frame loop stops after the current frame.
#pragma once

namespace App {

class StopSignals {
public:
    /// Catches SIGINT, SIGTERM and SIGHUP until Uninstall; a caught one asks the frame loop to quit.
    static void Install();
    /// Restores the handlers found by Install.
    static void Uninstall();
    /// The signal that stopped the run, 0 when none did.
    static int Received();
};

} // namespace App
