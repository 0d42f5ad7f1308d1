// The shipped versus levels and recordings, and the content compiler's checks of them.
#include <set>

#include <gtest/gtest.h>

#include "VersusFixture.h"
#include "support/Process.h"
#include "versus/OfflinePKLogic.h"
#include "versus/PKLevelReader.h"

namespace VersusTest {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Checks the built level set through the game's readers and through the level compiler. The first
// test points the readers at the build's resources and holds every level's four recordings to
// limits on time, length and toys. The other two run the compiler as a separate process through
// Levelc. One decodes built files and compares them with their JSON sources; the other writes
// small source trees, all but one with a single defect, and expects the build to fail with the
// right file and reason.
class VersusContentTest : public VersusFixture {};

TEST_F(VersusContentTest, EveryVersusLevelHasItsFourRecordings) {
    // Replaces the fixture's temporary bundle. This has to come before init, which loads the map
    // of recordings from the bundle.
    LevelReader::levelBundle = TestSupport::BuildResources() / "levelData" / "levels";
    OfflinePKRecordReader::init();
    ASSERT_TRUE(OfflinePKRecordReader::levelsMap);
    for (int n = 1; n <= 154; ++n) {
        SCOPED_TRACE(n);
        LevelData level = PKLevelReader::ReadLevel(n);
        // Seconds, and the same 120 that is passed to ReadRecord below; the recordings count in
        // milliseconds, hence the 120000 limits.
        EXPECT_EQ(level.duration, 120);
        EXPECT_GE(level.GetItemsCount(), 30);
        EXPECT_LE(level.GetItemsCount(), 60);
        std::set<std::string> kinds;
        for (const auto& entry : level.board) kinds.insert(entry.id);
        const std::string text = OfflinePKLogic::LevelText(n);
        auto win = OfflinePKRecordReader::ReadRecord(text, GameRecordResult::Win, 120);
        auto item = OfflinePKRecordReader::ReadRecord(text, GameRecordResult::WinWithItem, 120);
        auto timeout = OfflinePKRecordReader::ReadRecord(text, GameRecordResult::Timeout, 120);
        auto space = OfflinePKRecordReader::ReadRecord(text, GameRecordResult::OutOfSpace, 120);
        EXPECT_EQ(win.gameResult, GameRecordResult::Win);
        EXPECT_EQ(static_cast<int>(win.operateQueues.size()), level.GetItemsCount()) << "every toy tapped";
        EXPECT_LT(win.timeCost, 120000);
        // With the line above, the winning run's last tap falls in the final 30 seconds of the
        // duel.
        EXPECT_GT(win.timeCost, 90000);
        EXPECT_EQ(item.gameResult, GameRecordResult::WinWithItem);
        EXPECT_GE(item.cashCost, 1);
        EXPECT_LT(item.timeCost, 120000);
        // Stops the test before the first operation of an empty list is read.
        ASSERT_FALSE(item.operateQueues.empty());
        EXPECT_EQ(item.operateQueues[0].operate, EPKOprate::Hint);
        EXPECT_EQ(timeout.gameResult, GameRecordResult::Timeout);
        // The last operation of a timed-out run comes no earlier than five seconds before the end.
        EXPECT_GE(timeout.timeCost, 115000);
        EXPECT_GE(timeout.operateQueues.size(), 3u);
        EXPECT_EQ(space.gameResult, GameRecordResult::OutOfSpace);
        std::set<std::string> tapped;
        for (const auto& op : space.operateQueues) tapped.insert(op.toyId);
        // Seven operations on seven different toys: no kind appears twice, so no triple can free a
        // slot.
        EXPECT_EQ(space.operateQueues.size(), 7u);
        EXPECT_EQ(tapped.size(), 7u) << "seven kinds fill the row without a match";
        for (const auto& q : {win, item, timeout, space}) {
            int64_t sum = 0;
            for (const auto& op : q.operateQueues) {
                // Ticks are gaps between operations, so their sum is the moment of the last one,
                // which timeCost must equal. Gaps of 1500 and 250 give 1750.
                sum += op.timeTicks;
                // Other operations may carry a payload such as "duck,3" instead of a bare toy id,
                // and that would not be found among the kinds.
                if (op.operate == EPKOprate::Simple) {
                    EXPECT_TRUE(kinds.count(op.toyId)) << op.toyId;
                }
            }
            EXPECT_EQ(sum, q.timeCost);
        }
    }
    // Catches a reader that logs an error and still returns data good enough for the checks above.
    EXPECT_EQ(ErrorLines(), 0u);
}

// Runs the compiler and returns what it prints. Error output is merged into standard output, so
// the tests can search the messages in one string.
std::string Levelc(const std::string& args) {
    return TestSupport::RunCommand(std::string(TESSALY_LEVELC) + " " + args + " 2>&1").output;
}

TEST_F(VersusContentTest, DecodeGivesTheSources) {
    const fs::path built = TestSupport::BuildResources() / "levelData/levels/Assets/AssetsEncryptLevels";
    const fs::path source = TestSupport::SourceDir() / "assets/Levels";
    // One level, one recording and the map from keys to recordings.
    for (const char* file : {"PKLevel/Level0007", "PKRecords/PK0012_WinWithItem", "PKRecords/levelConfig"}) {
        SCOPED_TRACE(file);
        auto out = Levelc("--decode " + (built / (std::string(file) + ".txt")).string() + " --settings " +
                          TestSupport::BuildResources().string());
        // Parsing without exceptions gives a discarded value for bad text, so the next line can
        // show the tool's own message.
        auto decoded = json::parse(out, nullptr, false);
        ASSERT_FALSE(decoded.is_discarded()) << out;
        // Parsed values are compared, so spacing and key order in the source files do not matter.
        EXPECT_EQ(decoded, json::parse(*Engine::Files::ReadText(source / (std::string(file) + ".json"))));
    }
}

// Each broken versus source fails the whole build with its file and reason.
TEST_F(VersusContentTest, CompilerRefusesVersusContentTheDuelCannotPlay) {
    const fs::path work = TestSupport::MakeTempDir("levelc-versus");
    const fs::path src = work / "src";
    // The entries differ only where a case needs it: A has the tag used by "!g", W is weekly, and
    // lightning is of type "normal", so its type alone cannot be why it is refused.
    json items = {{"items", {{{"id", "A"}, {"prefab", "p/A"}, {"portrait", "s/A"}, {"type", "normal"}, {"tags", {"g"}}},
                             {{"id", "B"}, {"prefab", "p/B"}, {"portrait", "s/B"}, {"type", "normal"}},
                             {{"id", "W"}, {"prefab", "p/W"}, {"portrait", "s/W"}, {"type", "weekly"}},
                             {{"id", "lightning"}, {"prefab", "p/l"}, {"portrait", "s/l"}, {"type", "normal"}},
                             {{"id", "extraTime"}, {"prefab", "p/e"}, {"portrait", "s/e"}, {"type", "normal"}}}}};
    // Six A and three B, both whole triples. The cases below count on there being exactly three B
    // toys.
    const json level = {{"levelId", "P1"}, {"duration", 120}, {"goals", json::array()}, {"randomSeed", 1},
                        {"board", {{{"id", "A"}, {"count", 6}}, {{"id", "B"}, {"count", 3}}}}};
    auto tap = [](int id, const std::string& toy, int ticks = 100) {
        return json{{"id", id}, {"timeTicks", ticks}, {"operate", 0}, {"toyId", toy}};
    };
    // Three taps of 100 ticks add up to the timeCost of 300. The cases that swap the operations no
    // longer add up to it, so each one also checks for the text of its own reason.
    const json record = {{"levelId", "0001"}, {"gameResult", 1}, {"timeCost", 300},
                         {"operateQueues", {tap(1, "A"), tap(2, "A"), tap(3, "A")}}};
    // Takes the base by value, so a change made for one case never reaches the shared level or
    // record.
    auto with = [](json base, const char* key, json value) {
        base[key] = std::move(value);
        return base;
    };
    struct Case {
        const char* what;
        json level, record;
        const char* file; // the file named, "" when it builds
        const char* want;
    };
    // Each case after the first breaks either the level or the record and keeps the other sound.
    // In "a hint beyond the kind" the payload "B,3" uses up all three B toys, so the tap after it
    // asks for a fourth. In "a bad payload" operation 4 gets "A" with no count, where a revive
    // writes pairs like "a,2".
    const Case cases[] = {
        {"sound", level, record, "", ""},
        {"a random toy", with(level, "board", {{{"id", "?"}, {"count", 3}}}), record, "PKLevel/Level0001.json", "drawn at random"},
        {"a group toy", with(level, "board", {{{"id", "!g"}, {"count", 3}}}), record, "PKLevel/Level0001.json", "drawn at random"},
        {"a weekly toy", with(level, "board", {{{"id", "W"}, {"count", 3}}}), record, "PKLevel/Level0001.json", "not an ordinary toy"},
        {"a special toy", with(level, "board", {{{"id", "lightning"}, {"count", 3}}}), record, "PKLevel/Level0001.json", "not an ordinary toy"},
        {"a broken triple", with(level, "board", {{{"id", "A"}, {"count", 4}}}), record, "PKLevel/Level0001.json", "triples"},
        {"a toy the level does not hold", level, with(record, "operateQueues", {tap(1, "Z")}), "PKRecords/R1.json", "toy \"Z\" is not on level"},
        {"more toys than the kind has", level, with(record, "operateQueues", {tap(1, "B"), tap(2, "B"), tap(3, "B"), tap(4, "B")}),
         "PKRecords/R1.json", "more \"B\" toys"},
        {"a hint beyond the kind", level, with(record, "operateQueues", {json{{"id", 1}, {"operate", 1}, {"toyId", "B,3"}}, tap(2, "B")}),
         "PKRecords/R1.json", "more \"B\" toys"},
        {"a negative tick", level, with(record, "operateQueues", {tap(1, "A", -4)}), "PKRecords/R1.json", "negative tick"},
        {"ops out of order", level, with(record, "operateQueues", {tap(2, "A"), tap(1, "A")}), "PKRecords/R1.json", "out of order"},
        {"a result not its key's", level, with(record, "gameResult", 3), "PKRecords/R1.json", "does not match its key"},
        {"a bad payload", level, with(record, "operateQueues", {json{{"id", 1}, {"operate", 4}, {"toyId", "A"}}}),
         "PKRecords/R1.json", "does not pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(src);
        // ASSERT macros need a function returning void. A failed write leaves only this lambda,
        // and the case then goes on.
        auto write = [](const fs::path& file, const std::string& text) {
            ASSERT_TRUE(Engine::Files::WriteAtomic(file, text)) << file;
        };
        // An ordinary level set that stays the same in all cases, so a failure can only come from
        // the versus files.
        write(src / "NewLevel" / "Level0001.json",
              json({{"levelId", "N1"}, {"duration", 90}, {"badge", "normal"}, {"randomSeed", 1},
                    {"goals", {{{"id", "A"}, {"count", 3}}}}, {"board", {{{"id", "B"}, {"count", 3}}}}}).dump());
        write(src / "NewLevel" / "loopLevel.json", R"({"loopLevelsMap": {"0": [1]}})");
        write(src / "levelConfig.json", R"({"MaxLevelDic": {"NewLevel": 1}})");
        write(src / "PKLevel" / "Level0001.json", c.level.dump());
        write(src / "PKRecords" / "R1.json", c.record.dump());
        // The key holds the level text and the result number: level 0001 with result 1 is the
        // recording R1. The case with gameResult 3 breaks this match.
        write(src / "PKRecords" / "levelConfig.json", R"({"PKRecord_0001_1": "R1"})");
        write(work / "Items.json", items.dump());
        auto out = Levelc("--source " + src.string() + " --items " + (work / "Items.json").string() + " --out " +
                          (work / "out").string() + " --settings " + TestSupport::BuildResources().string());
        const fs::path built = work / "out" / "levelData/levels/Assets/AssetsEncryptLevels";
        if (*c.file == 0) {
            // A successful build prints nothing, on either output stream.
            EXPECT_EQ(out, "");
            EXPECT_TRUE(fs::exists(built / "PKRecords" / "R1.txt")) << out;
            EXPECT_TRUE(fs::exists(built / "PKLevel" / "Level0001.txt"));
            EXPECT_TRUE(fs::exists(built / "PKRecords" / "levelConfig.txt"));
        } else {
            // The output folder is not cleared between cases. After the sound case has filled it,
            // this also proves that a failed build removes the earlier result.
            EXPECT_FALSE(fs::exists(built)) << "nothing of the set is left";
            EXPECT_NE(out.find((src / c.file).string() + ": error: "), std::string::npos) << out;
            EXPECT_NE(out.find(c.want), std::string::npos) << out;
        }
    }
    fs::remove_all(work);
}

} // namespace
} // namespace VersusTest
