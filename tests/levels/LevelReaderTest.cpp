// Level lookup (download over bundle), damaged files, the level count and the level loader.
#include <gtest/gtest.h>

#include "levels/LevelFixture.h"
#include "core/storage/SecurityUtil.h"

using namespace LevelTest;
namespace fs = std::filesystem;

namespace {

// Checks level reading on encoded files, from the stored text up to the loaded level. SetUp writes
// a bundle of three new levels and one old one, each with its own goal id, so the id that GoalOf
// returns tells which file was served. The tests add, damage or delete files around StartReader
// and then look at the loaded level, the global count and pools, and the log. Level files changed
// after StartReader are still picked up by the next load, and some tests depend on that.
class LevelReaderTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        WriteConfig(3, 1);
        for (int n = 1; n <= 3; ++n) Write(bundle / "NewLevel" / LevelReader::LevelFileName(n), Encode(Level("n" + std::to_string(n))));
        Write(bundle / "OldLevel" / LevelReader::LevelFileName(1), Encode(Level("old1")));
        WriteLoop(bundle / "NewLevel", {{"0", {1, 2}}});
        WriteLoop(bundle / "OldLevel", {{"0", {1}}});
    }
    // Returns "none" both for a failed load and for a level without goals, so a missing level
    // shows up as a readable mismatch instead of a null dereference.
    static std::string GoalOf(int level) {
        auto data = LevelData::Load("normal", level);
        return data && !data->goals.empty() ? data->goals[0].id : "none";
    }
};

TEST(LevelFileName, AtLeastFourDigits) {
    // Four digits is a minimum width: 7 is padded to 0007, while 10000 keeps all five digits.
    const std::pair<int, const char*> cases[] = {{7, "Level0007.txt"}, {12, "Level0012.txt"}, {10000, "Level10000.txt"},
                                                 {12345, "Level12345.txt"}, {0, "Level0000.txt"}};
    for (auto [n, name] : cases) EXPECT_EQ(LevelReader::LevelFileName(n), name) << n;
}

TEST_F(LevelReaderTest, ReadsTheBundleAndTheLevelCountFromIt) {
    StartReader();
    EXPECT_EQ(GameConfig::LevelAdjustment::MaxLevel, 3);
    EXPECT_EQ(GoalOf(2), "n2");
    EXPECT_EQ(LevelReader::ReadLevel(3).levelId, "Tn3");
}

TEST_F(LevelReaderTest, DownloadedCopyWinsAndRemovingItBringsTheBundleBack) {
    Write(downloaded / "NewLevel" / "Level0002.txt", Encode(Level("fixed")));
    // A downloaded level count has no effect: only the bundle says how many levels there are.
    Write(downloaded / "levelConfig.txt", Encode({{"MaxLevelDic", {{"NewLevel", 50}}}}));
    // The same false count of 50 also goes into the group's own folder, so neither place may raise
    // the count above 3.
    Write(downloaded / "NewLevel" / "levelConfig.txt", Encode({{"MaxLevelDic", {{"NewLevel", 50}}}}));
    StartReader();
    EXPECT_EQ(GameConfig::LevelAdjustment::MaxLevel, 3);
    EXPECT_EQ(GoalOf(2), "fixed");
    EXPECT_EQ(GoalOf(1), "n1");
    // There is no second StartReader here: the next load must notice by itself that the downloaded
    // copy is gone.
    fs::remove(downloaded / "NewLevel" / "Level0002.txt");
    EXPECT_EQ(GoalOf(2), "n2");
}

TEST_F(LevelReaderTest, OldGroupServesLevelsLoopsAndCount) {
    // Must be set before StartReader, which takes the count and the loop pools from the group
    // chosen here.
    GameConfig::LevelAdjustment::IsLevelNew = false;
    StartReader();
    EXPECT_EQ(GameConfig::LevelAdjustment::MaxLevel, 1);
    EXPECT_EQ(GoalOf(1), "old1");
    // A pool with a single level has only one possible order, so the comparison holds whether or
    // not the pool was shuffled.
    EXPECT_EQ(GameConfig::LoopLevel::levelsPool.at(0), std::vector<int>{1});
}

TEST_F(LevelReaderTest, LevelWithNoFileAnywhereGivesNoLevelAndOneLogLine) {
    StartReader();
    log.Clear();
    // With the last level at 3, a player at level 1 has not unlocked the loops; otherwise level 4
    // would be mapped through the pool {1, 2} and could not give "n3".
    DataMng::Instance().PlayerData->Level = 1;
    // 3 is the last level and loops are locked at level 1: 4 replays 3, but 0 and -5 have no file.
    EXPECT_EQ(GoalOf(4), "n3");
    log.Clear();
    EXPECT_FALSE(LevelData::Load("normal", 0));
    EXPECT_EQ(log.Count("cannot be loaded"), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Level0000.txt"));
}

TEST_F(LevelReaderTest, NoBundleAndNoDownloadGivesNoLevelWithoutStoppingTheStart) {
    fs::remove_all(resources / "levelData");
    StartReader();
    EXPECT_EQ(GameConfig::LevelAdjustment::MaxLevel, 0);
    EXPECT_TRUE(GameConfig::LoopLevel::levelsPool.empty());
    EXPECT_FALSE(LevelData::Load("normal", 1));
}

// Each damaged copy is refused with a log line; a downloaded one gives way to the bundle's.
TEST_F(LevelReaderTest, DamagedFilesGiveNoLevelOrFallBackToTheBundle) {
    const std::string key = LevelCodec::Key();
    // Blanks compress to very little, so the stored file is small while its plain text, with the
    // two brackets added below, is MaxPlainSize + 3 bytes.
    std::string bomb(LevelCodec::MaxPlainSize + 1, ' ');
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"not Base64", "%%% not base64 %%%"},
        {"wrong key", LevelCodec::Encode(Level("x").dump(), "0123456789abcdef0123456789abcdef")},
        {"cipher of text that is not Base64", SecurityUtil::Encrypt("not base64!", key)},
        {"not gzip", SecurityUtil::Encrypt(SecurityUtil::Base64Encode(std::string("plain json")), key)},
        {"gzip cut short", SecurityUtil::Encrypt(SecurityUtil::Base64Encode(LevelCodec::Gzip(Level("x").dump()).substr(0, 20)), key)},
        {"gzip bomb", LevelCodec::Encode("[" + bomb + "]", key)},
        {"bad JSON", LevelCodec::Encode("{\"duration\": ", key)},
        {"wrong member type", Encode({{"duration", "long"}, {"goals", {}}, {"board", {}}})},
        {"goals not an array", Encode({{"duration", 60}, {"goals", 3}, {"board", {}}})},
        {"huge count", Encode({{"duration", 60}, {"goals", {{{"id", "a"}, {"count", 2000000000}}}}, {"board", {}}})},
        {"too many goal kinds", Encode({{"duration", 60},
                                        {"goals", {{{"id", "a"}, {"count", 3}}, {{"id", "b"}, {"count", 3}}, {{"id", "c"}, {"count", 3}},
                                                   {{"id", "d"}, {"count", 3}}, {{"id", "e"}, {"count", 3}}, {{"id", "f"}, {"count", 3}}}},
                                        {"board", {}}})},
        {"zero duration", Encode({{"duration", 0}, {"goals", {}}, {"board", {}}})},
    };
    // Runs while the bundle is still whole, so the count and the loops come from good files and
    // the loop below damages single levels only.
    StartReader();
    for (const auto& [what, stored] : cases) {
        SCOPED_TRACE(what);
        Write(downloaded / "NewLevel" / "Level0001.txt", stored);
        log.Clear();
        EXPECT_EQ(GoalOf(1), "n1");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Level0001.txt"));

        // Level 2 has no downloaded copy, so damage in the bundle leaves nothing to fall back to
        // and the load must return no level.
        Write(bundle / "NewLevel" / "Level0002.txt", stored);
        log.Clear();
        EXPECT_FALSE(LevelData::Load("normal", 2));
        EXPECT_EQ(log.Count("cannot be loaded"), 1u);
    }
}

TEST_F(LevelReaderTest, NormalFormTakesTheNormalBoard) {
    auto level = Level("g");
    // Only the "normal" form swaps in this board; "hard" keeps `board`, the six "b" toys that
    // Level wrote.
    level["normalBoard"] = {{{"id", "easy"}, {"count", 3}}};
    Write(bundle / "NewLevel" / "Level0001.txt", Encode(level));
    StartReader();
    EXPECT_EQ(LevelData::Load("normal", 1)->board, (std::vector<LevelItem>{{"easy", 3}}));
    EXPECT_EQ(LevelData::Load("hard", 1)->board, (std::vector<LevelItem>{{"b", 6}}));
}

TEST_F(LevelReaderTest, CompiledLevelReadsBackEqual) {
    const fs::path source = TestSupport::SourceDir() / "assets" / "Levels" / "NewLevel" / "Level0050.json";
    auto expected = nlohmann::json::parse(*Engine::Files::ReadText(source)).get<LevelData>();
    // Points the reader at the real built levels instead of the temporary folder, and must come
    // before StartReader. TearDown still deletes only the temporary folder, because `resources` is
    // unchanged.
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    StartReader();
    EXPECT_EQ(LevelReader::ReadLevel(50), expected);
    EXPECT_GE(GameConfig::LevelAdjustment::MaxLevel, 100);
}

} // namespace
