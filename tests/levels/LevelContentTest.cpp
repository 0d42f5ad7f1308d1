// The shipped catalogue and level set, and the compiler's refusals and decode mode.
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "levels/LevelFixture.h"
#include "support/Process.h"

using namespace LevelTest;
namespace fs = std::filesystem;

namespace {

// Checks the built level set and toy catalogue as the game reads them, and runs the level compiler
// as a separate process on small sources written to a temporary folder. The catalogue is installed
// before each test, since levels name their toys by id and random entries are drawn from its
// groups. The compiler tests judge a run by its printed text and by whether the level file exists
// in the output folder. Each of their cases rewrites the sources, but the output folder is kept
// from case to case.
class LevelContentTest : public LevelFixture {
protected:
    // The resources path is set for the whole process, and LevelData::Load later reads the built
    // levels through it. A failed ASSERT here makes GoogleTest skip the test body, so no test runs
    // on a catalogue that is missing or has parse problems.
    void SetUp() override {
        LevelFixture::SetUp();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        std::vector<std::string> problems;
        auto text = Engine::Files::ReadText(TestSupport::BuildResources() / "Json" / "Items.json");
        ASSERT_TRUE(text);
        ToyItems::Install(ToyItems::Parse(*text, &problems));
        ASSERT_TRUE(problems.empty());
    }
};

TEST_F(LevelContentTest, CatalogueCoversTheGroupsSpecialAndWeeklyToys) {
    const auto& c = ToyItems::Instance();
    int normal = 0;
    // Special toys have the type "normal" too, so they are taken out by id; otherwise they would
    // help to reach the 30.
    for (const auto& toy : c.items) normal += toy->type == "normal" && !ToyItems::IsSpecialItem(toy->id);
    EXPECT_GE(normal, 30);
    // A group that is absent counts as 0 toys and fails the check with its name, where at() alone
    // would throw.
    for (auto group : GameConfig::RandomGroups)
        EXPECT_GE(c.groupDic.count(std::string(group)) ? c.groupDic.at(std::string(group)).size() : 0u, 3u) << group;
    EXPECT_TRUE(c.itemsDic.count("lightning") && c.itemsDic.count("extraTime"));
    // Every weekly toy the battle pass names is a weekly catalogue toy.
    std::ifstream table(TestSupport::SourceDir() / "assets" / "Table" / "0" / "GoldenPassItem.tsv");
    std::string line;
    // The first line holds the column names and is dropped.
    std::getline(table, line);
    int weekly = 0;
    while (std::getline(table, line)) {
        // Everything after the first tab is taken as the id, so the toy has to stay the last
        // column of the table.
        std::string id = line.substr(line.find('\t') + 1);
        ASSERT_TRUE(c.itemsDic.count(id)) << id;
        EXPECT_EQ(c.itemsDic.at(id)->type, "weekly");
        ++weekly;
    }
    // A table that cannot be opened gives no lines, so the loop passes without a check and only
    // this count fails.
    EXPECT_GE(weekly, 8);
}

TEST_F(LevelContentTest, EveryShippedLevelLoadsResolvesAndRepeats) {
    StartReader();
    const int last = GameConfig::LevelAdjustment::MaxLevel;
    ASSERT_GE(last, 100);
    std::set<std::string> badges;
    for (int level = 1; level <= last; ++level) {
        SCOPED_TRACE(level);
        // Two separate loads, each with its random entries drawn for the same level number, must
        // end up equal: a player who retries a level meets the same toys.
        auto first = LevelData::Load("normal", level);
        auto second = LevelData::Load("normal", level);
        ASSERT_TRUE(first && second);
        LevelData::InitRandomIds(level, first);
        LevelData::InitRandomIds(level, second);
        EXPECT_EQ(*first, *second);
        // The check runs after the random ids are resolved, so it sees the toys that are really
        // played. An empty string means no problem.
        EXPECT_EQ(ToyItems::Instance().CheckLevel(*first), "");
        for (const auto& entry : first->goals) EXPECT_FALSE(entry.IsRandom());
        badges.insert(first->badge);
    }
    // Comparing the whole set proves two things: each of the three badges occurs in some level,
    // and no other badge does.
    EXPECT_EQ(badges, (std::set<std::string>{"normal", "hard", "extreme"}));
    // The tutorial's special-toy levels carry their toy.
    auto has = [](int level, const char* id) {
        // The result is used without a null check because the loop above has already loaded levels
        // 1 to at least 100.
        auto data = LevelData::Load("normal", level);
        for (const auto& e : data->board) if (e.id == id) return true;
        return false;
    };
    EXPECT_TRUE(has(23, "lightning"));
    EXPECT_TRUE(has(24, "extraTime"));
    // Loops are walked from the shipped pools.
    DataMng::Instance().PlayerData->Level = last + 1;
    // These numbers lie past the last level file, so each load has to find a level through the
    // loop pools.
    for (int level = last + 1; level <= last + 30; ++level) EXPECT_TRUE(LevelData::Load("normal", level)) << level;
}

// Error output is merged into the returned text, so the tests can search it for messages. The exit
// code is not passed on.
std::string Levelc(const std::string& args) {
    return TestSupport::RunCommand(std::string(TESSALY_LEVELC) + " " + args + " 2>&1").output;
}

// Parsed JSON is compared, so spacing and key order do not matter. Any extra text in the output
// would make the parse throw and fail the test.
TEST_F(LevelContentTest, DecodeModeShowsTheSource) {
    auto out = Levelc("--decode " + (TestSupport::BuildResources() / "levelData/levels/Assets/AssetsEncryptLevels/NewLevel/Level0007.txt").string() +
                      " --settings " + TestSupport::BuildResources().string());
    auto source = nlohmann::json::parse(*Engine::Files::ReadText(TestSupport::SourceDir() / "assets/Levels/NewLevel/Level0007.json"));
    EXPECT_EQ(nlohmann::json::parse(out), source);
}

// Each broken source fails the whole build with its file and reason, and leaves no level set.
TEST_F(LevelContentTest, CompilerRefusesLevelsTheGameCannotPlay) {
    const fs::path work = TestSupport::MakeTempDir("levelc");
    const fs::path src = work / "src";
    auto good = Level("A");
    // The JSON library turns a braced list of pairs that start with a string into an object; the
    // outermost braces then make an array with that one entry.
    good["board"] = {{{"id", "B"}, {"count", 6}}};
    // Only A carries a tag, so "g" is the one group a level can name. Lightning is in the
    // catalogue so that the case with it as a goal is refused for being special, not for being
    // unknown.
    nlohmann::json items = {{"items", {{{"id", "A"}, {"prefab", "p/A"}, {"portrait", "s/A"}, {"type", "normal"}, {"tags", {"g"}}},
                                       {{"id", "B"}, {"prefab", "p/B"}, {"portrait", "s/B"}, {"type", "normal"}},
                                       {{"id", "lightning"}, {"prefab", "p/l"}, {"portrait", "s/l"}, {"type", "normal"}},
                                       {{"id", "extraTime"}, {"prefab", "p/e"}, {"portrait", "s/e"}, {"type", "normal"}}}}};
    // Works on a copy of the good level, so each case breaks one key and the message can only come
    // from that.
    auto with = [&](const char* key, nlohmann::json value) {
        auto level = good;
        level[key] = std::move(value);
        return level;
    };
    // The good level comes first, to show that the shared parts build. The oversized goal has 297
    // toys, which is 99 whole triples, so the triple rule cannot be what refuses it. The six group
    // entries are whole triples as well and fail on their number alone, 6 against 5 cards.
    const std::pair<nlohmann::json, const char*> cases[] = {
        {good, ""},
        {with("goals", {{{"id", "Z"}, {"count", 3}}}), "unknown toy \"Z\""},
        {with("board", {{{"id", "!nogroup"}, {"count", 3}}}), "unknown group \"nogroup\""},
        {with("board", {{{"id", "B"}, {"count", 4}}}), "not a whole number of triples"},
        {with("goals", {{{"id", "A"}, {"count", 2}}}), "not a whole number of triples"},
        {with("goals", {{{"id", "!g"}, {"count", 3}}, {{"id", "!g"}, {"count", 3}}, {{"id", "!g"}, {"count", 3}},
                        {{"id", "!g"}, {"count", 3}}, {{"id", "!g"}, {"count", 3}}, {{"id", "!g"}, {"count", 3}}}),
         "more than the 5 goal cards"},
        {with("goals", {{{"id", "A"}, {"count", 297}}}), "more than a board holds"},
        {with("board", "none"), "not an array"},
        {with("badge", "brutal"), "badge"},
        {with("goals", {{{"id", "lightning"}, {"count", 3}}}), "cannot be a goal"},
    };
    for (const auto& [level, want] : cases) {
        SCOPED_TRACE(want);
        fs::remove_all(src);
        Write(src / "NewLevel" / "Level0001.json", level.dump());
        // The loop pool and the highest level both name level 1, to agree with the single level
        // file.
        Write(src / "NewLevel" / "loopLevel.json", R"({"loopLevelsMap": {"0": [1]}})");
        Write(src / "levelConfig.json", R"({"MaxLevelDic": {"NewLevel": 1}})");
        Write(work / "Items.json", items.dump());
        auto out = Levelc("--source " + src.string() + " --items " + (work / "Items.json").string() + " --out " +
                          (work / "out").string() + " --settings " + TestSupport::BuildResources().string());
        // The output folder is not cleared between cases. After the good build the level file is
        // there, so the first refused build has to remove it for this to be false.
        bool built = fs::exists(work / "out" / "levelData/levels/Assets/AssetsEncryptLevels/NewLevel/Level0001.txt");
        if (*want == 0) {
            EXPECT_TRUE(built) << out;
            // A good build prints nothing at all, so even a warning fails here.
            EXPECT_EQ(out, "");
        } else {
            EXPECT_FALSE(built);
            // The message must start with the path of the level source, so that whoever edits the
            // level knows which file to open.
            EXPECT_NE(out.find((src / "NewLevel" / "Level0001.json").string() + ": error: "), std::string::npos) << out;
            EXPECT_NE(out.find(want), std::string::npos) << out;
        }
    }
    fs::remove_all(work);
}

// On a level where the select-toy guide starts, the marker points at a toy of the first board toy's
// kind on a shuffled board: a toy of no goal kind would teach the player to miss the goal.
TEST_F(LevelContentTest, CompilerRefusesASelectToyGuideLevelWithAToyOfNoGoalKind) {
    const fs::path work = TestSupport::MakeTempDir("levelc-guide");
    const fs::path src = work / "src";
    // Both A and B are in group "g", so a goal of "!g" may turn out to be either, and the compiler
    // cannot tell which kind the guide needs.
    nlohmann::json items = {{"items", {{{"id", "A"}, {"prefab", "p/A"}, {"portrait", "s/A"}, {"type", "normal"}, {"tags", {"g"}}},
                                       {{"id", "B"}, {"prefab", "p/B"}, {"portrait", "s/B"}, {"type", "normal"}, {"tags", {"g"}}},
                                       {{"id", "lightning"}, {"prefab", "p/l"}, {"portrait", "s/l"}, {"type", "normal"}},
                                       {{"id", "extraTime"}, {"prefab", "p/e"}, {"portrait", "s/e"}, {"type", "normal"}}}}};
    auto level = [&](nlohmann::json goals, nlohmann::json board) {
        auto l = Level("A");
        l["goals"] = std::move(goals);
        l["board"] = std::move(board);
        return l;
    };
    const nlohmann::json a = {{"id", "A"}, {"count", 3}}, b = {{"id", "B"}, {"count", 3}};
    // Goals and board agree here; only the easier board brings in B. This shows that normalBoard
    // is checked as well as board.
    auto withNormalBoard = level({a}, {a});
    withNormalBoard["normalBoard"] = {b};
    struct Case {
        const char* what;
        nlohmann::json level;
        int guideLevel;
        const char* want; ///< "" when it builds
    };
    // The third and the last case hold the same level and differ only in where the guide starts,
    // so the rule must depend on the guide table and not on the level alone.
    const Case cases[] = {
        {"goal kinds only", level({a}, {a}), 1, ""},
        {"two goal kinds", level({a, b}, {b}), 1, ""},
        {"a board toy of no goal kind", level({a}, {b}), 1, "board entry \"B\" is of no goal kind"},
        {"a goal drawn at random", level({{{"id", "!g"}, {"count", 3}}}, nlohmann::json::array()), 1, "drawn at random"},
        {"an easier board of no goal kind", withNormalBoard, 1, "normalBoard entry \"B\""},
        {"the guide starts on another level", level({a}, {b}), 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(src);
        Write(src / "NewLevel" / "Level0001.json", c.level.dump());
        Write(src / "NewLevel" / "loopLevel.json", R"({"loopLevelsMap": {"0": [1]}})");
        Write(src / "levelConfig.json", R"({"MaxLevelDic": {"NewLevel": 1}})");
        Write(work / "Items.json", items.dump());
        // Only the first row's level changes from case to case. The second row, of another type,
        // stays on level 1, so the last case also shows that this type does not bring in the rule.
        Write(work / "Guide.tsv", "Id\tType\tStep\tTriggerType\tLevelId\tItemUnlock\tGuideUIType\tGuideWord\tDesc\n"
                                  "1\t8\t1\t1\t" + std::to_string(c.guideLevel) + "\t\t2\tw\tTap a toy.\n"
                                  "2\t12\t1\t2\t1\t\t1\tw\tGoals.\n");
        auto out = Levelc("--source " + src.string() + " --items " + (work / "Items.json").string() + " --out " +
                          (work / "out").string() + " --settings " + TestSupport::BuildResources().string() +
                          " --guide " + (work / "Guide.tsv").string());
        // The last case has to build again after three refusals into the same output folder.
        bool built = fs::exists(work / "out" / "levelData/levels/Assets/AssetsEncryptLevels/NewLevel/Level0001.txt");
        if (*c.want == 0) {
            EXPECT_TRUE(built) << out;
            EXPECT_EQ(out, "");
        } else {
            EXPECT_FALSE(built);
            EXPECT_NE(out.find((src / "NewLevel" / "Level0001.json").string() + ": error: "), std::string::npos) << out;
            EXPECT_NE(out.find(c.want), std::string::npos) << out;
        }
    }
    fs::remove_all(work);
}

} // namespace
