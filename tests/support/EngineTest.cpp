#include "support/EngineTest.h"

#include <cstdlib>
#include <random>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"

namespace TestSupport {

std::filesystem::path MakeTempDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("tessaly-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path BuildResources() {
    const char* r = std::getenv("TESSALY_RESOURCES");
    return r ? std::filesystem::path(r) : std::filesystem::current_path() / "resources";
}

std::filesystem::path SourceDir() {
    const char* s = std::getenv("TESSALY_SOURCE_DIR");
    return s ? std::filesystem::path(s) : std::filesystem::current_path();
}

void EngineTest::SetUp() {
    Engine::EngineLoop::Reset();
    Engine::MainThread::BindCurrentThread();
    Engine::Settings::Reset();
    Engine::Application::SetResourcesPath(BuildResources());
    dataDir = MakeTempDir("data");
    Engine::Application::SetPersistentDataPath(dataDir);
}

void EngineTest::TearDown() {
    Engine::EngineLoop::Reset();
    Engine::Settings::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void EngineTest::Frame(float dt) { Engine::EngineLoop::Step(dt); }

void EngineTest::Frames(int n, float dt) { Engine::EngineLoop::StepFrames(n, dt); }

void EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    ASSERT_TRUE(Engine::EngineLoop::StepUntil(condition, maxFrames, dt)) << "condition not met in " << maxFrames
                                                                          << " frames";
}

} // namespace TestSupport
