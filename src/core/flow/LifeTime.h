// LifeTime: whether a task dies with the scene or lives for the whole process.
#pragma once

enum class LifeTime {
    /// Runs on the scene's runner and ends, without its finished event, when the scene is unloaded.
    Scene = 0,
    /// Runs on the runner that survives scene loads.
    App = 1,
};
