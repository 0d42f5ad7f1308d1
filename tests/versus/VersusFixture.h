// Fixture for versus tests: a level bundle of the test's own making, encoded under the test key.
#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"
#include "support/EngineTest.h"
#include "versus/OfflinePKRecordReader.h"

namespace VersusTest {

// Gives each test its own temporary resources folder and resets the shared readers and data before
// and after it. Only settings.json is copied from the build, so levels and recordings are there
// only if the test writes them. WriteRecord and WriteMap encode JSON and store it where the
// recording reader looks, and WriteMap then makes the reader load the new map.
class VersusFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resources = TestSupport::MakeTempDir("versus-res");
        std::filesystem::copy_file(TestSupport::BuildResources() / "settings.json", resources / "settings.json");
        Engine::Application::SetResourcesPath(resources);
        DataMng::ResetInstance();
        LevelReader::Reset();
        OfflinePKRecordReader::Reset();
        LevelReader::levelBundle = resources / "levels";
        assets = resources / "levels" / "Assets" / "AssetsEncryptLevels";
    }
    void TearDown() override {
        LevelReader::Reset();
        OfflinePKRecordReader::Reset();
        DataMng::ResetInstance();
        std::error_code ec;
        // The error_code form does not throw, so a folder that cannot be deleted does not break
        // the teardown.
        std::filesystem::remove_all(resources, ec);
        EngineTest::TearDown();
    }

public:
    static std::string Encode(const std::string& text) { return LevelCodec::Encode(text, LevelCodec::Key()); }
    // Stores the text exactly as given, so a caller can also write content that is not validly
    // encoded.
    void WriteStored(const std::string& relative, const std::string& stored) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(assets / relative, stored)) << relative;
    }
    void WriteRecord(const std::string& name, const nlohmann::json& json) {
        WriteStored("PKRecords/" + name + ".txt", Encode(json.dump()));
    }
    void WriteMap(const nlohmann::json& map) {
        WriteStored("PKRecords/levelConfig.txt", Encode(map.dump()));
        // Must follow the write, or the reader would not see the new map.
        OfflinePKRecordReader::init();
    }
    /// A recording of `levelId` whose only operation taps toy `toy`.
    static nlohmann::json Recording(const std::string& levelId, const std::string& toy = "duck", int result = 1) {
        // The extra braces round the operation make operateQueues an array of one object instead
        // of the object itself.
        return {{"levelId", levelId}, {"gameResult", result}, {"timeCost", 90000}, {"cashCost", 0},
                {"operateQueues", {{{"id", 1}, {"timeTicks", 500}, {"operate", 0}, {"toyId", toy}}}},
                {"updateTimestamp", 0}};
    }
    size_t ErrorLines() const {
        size_t n = 0;
        for (const auto& line : log.Lines()) n += line.level == Engine::LogLevel::Error;
        return n;
    }

    std::filesystem::path resources, assets;
};

} // namespace VersusTest
