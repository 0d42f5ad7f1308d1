// The game's identity as the engine is told it: message prefix, environment names, data folder and
// the CA setting. Executables (the game, the content tools, the test server) pass it in at start-up.
#pragma once
#include "engine/Application.h"

inline Engine::AppIdentity ProductIdentity() {
    return {.name = "tessaly", .envPrefix = "TESSALY", .folderName = "tessaly", .caSetting = "Tls/CaFile"};
}
