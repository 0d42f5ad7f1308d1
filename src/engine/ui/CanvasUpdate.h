// The UI's per-frame update: root canvases follow the screen and their cameras, dirty layouts rebuild.
#pragma once

namespace Engine {

class CanvasUpdate {
public:
    static void Perform();
    static void Reset();
};

} // namespace Engine
