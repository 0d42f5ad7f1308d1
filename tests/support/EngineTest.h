// Fixture for tests that run the engine: a clean world, a fresh data folder and a log capture.
#pragma once
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/Debug.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Steps one frame of `dt` seconds.
    static void Frame(float dt = 1.0f / 30.0f);
    static void Frames(int n, float dt = 1.0f / 30.0f);
    /// Steps until `condition` holds; fails the test after `maxFrames`.
    static void StepUntil(const std::function<bool()>& condition, int maxFrames = 1000, float dt = 1.0f / 30.0f);

    std::filesystem::path dataDir;
    Engine::LogCapture log;
};

/// A fresh empty folder under the system's temporary folder, removed when the test process ends.
std::filesystem::path MakeTempDir(const std::string& tag);
/// The build's resources folder (compiled content and settings).
std::filesystem::path BuildResources();
/// The source tree (for test fixtures in the repository).
std::filesystem::path SourceDir();

} // namespace TestSupport
