// The executable's wiring of the start: the start scene and the start steps of the later subsystems.
#pragma once

namespace App {

class StartWiring {
public:
    /// Installs the screens, the logic owner's members, the start steps and the scene-0 builder.
    static void Install();
    /// Builds the start scene: the screen root, the level-data manager, the toy-asset loader,
    /// the directional light and the start-up component.
    static void BuildStartScene();
};

} // namespace App
