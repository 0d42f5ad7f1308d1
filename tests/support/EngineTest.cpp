/*
 * Wraps each test in a reset engine, steps its frames and hands out temporary folders. SetUp
 * starts from reset settings and gives the test its own data folder; TearDown resets the engine
 * again and deletes that folder. The stepping helpers wait for the file writer before they return,
 * and folders from MakeTempDir go on a process-wide list that is worked off at exit.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <mutex>
#include <random>
#include <vector>

#include <unistd.h>

#include "core/util/ProductIdentity.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/FileWriter.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"

namespace TestSupport {
namespace {

/// Every folder MakeTempDir made, removed when the test process ends (only by the process that
/// made them, not by a forked child that exits).
class TempDirs {
public:
    ~TempDirs() {
        if (::getpid() != owner_) return;
        std::error_code ec;
        // The error_code overload keeps a failed deletion from throwing out of the destructor; a
        // folder that TearDown has already deleted is no error.
        for (const auto& dir : dirs_) std::filesystem::remove_all(dir, ec);
    }
    void Add(std::filesystem::path dir) {
        std::lock_guard lock(mutex_);
        dirs_.push_back(std::move(dir));
    }

private:
    // Taken when the list is built, on the first MakeTempDir call, so a child forked after that
    // sees a different id.
    pid_t owner_ = ::getpid();
    std::mutex mutex_;
    std::vector<std::filesystem::path> dirs_;
};

TempDirs& MadeDirs() {
    static TempDirs dirs;
    return dirs;
}

} // namespace

std::filesystem::path MakeTempDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("tessaly-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    // Throws when the folder can't be made, so nothing is listed for deletion in that case.
    std::filesystem::create_directories(dir);
    MadeDirs().Add(dir);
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
    Engine::Application::SetIdentity(ProductIdentity());
    Engine::EngineLoop::Reset();
    Engine::MainThread::BindCurrentThread();
    Engine::Settings::Reset();
    Engine::Application::SetResourcesPath(BuildResources());
    dataDir = MakeTempDir("data");
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::Debug::SetErrorLogFile({});
}

void EngineTest::TearDown() {
    Engine::EngineLoop::Reset();
    Engine::Debug::SetErrorLogFile({});
    Engine::Settings::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// Each waits for the file writes the frames handed over, so that a test finds them on disk.
void EngineTest::Frame(float dt) {
    Engine::EngineLoop::Step(dt);
    Engine::FileWriter::WaitIdle();
}

void EngineTest::Frames(int n, float dt) {
    Engine::EngineLoop::StepFrames(n, dt);
    Engine::FileWriter::WaitIdle();
}

void EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    bool met = Engine::EngineLoop::StepUntil(condition, maxFrames, dt);
    Engine::FileWriter::WaitIdle();
    // ASSERT_TRUE returns from this helper alone: the calling test runs on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(met) << "condition not met in " << maxFrames << " frames";
}

} // namespace TestSupport
