// Fixture for level tests: a level bundle and a downloaded-data folder of the test's own making.
#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "levels/BundleManager.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"
#include "support/EngineTest.h"

namespace LevelTest {

// Gives each level test a temporary resources folder that holds only settings.json, and resets the
// shared level state before and after the test body. Tests build JSON with Level, turn it into the
// stored form with Encode, and put it under `bundle` or `downloaded` with Write, WriteConfig or
// WriteLoop. StartReader then runs the start-up reading, so the level count and loop files must be
// in place before it is called. A derived fixture that overrides SetUp or TearDown has to call
// these versions.
class LevelFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resources = TestSupport::MakeTempDir("res");
        std::filesystem::copy_file(TestSupport::BuildResources() / "settings.json", resources / "settings.json");
        Engine::Application::SetResourcesPath(resources);
        DataMng::ResetInstance();
        LevelReader::Reset();
        GameConfig::LevelAdjustment::IsLevelNew = true;
        ToyItems::Reset();
        bundle = resources / "levelData" / "levels" / "Assets" / "AssetsEncryptLevels";
        downloaded = dataDir / "levelData" / "5";
    }
    void TearDown() override {
        LevelReader::Reset();
        ToyItems::Reset();
        DataMng::ResetInstance();
        GameConfig::LevelAdjustment::IsLevelNew = true;
        if (manager) Engine::DestroyImmediate(manager->gameObject());
        // The error_code overload reports a failed removal instead of throwing, so the base
        // TearDown below still runs.
        std::error_code ec;
        std::filesystem::remove_all(resources, ec);
        EngineTest::TearDown();
    }

    static std::string Encode(const nlohmann::json& json) { return LevelCodec::Encode(json.dump(), LevelCodec::Key()); }
    static void Write(const std::filesystem::path& file, const std::string& stored) {
        // A failed ASSERT returns from Write only; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, stored)) << file;
    }
    /// A level whose only goal is `goal` x 3 on a board of six other toys.
    static nlohmann::json Level(const std::string& goal, int duration = 90) {
        return {{"levelId", "T" + goal}, {"duration", duration}, {"badge", "normal"},
                {"goals", {{{"id", goal}, {"count", 3}}}}, {"board", {{{"id", "b"}, {"count", 6}}}}, {"randomSeed", 5}};
    }
    void WriteConfig(int newLevels, int oldLevels = 0) {
        Write(bundle / "levelConfig.txt", Encode({{"MaxLevelDic", {{"NewLevel", newLevels}, {"OldLevel", oldLevels}}}}));
    }
    void WriteLoop(const std::filesystem::path& folder, const nlohmann::json& pools) {
        Write(folder / "loopLevel.txt", Encode({{"loopLevelsMap", pools}}));
    }
    /// The level-data manager of the start-up scene, initialised as the start does.
    void StartReader() {
        // The manager is created once and initialised again on later calls, so a test can change
        // files and start a second time.
        if (!manager) manager = Engine::GameObject::Create("BundleManager")->AddComponent<BundleManager>();
        LevelReader::Reset();
        manager->Init(BundleDownloadConfig(false));
    }

    std::filesystem::path resources, bundle, downloaded;
    BundleManager* manager = nullptr;
};

} // namespace LevelTest
