// LevelFlowWiring: connects the dialogs around a level to the coin display, the league and the ads.
#pragma once

namespace App {

class LevelFlowWiring {
public:
    static void Install();
};

} // namespace App
