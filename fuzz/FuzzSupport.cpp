// The fuzz targets' common set-up.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "core/util/ProductIdentity.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"

namespace FuzzSupport {
namespace {

// Empty until Init has made the folder, so DataDir gives an empty path before that.
std::filesystem::path g_dataDir;

// Runs at normal exit; the error code keeps a failed removal from throwing there. Fail ends in
// abort, which runs no exit handlers, so the folder then stays on disk.
void RemoveDataDir() {
    std::error_code ec;
    if (!g_dataDir.empty()) std::filesystem::remove_all(g_dataDir, ec);
}

} // namespace

void Init() {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::Application::SetIdentity(ProductIdentity());
    Engine::MainThread::BindCurrentThread();
    Engine::Debug::SetEnabled(false);
    Engine::Debug::SetConsole(false);
    Engine::Application::SetResourcesPath(std::filesystem::path(TESSALY_SOURCE_DIR) / "config");
    // Record saves sync the disk; in memory that costs nothing, so the runs stay fast.
    std::error_code ec;
    // With the error code, a missing /dev/shm counts as no directory instead of throwing, and the
    // system's temporary folder is taken.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                              : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tessaly-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so afterwards pattern holds the real folder name.
    if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary data folder");
    g_dataDir = pattern;
    std::atexit(RemoveDataDir);
    Engine::Application::SetPersistentDataPath(g_dataDir);
    // Must follow SetResourcesPath, whose path it reads back.
    Engine::Settings::Load(Engine::Application::resourcesPath());
}

const std::filesystem::path& DataDir() { return g_dataDir; }

void Fail(const std::string& message) {
    std::fprintf(stderr, "fuzz finding: %s\n", message.c_str());
    std::abort();
}

} // namespace FuzzSupport
