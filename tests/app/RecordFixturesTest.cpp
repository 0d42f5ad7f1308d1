// Records players already have on disk still read: frozen files of every saved record, read by
// this build and compared member by member.
//
// tests/app/records/<set>/ holds one enciphered <Record>.dat per record, as a build wrote it with
// the development storage key of config/settings.json, and expected.json with each record's
// members. The files are frozen: a deliberate format change adds a new set beside the old ones
// (run this test program with --gtest_also_run_disabled_tests and TESSALY_WRITE_RECORD_SET=<set>).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/FirebaseLocalData.h"
#include "core/storage/StorageHelp.h"
#include "core/time/NTPLocalTimeData.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "shell/RemoteConfigLocalData.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Orvane::Data::Storage;
using Orvane::Data::StorageHelp;

/// One saved record kind: a fresh record of it, and loading its file into one.
struct Kind {
    std::function<std::unique_ptr<Storage>()> make;
    std::function<std::unique_ptr<Storage>()> load;
};

template <class T>
Kind KindOf() {
    return {[] { return std::make_unique<T>(); },
            [] {
                auto record = std::make_unique<T>();
                StorageHelp::Load(record);
                return std::unique_ptr<Storage>(std::move(record));
            }};
}

std::vector<Kind> EveryRecord() {
    return {KindOf<PlayerData>(),      KindOf<OtherData>(),        KindOf<LastPuzzleData>(),
            KindOf<SettingData>(),     KindOf<StatData>(),         KindOf<LevelStatData>(),
            KindOf<RankData>(),        KindOf<RecordData>(),       KindOf<MatchRecordData>(),
            KindOf<LevelAdjustData>(), KindOf<LoopLevelData>(),    KindOf<PassData>(),
            KindOf<AvatarData>(),      KindOf<PKActivityData>(),   KindOf<OfflinePKData>(),
            KindOf<FirebaseLocalData>(), KindOf<RemoteConfigLocalData>(), KindOf<NTPLocalTimeData>()};
}

fs::path SourceDir() {
    const char* dir = std::getenv("TESSALY_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(".");
}

/// The key the sets were written with: the development key, whatever overlay this build has.
std::string DevelopmentStorageKey() {
    auto text = Engine::Files::ReadText(SourceDir() / "config" / "settings.json");
    return text ? nlohmann::json::parse(*text)["Keys"]["Storage"].get<std::string>() : std::string();
}

/// A value unlike `value`, of the same shape; nullopt when there is none to make.
std::optional<Json> Unlike(const Json& value, int salt) {
    static const std::regex date(R"(\d{4}-\d\d-\d\dT.*)");
    switch (value.type()) {
        case Json::value_t::boolean: return !value.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return value.get<int64_t>() + 3 + salt % 5;
        case Json::value_t::number_float: return value.get<double>() + 0.5;
        case Json::value_t::string:
            if (std::regex_match(value.get<std::string>(), date)) return "2024-05-17T10:11:" + std::to_string(10 + salt % 40);
            return "fixture-" + std::to_string(salt);
        case Json::value_t::array:
        case Json::value_t::object: {
            if (value.empty()) return std::nullopt;
            Json changed = value;
            int n = 0;
            for (auto& item : changed)
                if (auto u = Unlike(item, salt + ++n)) item = *u;
            return changed;
        }
        default: return std::nullopt;
    }
}

class RecordFixturesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        key = DevelopmentStorageKey();
        ASSERT_EQ(key.size(), 16u);
        StorageHelp::SetStorageKey(key);
    }
    std::string key;
};

TEST_F(RecordFixturesTest, EveryFrozenSetReadsToItsValues) {
    const fs::path sets = SourceDir() / "tests" / "app" / "records";
    ASSERT_TRUE(fs::is_directory(sets)) << sets;
    int setCount = 0;
    for (const auto& set : fs::directory_iterator(sets)) {
        SCOPED_TRACE(set.path().filename().string());
        ++setCount;
        auto expectedText = Engine::Files::ReadText(set.path() / "expected.json");
        ASSERT_TRUE(expectedText);
        const Json expected = Json::parse(*expectedText);
        // Read from a copy: a file that fails to load would be moved aside.
        fs::path copy = dataDir / set.path().filename();
        fs::copy(set.path(), copy);
        Engine::Application::SetPersistentDataPath(copy);
        for (const Kind& kind : EveryRecord()) {
            const std::string name = kind.make()->GetName();
            SCOPED_TRACE(name);
            ASSERT_TRUE(expected.contains(name)) << "the set lacks the record";
            log.Clear();
            auto loaded = kind.load();
            EXPECT_FALSE(log.Contains("DataMng Load Fail")) << log.Lines().front().text;
            const Json members = loaded->GetJObject();
            for (const auto& [member, value] : expected[name].items())
                EXPECT_EQ(members.value(member, Json()), value) << member;
            EXPECT_NE(expected[name], kind.make()->GetJObject()) << "the set keeps the defaults only";
        }
    }
    EXPECT_GE(setCount, 1);
}

// Writes a new set; run only on purpose (see the top of this file).
TEST_F(RecordFixturesTest, DISABLED_WriteASet) {
    const char* setName = std::getenv("TESSALY_WRITE_RECORD_SET");
    ASSERT_TRUE(setName && *setName) << "name the set in TESSALY_WRITE_RECORD_SET";
    const fs::path set = SourceDir() / "tests" / "app" / "records" / setName;
    ASSERT_FALSE(fs::exists(set)) << "a set is frozen once written";
    fs::create_directories(set);
    Engine::Application::SetPersistentDataPath(set);
    Json expected = Json::object();
    int salt = 0;
    for (const Kind& kind : EveryRecord()) {
        auto record = kind.make();
        const std::string name = record->GetName();
        // Each member changed on its own, so that one the record refuses keeps its default alone.
        Storage::LoadingName = name;
        const Json defaults = record->GetJObject();
        for (const auto& [member, value] : defaults.items()) {
            auto changed = Unlike(value, ++salt);
            if (!changed) continue;
            try {
                record->ReadMembers(Json{{member, *changed}});
            } catch (const std::exception&) {
            }
        }
        Storage::LoadingName.clear();
        StorageHelp::Save(*record);
        // What this build reads back from the file it wrote.
        expected[name] = kind.load()->GetJObject();
    }
    std::ofstream(set / "expected.json") << expected.dump(2) << "\n";
}

} // namespace
