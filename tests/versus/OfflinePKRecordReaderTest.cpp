// Recording and versus level files: keys and file names, damaged files and damaged operations.
#include <gtest/gtest.h>

#include "VersusFixture.h"
#include "levels/LevelCodec.h"
#include "versus/PKLevelReader.h"

namespace VersusTest {
namespace {

using json = nlohmann::json;

class RecordReaderTest : public VersusFixture {};

// The key joins the four-digit level and the number of the result, so Timeout of level 3 is
// PKRecord_0003_3. The map may give another file name for it; a name that is empty, holds a path
// or is 65 characters long is passed over and the key itself serves as the file name.
TEST_F(RecordReaderTest, KeysAndFileNames) {
    struct Case {
        const char* what;
        std::string levelId;
        GameRecordResult type;
        json map;
        std::string file; // the file that must be read
    };
    const Case cases[] = {
        {"a mapped key reads the mapped file", "0012", GameRecordResult::WinWithItem, {{"PKRecord_0012_2", "X"}}, "X"},
        {"an unmapped key reads its own file", "0012", GameRecordResult::WinWithItem, json::object(), "PKRecord_0012_2"},
        {"timeout of level 3", "0003", GameRecordResult::Timeout, json::object(), "PKRecord_0003_3"},
        {"a parent path is refused", "0012", GameRecordResult::WinWithItem, {{"PKRecord_0012_2", "../x"}}, "PKRecord_0012_2"},
        {"a sub-folder is refused", "0012", GameRecordResult::WinWithItem, {{"PKRecord_0012_2", "a/b"}}, "PKRecord_0012_2"},
        {"an empty name is refused", "0012", GameRecordResult::WinWithItem, {{"PKRecord_0012_2", ""}}, "PKRecord_0012_2"},
        {"an overlong name is refused", "0012", GameRecordResult::Win, {{"PKRecord_0012_1", std::string(65, 'a')}}, "PKRecord_0012_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Files of the case before would otherwise still be there and could answer in place of the
        // expected one.
        std::filesystem::remove_all(assets / "PKRecords");
        // Decoys at the other names, so only the expected file gives the marker toy.
        WriteRecord(c.file, Recording(c.levelId, "marker"));
        WriteRecord("x", Recording(c.levelId, "decoy"));
        WriteMap(c.map);
        auto queue = OfflinePKRecordReader::ReadRecord(c.levelId, c.type);
        ASSERT_EQ(queue.operateQueues.size(), 1u);
        EXPECT_EQ(queue.operateQueues[0].toyId, "marker");
        // Falling back from a refused name is not an error, so nothing may be logged at that
        // level.
        EXPECT_EQ(ErrorLines(), 0u);
    }
}

// Whatever is wrong with the file as a whole, ReadRecord does not throw. It returns a queue with
// the level asked for and otherwise default values, and logs one error naming the key, so a duel
// can still start.
TEST_F(RecordReaderTest, DamagedRecordingGivesAnEmptyQueueAndOneError) {
    struct Case {
        const char* what;
        std::function<void(VersusFixture&)> write;
    };
    const std::string name = "PKRecords/PKRecord_0012_1.txt";
    const Case cases[] = {
        {"missing", [](VersusFixture&) {}},
        {"not enciphered", [&](VersusFixture& f) { f.WriteStored(name, "not a cipher text"); }},
        {"cut short", [&](VersusFixture& f) {
             std::string stored = Encode(Recording("0012").dump());
             // Half of a good stored text starts out valid and breaks off, which a check of the
             // beginning alone would not notice.
             f.WriteStored(name, stored.substr(0, stored.size() / 2));
         }},
        {"not JSON", [&](VersusFixture& f) { f.WriteStored(name, Encode("{\"levelId\": \"0012\", ")); }},
        {"a JSON list", [&](VersusFixture& f) { f.WriteStored(name, Encode("[1, 2]")); }},
        {"oversized", [&](VersusFixture& f) {
             // Here the stored text itself is one character longer than the cap.
             f.WriteStored(name, std::string(LevelCodec::MaxPlainSize + 1, 'A'));
         }},
        {"inflates beyond the cap", [&](VersusFixture& f) {
             // The plain text is ten characters over the cap and is a run of one character. The
             // limit must therefore hold for the decoded text too, not just for the size of the
             // file.
             f.WriteStored(name, Encode(std::string(LevelCodec::MaxPlainSize + 10, ' ')));
         }},
        {"too many operations", [&](VersusFixture& f) {
             json r = Recording("0012");
             r["operateQueues"] = json::array();
             // One operation over a limit of 1000 refuses the whole recording; it is not cut down
             // to the first thousand.
             for (int i = 1; i <= 1001; ++i) r["operateQueues"].push_back({{"id", i}, {"operate", 0}, {"toyId", "duck"}});
             f.WriteRecord("PKRecord_0012_1", r);
         }},
        {"negative time cost", [&](VersusFixture& f) {
             json r = Recording("0012");
             r["timeCost"] = -1;
             f.WriteRecord("PKRecord_0012_1", r);
         }},
        {"time cost beyond ten durations", [&](VersusFixture& f) {
             json r = Recording("0012");
             // The limit is ten times the duration passed to ReadRecord, in milliseconds: 120 x 10
             // x 1000 = 1200000, and this is one more.
             r["timeCost"] = 1200001;
             f.WriteRecord("PKRecord_0012_1", r);
         }},
        {"result out of range", [&](VersusFixture& f) {
             json r = Recording("0012");
             r["gameResult"] = 9;
             f.WriteRecord("PKRecord_0012_1", r);
         }},
        {"level id that is no level", [&](VersusFixture& f) {
             json r = Recording("0012");
             // The level id inside the file is checked as well, not just the one the caller
             // passes.
             r["levelId"] = "../../x";
             f.WriteRecord("PKRecord_0012_1", r);
         }},
        {"operations not a list", [&](VersusFixture& f) {
             json r = Recording("0012");
             r["operateQueues"] = "abc";
             f.WriteRecord("PKRecord_0012_1", r);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(assets / "PKRecords");
        WriteMap(json::object());
        c.write(*this);
        // Cleared after the files are written, so the count below covers the read alone.
        log.Clear();
        PKOperateQueue queue;
        ASSERT_NO_THROW(queue = OfflinePKRecordReader::ReadRecord("0012", GameRecordResult::Win, 120));
        // The level comes from the request and not from the file, as several of these files hold
        // no usable level id.
        EXPECT_EQ(queue.levelId, "0012");
        EXPECT_EQ(queue.gameResult, GameRecordResult::Default);
        EXPECT_EQ(queue.timeCost, 0);
        EXPECT_TRUE(queue.operateQueues.empty());
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PKRecord_0012_1"));
    }
}

// A level must be four digits from 0001 to 9999, so "12" is refused although "0012" is fine. The
// queue still carries the text it was asked for.
TEST_F(RecordReaderTest, LevelsOutsideOneTo9999AreRefused) {
    WriteMap(json::object());
    for (const char* level : {"0000", "12345", "12", "../1"}) {
        SCOPED_TRACE(level);
        log.Clear();
        auto queue = OfflinePKRecordReader::ReadRecord(level, GameRecordResult::Win);
        EXPECT_EQ(queue.levelId, level);
        EXPECT_TRUE(queue.operateQueues.empty());
        EXPECT_EQ(ErrorLines(), 1u);
    }
}

// An unset map is not the same as an empty one. With an empty map a key reads its own file, but
// with none the read fails even though the recording is there, and each read logs its own error.
TEST_F(RecordReaderTest, WithoutANameMapEveryReadFailsAlone) {
    WriteRecord("PKRecord_0012_1", Recording("0012"));
    OfflinePKRecordReader::init();
    EXPECT_FALSE(OfflinePKRecordReader::levelsMap);
    EXPECT_EQ(ErrorLines(), 0u) << "a missing map is not reported at start-up";
    auto queue = OfflinePKRecordReader::ReadRecord("0012", GameRecordResult::Win);
    EXPECT_TRUE(queue.operateQueues.empty());
    EXPECT_EQ(ErrorLines(), 1u);
}

TEST_F(RecordReaderTest, NameMapTexts) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::string text;
        std::optional<Map> map; // unset: the map is refused as a whole
        size_t warnings;
    };
    std::string tooMany = "{";
    // The loop runs up to and including MaxMapEntries, which makes one entry more than the limit.
    for (size_t i = 0; i <= OfflinePKRecordReader::MaxMapEntries; ++i)
        tooMany += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
    tooMany += "}";
    // A map that is not one complete JSON object is refused as a whole, with one error. Inside a
    // good map a value that is no text costs its own entry and one warning: a, c, d, e, h and i
    // make six. For a repeated key the last value decides, so the later 3 removes b although "z"
    // came first.
    const Case cases[] = {
        {"texts", R"({"a":"x","b":"y"})", Map{{"a", "x"}, {"b", "y"}}, 0},
        {"an empty map", "{}", Map{}, 0},
        {"values that are no texts are skipped, the rest kept",
         R"({"a":1,"b":"y","c":null,"d":[1,"z"],"e":{"f":"g"},"h":true,"i":2.5})", Map{{"b", "y"}}, 6},
        {"the last value of a key counts", R"({"a":"x","a":"y","b":"z","b":3})", Map{{"a", "y"}}, 1},
        {"a list", R"(["a","b"])", std::nullopt, 0},
        {"a text", R"("a")", std::nullopt, 0},
        {"a number", "12", std::nullopt, 0},
        {"cut short", R"({"a":"x",)", std::nullopt, 0},
        {"text after the map", R"({"a":"x"} {})", std::nullopt, 0},
        {"more entries than a bundle holds", tooMany, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStored("PKRecords/levelConfig.txt", Encode(c.text));
        log.Clear();
        OfflinePKRecordReader::init();
        // Compares the optional itself: a refused map must leave levelsMap unset, while "{}" must
        // leave it set and empty.
        EXPECT_EQ(OfflinePKRecordReader::levelsMap, c.map);
        EXPECT_EQ(ErrorLines(), c.map ? 0u : 1u);
        size_t warnings = 0;
        // Other warnings may be in the log, so the lines are picked by level and by the words for
        // the name map.
        for (const auto& line : log.Lines())
            if (line.level == Engine::LogLevel::Warning && line.text.find("PKRecords name map") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.warnings);
    }
}

// Damage to a single operation costs that operation alone, unlike damage to the queue's own
// fields, which empties it. The bad one sits between two good ones, so the reader has to carry on
// past it and keep the order.
TEST_F(RecordReaderTest, BadOperationsAreDroppedAndTheGoodOnesKept) {
    struct Case {
        const char* what;
        json op;
    };
    // The payload depends on the kind. A tap (0) names one toy, a hint (1) is "kind,count", a
    // shuffle (2) has none, and a revive (4) joins at most three "kind,count" parts with bars.
    // Counts of 0 and 4 are outside the range, as a match takes three toys.
    const Case bad[] = {
        {"kind above 4", {{"id", 2}, {"timeTicks", 10}, {"operate", 5}, {"toyId", "duck"}}},
        {"negative kind", {{"id", 2}, {"timeTicks", 10}, {"operate", -1}, {"toyId", "duck"}}},
        {"negative tick", {{"id", 2}, {"timeTicks", -5}, {"operate", 0}, {"toyId", "duck"}}},
        {"fractional tick", {{"id", 2}, {"timeTicks", 1.5}, {"operate", 0}, {"toyId", "duck"}}},
        {"tick beyond ten durations", {{"id", 2}, {"timeTicks", 1200001}, {"operate", 0}, {"toyId", "duck"}}},
        {"tap without a toy", {{"id", 2}, {"timeTicks", 10}, {"operate", 0}, {"toyId", ""}}},
        {"tap of a path", {{"id", 2}, {"timeTicks", 10}, {"operate", 0}, {"toyId", "../duck"}}},
        {"toy id not a text", {{"id", 2}, {"timeTicks", 10}, {"operate", 0}, {"toyId", 7}}},
        {"hint without a count", {{"id", 2}, {"timeTicks", 10}, {"operate", 1}, {"toyId", "duck"}}},
        {"hint of four toys", {{"id", 2}, {"timeTicks", 10}, {"operate", 1}, {"toyId", "duck,4"}}},
        {"hint of no toy", {{"id", 2}, {"timeTicks", 10}, {"operate", 1}, {"toyId", "duck,0"}}},
        {"hint count not a number", {{"id", 2}, {"timeTicks", 10}, {"operate", 1}, {"toyId", "duck,x"}}},
        {"shuffle with a payload", {{"id", 2}, {"timeTicks", 10}, {"operate", 2}, {"toyId", "duck"}}},
        {"revive of four kinds", {{"id", 2}, {"timeTicks", 10}, {"operate", 4}, {"toyId", "a,1|b,1|c,1|d,1"}}},
        {"revive with a trailing bar", {{"id", 2}, {"timeTicks", 10}, {"operate", 4}, {"toyId", "a,2|"}}},
        {"revive of four toys of a kind", {{"id", 2}, {"timeTicks", 10}, {"operate", 4}, {"toyId", "a,4"}}},
        {"not an object", json::array({1, 2})},
    };
    const json good1 = {{"id", 1}, {"timeTicks", 400}, {"operate", 0}, {"toyId", "duck"}};
    const json good3 = {{"id", 3}, {"timeTicks", 700}, {"operate", 4}, {"toyId", "a,2|b,1|c,3"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        WriteMap(json::object());
        json r = Recording("0012");
        // The braces give a JSON list and not an object even when the bad entry is the list [1,
        // 2], because the good entries beside it are objects and not key and value pairs.
        r["operateQueues"] = {good1, c.op, good3};
        WriteRecord("PKRecord_0012_1", r);
        log.Clear();
        auto queue = OfflinePKRecordReader::ReadRecord("0012", GameRecordResult::Win, 120);
        ASSERT_EQ(queue.operateQueues.size(), 2u);
        EXPECT_EQ(queue.operateQueues[0], good1.get<PKOperate>());
        EXPECT_EQ(queue.operateQueues[1], good3.get<PKOperate>());
        EXPECT_EQ(queue.timeCost, 90000) << "the queue's own fields are kept";
        EXPECT_EQ(ErrorLines(), 0u);
        // One log line per dropped operation, and below error level, so damaged entries do not
        // look like an unreadable file.
        EXPECT_EQ(log.Count("dropped"), 1u);
    }
}

// The file has no operateQueues at all. That is a valid recording without moves, unlike the
// damaged case where the key holds a text.
TEST_F(RecordReaderTest, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
    WriteMap(json::object());
    WriteRecord("PKRecord_0012_4", {{"levelId", "0012"}, {"gameResult", 4}, {"timeCost", 30000}, {"note", "x"}});
    auto queue = OfflinePKRecordReader::ReadRecord("0012", GameRecordResult::OutOfSpace);
    EXPECT_EQ(queue.gameResult, GameRecordResult::OutOfSpace);
    EXPECT_EQ(queue.timeCost, 30000);
    EXPECT_TRUE(queue.operateQueues.empty());
    EXPECT_EQ(ErrorLines(), 0u);
}

// The number 7 is padded to the file name Level0007, so both overloads must give the same level.
// Unlike ReadRecord, which answers with an empty queue, ReadLevel raises, as there is no board to
// play without a level.
TEST_F(RecordReaderTest, VersusLevelsByNumberAndByName) {
    json level = {{"levelId", "PK7"}, {"duration", 120}, {"board", {{{"id", "duck"}, {"count", 6}}}}};
    WriteStored("PKLevel/Level0007.txt", Encode(level.dump()));
    LevelData byNumber = PKLevelReader::ReadLevel(7);
    EXPECT_EQ(byNumber, PKLevelReader::ReadLevel(std::string("Level0007")));
    EXPECT_EQ(byNumber.duration, 120);
    EXPECT_EQ(byNumber.GetBoardsCount(), 6);

    EXPECT_THROW(PKLevelReader::ReadLevel(8), std::exception) << "a missing level raises";
    // The range is 1 to 9999, like that of the recordings. Numbers outside it raise out_of_range,
    // and a name that holds a path raises invalid_argument.
    EXPECT_THROW(PKLevelReader::ReadLevel(0), std::out_of_range);
    EXPECT_THROW(PKLevelReader::ReadLevel(10000), std::out_of_range);
    EXPECT_THROW(PKLevelReader::ReadLevel(std::string("../NewLevel/Level0001")), std::invalid_argument);
    // The file exists and decodes to valid JSON, but a list is no level, so it must raise and not
    // give an empty board.
    WriteStored("PKLevel/Level0009.txt", Encode("[]"));
    EXPECT_THROW(PKLevelReader::ReadLevel(9), std::exception);
}

} // namespace
} // namespace VersusTest
