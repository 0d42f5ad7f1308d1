// A start that cannot load its design tables stops with one message and a non-zero exit code.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

// Reads in binary mode so that two results can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AppStart, WithoutItsTablesTheGameStopsWithOneMessageAndKeepsTheRecords) {
    auto data = TestSupport::MakeTempDir("app-notables");
    auto resources = TestSupport::MakeTempDir("res-notables");
    // The settings are copied where they exist, so that the design tables are what the new
    // resource folder lacks.
    for (const char* f : {"settings.json", "settings.local.json"})
        if (std::filesystem::exists(TestSupport::BuildResources() / f))
            std::filesystem::copy_file(TestSupport::BuildResources() / f, resources / f);
    Engine::EngineLoop::Reset();
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    Engine::Application::SetPersistentDataPath(data);
    // The record is written by this process with the full resources; the executable then meets it
    // in its data folder.
    DataMng::Instance().PlayerData->Level = 9;
    DataMng::Instance().PlayerData->Save();
    Engine::EngineLoop::Reset();
    std::string before = ReadFile(data / "PlayerData.dat");

    // The order of the redirections counts: stderr goes to the captured pipe first, then stdout is
    // dropped. The other way round both would be dropped.
    auto r = TestSupport::RunCommand(std::string(TESSALY_EXE) + " --headless --frames 900 --data-dir " + data.string() +
                                     " --resources " + resources.string() + " 2>&1 >/dev/null");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("could not start (design tables)"), std::string::npos) << r.output;
    // Identical bytes mean that the failed start neither reset nor rewrote the player's record.
    EXPECT_EQ(ReadFile(data / "PlayerData.dat"), before);
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(resources);
}

} // namespace
