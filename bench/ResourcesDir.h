// Where the benchmarks find the build's resources: TESSALY_RESOURCES, else the resources folder beside
// the build's bench/ folder, wherever they are run from.
#pragma once
#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"

namespace Bench {

inline std::filesystem::path Resources() {
    if (const char* r = std::getenv("TESSALY_RESOURCES"); r && *r) return r;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

/// Points the engine at them.
inline void UseResources() { Engine::Application::SetResourcesPath(Resources()); }

} // namespace Bench
