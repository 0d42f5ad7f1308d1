// The toy catalogue: reading (with its mends), lookups, group draws and the random ids of a level.
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "levels/LevelFixture.h"

using namespace LevelTest;

namespace {

// Tests the toy catalogue and the random level ids drawn from it, with catalogues built in memory
// from Toy entries and read by ToyItems::Parse. InstallCatalogue makes one of them the shared
// instance that lookups and LevelData::InitRandomIds use, and several of its groups hold a single
// toy so that a random draw has a known result. Draws come from the shared Engine::Random, whose
// state carries over between calls, so tests that depend on its sequence seed it first. Problems
// found while parsing are returned in a list, while failed lookups are seen in the log.
nlohmann::json Toy(const std::string& id, std::vector<std::string> tags = {}, const char* type = "normal") {
    nlohmann::json toy = {{"id", id}, {"prefab", "Prefabs/Toys/" + id}, {"portrait", "toys/" + id}, {"type", type}};
    if (!tags.empty()) toy["tags"] = tags;
    return toy;
}

/// A, B, C in group "g"; "solo" holds only A; "ga" only A and "gb" only B; every random group only A.
void InstallCatalogue() {
    std::vector<std::string> all{"g", "base_group"};
    for (int i = 1; i <= 10; ++i) all.push_back("group_" + std::to_string(i));
    auto a = all;
    a.insert(a.end(), {"solo", "ga"});
    nlohmann::json doc = {{"items", {Toy("A", a), Toy("B", {"g", "gb"}), Toy("C", {"g"}), Toy("lightning"), Toy("extraTime")}}};
    std::vector<std::string> problems;
    auto catalogue = ToyItems::Parse(doc.dump(), &problems);
    // A failed ASSERT leaves only this helper, so the catalogue is then not installed and the
    // calling test goes on without it.
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(problems.empty());
    ToyItems::Install(catalogue);
}

using ToyItemsTest = LevelFixture;

TEST_F(ToyItemsTest, DuplicateIdIsSkippedAndTheRestKept) {
    // Five entries, three kept: the second "A" and the entry with a numeric id are refused, which
    // gives the two problems below.
    nlohmann::json doc = {{"items", {Toy("A", {"g"}), Toy("A", {"h"}), Toy("B", {"g"}), {{"id", 5}}, Toy("C", {"g", "g"})}}};
    std::vector<std::string> problems;
    auto catalogue = ToyItems::Parse(doc.dump(), &problems);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->items.size(), 3u);
    EXPECT_TRUE(catalogue->itemsDic.count("C"));
    // Only the refused duplicate carried the tag "h", so a group "h" would mean that its tags were
    // taken in before it was rejected.
    EXPECT_FALSE(catalogue->groupDic.count("h"));
    // A tag repeated in one entry lists the entry twice.
    EXPECT_EQ(catalogue->groupDic.at("g").size(), 4u);
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("duplicate toy id \"A\""), std::string::npos);
}

TEST_F(ToyItemsTest, UnreadableCatalogueIsReportedAndLeavesItEmpty) {
    // One text for each stage of refusal: not JSON, no object at the top, and "items" that is not
    // an array.
    for (const char* text : {"not json", "[]", "{\"items\": 3}"}) {
        std::vector<std::string> problems;
        EXPECT_FALSE(ToyItems::Parse(text, &problems)) << text;
        EXPECT_EQ(problems.size(), 1u) << text;
    }
    // The test's resources have no catalogue: the load says so instead of reporting success.
    auto load = ToyItems::Load();
    StepUntil([&] { return load.IsCompleted(); });
    EXPECT_FALSE(load.Result());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Json/Items.json asset is null!"));
    EXPECT_TRUE(ToyItems::Instance().items.empty());
    EXPECT_FALSE(ToyItems::Instance().Find("A"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can not found id  = A in Items!!"));
}

TEST_F(ToyItemsTest, LookupsAndOrientations) {
    nlohmann::json two = Toy("two");
    // Two numbers are too few for a vector, so the toy falls back to (-45, 180, 0); of the four
    // rotation numbers below, the first three are used.
    two["stableEularAngles"] = {10, 20};
    two["rotateEularAngles"] = {1, 2, 3, 4};
    nlohmann::json doc = {{"items", {two, Toy("lightning"), Toy("wk", {}, "weekly")}}};
    ToyItems::Install(ToyItems::Parse(doc.dump(), nullptr));
    auto toy = ToyItems::Instance().Find("two");
    ASSERT_TRUE(toy);
    EXPECT_EQ(toy->StableEularAngles(), (Engine::Vector3{-45, 180, 0}));
    EXPECT_EQ(toy->RotateEularAngles(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(ToyItems::Instance().Find("wk")->RotateEularAngles(), (Engine::Vector3{0, 0, 0}));

    // A plain id draws nothing from the shared generator.
    Engine::Random::InitState(42);
    // Notes the first number after seed 42. If the lookup below consumed a draw, the same call
    // after reseeding would return the second number of the sequence instead.
    int expected = Engine::Random::Range(0, 1000000);
    Engine::Random::InitState(42);
    EXPECT_EQ(ToyItems::Instance().GetToyItem("lightning", nullptr)->id, "lightning");
    EXPECT_EQ(Engine::Random::Range(0, 1000000), expected);

    EXPECT_FALSE(ToyItems::IsSpecialItem(""));
    EXPECT_TRUE(ToyItems::IsSpecialItem("extraTime"));
    // No season lists "wk" (no pass table is loaded here).
    EXPECT_FALSE(ToyItems::IsWeeklyItem(ToyItems::Instance().Find("wk").get()));
    EXPECT_FALSE(ToyItems::IsWeeklyItem(nullptr));
}

TEST_F(ToyItemsTest, GroupDraws) {
    InstallCatalogue();
    const auto& c = ToyItems::Instance();
    std::vector<LevelItem> excludeA{{"A", 3}};
    EXPECT_EQ(c.GetToyItemByGroupID("solo", &excludeA)->id, "A");  // after the redraws the last draw stands
    // Every "!" is dropped wherever it stands, so this id names the group "solo".
    EXPECT_EQ(c.GetToyItem("!!so!lo!", nullptr)->id, "A");
    // "g" also holds B and C, so a redraw can get away from A; the fixed seeds make each of the 20
    // runs repeatable.
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_NE(c.GetToyItemByGroupID("g", &excludeA)->id, "A");
    }
    log.Clear();
    EXPECT_FALSE(c.GetToyItemByGroupID("nope", nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can not found group_id  = nope in Items!!"));
}

// One level before and after InitRandomIds. Goals and board are both compared in full and in
// order, so an empty expected list means that the result must be empty.
struct RandomCase {
    const char* name;
    std::vector<LevelItem> goals, board;
    std::vector<LevelItem> wantGoals, wantBoard;
};

TEST_F(ToyItemsTest, RandomIds) {
    InstallCatalogue();
    // Random board counts are drawn in threes: "!ga" x 7 gives two triples, A x 6, and drops the
    // odd one, while "?" x 2 gives no triple and leaves the board alone. In the merge case "!ga" x
    // 6 and "!gb" x 3 become A x 6 and B x 3, and the fixed C x 6 moves behind them.
    const RandomCase cases[] = {
        {"group goal excluding its only toy still resolves to it", {{"A", 3}, {"!solo", 3}}, {}, {{"A", 3}, {"A", 3}}, {}},
        {"goal picks enter the exclusion list", {{"!ga", 3}, {"!gb", 6}}, {}, {{"A", 3}, {"B", 6}}, {}},
        {"board triples merge in first-pick order before the fixed entries",
         {}, {{"!ga", 6}, {"C", 6}, {"!gb", 3}}, {}, {{"A", 6}, {"B", 3}, {"C", 6}}},
        {"\"?\" draws a group per triple", {}, {{"?", 9}, {"C", 6}}, {}, {{"A", 9}, {"C", 6}}},
        {"random entries below three leave the board as it was", {}, {{"?", 2}, {"C", 6}}, {}, {{"?", 2}, {"C", 6}}},
        {"the remainder of a random count is dropped", {}, {{"!ga", 7}, {"C", 6}}, {}, {{"A", 6}, {"C", 6}}},
        {"board picks ignore each other but not the goals", {{"!gb", 3}}, {{"!ga", 3}, {"?", 3}}, {{"B", 3}}, {{"A", 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData level;
        level.goals = c.goals;
        level.board = c.board;
        // Each random entry in these cases can end on only one toy, so the expected lists do not
        // depend on this seed.
        level.randomSeed = 9;
        LevelData::InitRandomIds(7, level);
        EXPECT_EQ(level.goals, c.wantGoals);
        EXPECT_EQ(level.board, c.wantBoard);
    }
}

TEST_F(ToyItemsTest, AfterItsDrawTheGeneratorIsReseededFromTheDeviceClocksSeconds) {
    InstallCatalogue();
    Engine::DeviceClock::SetFakeTimeZone("UTC");
    // 2024-05-17 10:00:37 UTC.
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::seconds(1715940037)));
    LevelData level;
    // A group goal, so that the call really draws from the generator before it is reseeded.
    level.goals = {{"!g", 3}};
    level.randomSeed = 9;
    LevelData::InitRandomIds(7, level);
    const float drawn = Engine::Random::value();
    // Seconds of the faked time, 10:00:37. The same seed gives the same first value, so exact
    // float equality is right here.
    Engine::Random::InitState(37);
    EXPECT_EQ(drawn, Engine::Random::value());
}

TEST_F(ToyItemsTest, RandomIdsAreSeededByFileUpToTheLastFiniteLevelThenByNumber) {
    InstallCatalogue();
    auto resolve = [](int levelNo, int seed) {
        LevelData level;
        // Ten triples from a group with several toys make it likely that two different seeds give
        // visibly different boards.
        level.board = {{"!g", 30}};
        level.goals = {{"!g", 3}};
        level.randomSeed = seed;
        LevelData::InitRandomIds(levelNo, level);
        return std::make_pair(level.goals, level.board);
    };
    EXPECT_EQ(resolve(1999, 77), resolve(5, 77));  // the file's seed
    EXPECT_NE(resolve(1999, 77), resolve(1999, 78));
    EXPECT_EQ(resolve(2001, 77), resolve(2001, 78));  // the level number
    // Level 3 with file seed 2001 matches level 2001, so beyond the last finite level the number
    // itself serves as the seed.
    EXPECT_EQ(resolve(2001, 77), resolve(3, 2001));
    EXPECT_NE(resolve(2001, 77), resolve(2002, 77));

    LevelData untouched;
    untouched.board = {{"!g", 3}};
    // Level number 0 leaves the group ids unresolved.
    LevelData::InitRandomIds(0, untouched);
    EXPECT_EQ(untouched.board[0].id, "!g");

    LevelData missing;
    missing.goals = {{"!nope", 3}};
    // An unknown group in a goal is an error that throws, not an entry that is skipped.
    EXPECT_THROW(LevelData::InitRandomIds(4, missing), std::runtime_error);
}

TEST_F(ToyItemsTest, CheckLevelRefusesWhatTheGameCannotPlay) {
    InstallCatalogue();
    // This catalogue is checked directly and never installed. It has the group "g" but none of the
    // groups that "?" draws from, which is why the "?" case is refused.
    nlohmann::json doc = {{"items", {Toy("A", {"g"}), {{"id", "nomodel"}, {"prefab", ""}, {"type", "normal"}}}}};
    auto catalogue = ToyItems::Parse(doc.dump(), nullptr);
    auto level = [](std::vector<LevelItem> goals, std::vector<LevelItem> board) {
        LevelData l;
        // A valid duration, so that the goals and the board alone decide the outcome.
        l.duration = 60;
        l.goals = std::move(goals);
        l.board = std::move(board);
        return l;
    };
    const std::pair<LevelData, const char*> cases[] = {
        {level({{"A", 3}}, {{"!g", 3}}), ""},
        {level({{"nomodel", 3}}, {}), "has no model"},
        {level({{"A", 3}}, {{"nomodel", 3}}), ""},  // board toys are skipped by the board, not refused
        {level({{"Z", 3}}, {}), "unknown toy"},
        {level({{"A", 3}}, {{"!zz", 3}}), "unknown group"},
        {level({{"A", 3}}, {{"?", 3}}), "needs the group"},
        {level({{"A", 300}}, {{"A", 3}}), "more than a board holds"},
    };
    for (const auto& [l, want] : cases) {
        std::string why = catalogue->CheckLevel(l);
        // An empty expected text means that the level must be accepted; otherwise it only has to
        // occur somewhere in the reason.
        if (*want == 0) EXPECT_EQ(why, "");
        else EXPECT_NE(why.find(want), std::string::npos) << why;
    }
    // The optional predicate can refuse a level too: "A" is known and has a prefab path, yet an
    // answer of false must produce a reason.
    EXPECT_NE(catalogue->CheckLevel(level({{"A", 3}}, {}), [](const std::string&) { return false; }), "");
}

} // namespace
