// The debug page's options: how the registry lists them, what the setters store and save, the
// difficulty grading options and the toy scale.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>

#include "app/FreshProcess.h"
#include "core/event/YarvEventManager.h"
#include "core/storage/StorageHelp.h"
#include "data/records/DataMng.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "engine/Scene.h"
#include "shell/GameConfig.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"

namespace {

// Exercises the debug page through the option registry, as the panel would: Set and Press go in by
// member name, and the results are read from the page, the live records, the saved file and the
// log. Each test starts from a simulated fresh process whose app wiring creates the page. The
// page, the registry and the records are reached through static accessors, so TearDown resets the
// page and the game logic before the engine goes down. Tests that need a finished start sequence
// load scene 0 and step frames until GameStart reports it.
class DebugOptionsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::FreshGameProcess(dataDir);
        page = DebugOptions::Current();
        ASSERT_NE(page, nullptr) << "the app's wiring creates the page";
    }
    void TearDown() override {
        DebugOptions::Reset();
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    static DebugOptionRegistry& registry() { return DebugOptionRegistry::Instance(); }
    /// The player record as the file holds it.
    static PlayerData Saved() {
        // Loads into a new object instead of returning the live record, so a value changed only in
        // memory shows up as a difference.
        std::unique_ptr<PlayerData> copy;
        Orvane::Data::StorageHelp::Load(copy);
        return *copy;
    }
    DebugOptions* page = nullptr;
};

// Records must not be read before the start sequence has set the storage key, and building the
// page is an easy place to break that by accident. The test therefore looks at the record manager
// after the scene load but before any frame is stepped.
TEST_F(DebugOptionsTest, TheStartSceneAndThePageReadNoRecordBeforeTheStorageKeyIsSet) {
    // A fresh world: nothing has touched the records yet.
    DataMng::ResetInstance();
    Orvane::Data::StorageHelp::SetStorageKey("0000000000000000");
    TestSupport::FreshGameProcess(dataDir);
    Engine::Scene::Instance().LoadSceneNow(0);
    // Asks for the page again, because the fixture's pointer was taken before this second start.
    ASSERT_NE(DebugOptions::Current(), nullptr);
    EXPECT_FALSE(DataMng::HasInstance()) << "a record was read while the storage key was the built-in one";
    // From here the start sequence may load records, so the check above would prove nothing if it
    // came after this wait.
    StepUntil([] { return GameStart::IsStarted; }, 1500);
    EXPECT_NE(Orvane::Data::StorageHelp::StorageKey(), "0000000000000000") << "the start sequence set the key";
    // The option has to show the loaded record's value even though the page existed before that
    // record was read.
    EXPECT_EQ(registry().Get("LevelAdjustmentTimeConsume"), DataMng::Instance().LevelAdjustData->ConsumingTime);
}

TEST_F(DebugOptionsTest, TheRegistryListsEachOptionWithItsCategoryLabelSortStepAndRange) {
    // An empty sort or step means that the option declares none, which differs from a declared 0:
    // IconName has sort 0, ShowFPS has no sort at all.
    struct Row {
        std::string member, category, name;
        std::optional<int> sort;
        std::optional<double> step;
        DebugOption::Kind kind;
    };
    using K = DebugOption::Kind;
    const Row rows[] = {
        {"ShowFPS", "基础", "FPS", std::nullopt, std::nullopt, K::Toggle},
        {"LogLevelMsg", "基础", "打印关卡信息", std::nullopt, std::nullopt, K::Button},
        {"IconName", "IOSIcon", "iconName", 0, std::nullopt, K::Text},
        {"setIconName", "IOSIcon", "设置Icon", 1, std::nullopt, K::Button},
        {"LaunchTestSuite", "IronSource", "LaunchTestSuite", 0, std::nullopt, K::Button},
        {"PlayerLevel", "Player 信息", "Level", 0, 1.0, K::Integer},
        {"PlayerLife", "Player 信息", "Life", 0, 1.0, K::Integer},
        {"PlayerGold", "Player 信息", "金币", 1, 1.0, K::Integer},
        {"PlayerHintItemNum", "Player 信息", "Hint道具", 2, 1.0, K::Integer},
        {"LevelAdjustmentTimeConsume", "Player 信息", "2~13关耗时(>3关生效)", 4, 1.0, K::Integer},
        {"InitAbility", "Player 信息", "根据2~13关耗时初始化能力", 5, std::nullopt, K::Button},
        {"LogTimeRecord", "Player 信息", "输出耗时信息", 6, std::nullopt, K::Button},
        {"ToyScale", "Toy 工具", "模型缩放系数", std::nullopt, 0.1, K::Decimal},
        {"RobotStartLevel", "Robot", "开始关卡", 0, std::nullopt, K::Integer},
        {"RobotEndLevel", "Robot", "结束关卡", 1, std::nullopt, K::Integer},
        {"StartAutoPlay", "Robot", "开始", 2, std::nullopt, K::Button},
        {"StartGM", "基础", "GM", std::nullopt, std::nullopt, K::Button},
        {"PKLevel", "对战活动", "指定总共游玩次数", std::nullopt, 1.0, K::Integer},
        {"PKActivityScore", "对战活动", "PKActivity分数", 2, std::nullopt, K::Integer},
        {"C2SUpdateScore", "对战活动", "发送分数给服务器", 3, std::nullopt, K::Button},
        {"PKActivityPlayerNum", "对战活动", "PKActivity人数", 4, std::nullopt, K::Integer},
        {"C2SUpdateOthers", "对战活动", "发送增加人数服务器", 5, std::nullopt, K::Button},
        {"PKWinStreakLevel", "对战活动", "设置连胜等级", 6, std::nullopt, K::Integer},
        {"LogSomeVal", "对战活动", "输出对战信息", 12, std::nullopt, K::Button},
        {"PassScore", "Golden Pass", "Score", 1, std::nullopt, K::Integer},
        {"AddPassScore", "Golden Pass", "增加Pass分数", 2, std::nullopt, K::Button},
        {"OverPassActivity", "Golden Pass", "本轮结算", 3, std::nullopt, K::Button},
        {"RankPlayerNum", "Rank", "Rank人数", std::nullopt, std::nullopt, K::Integer},
        {"RankScore", "Rank", "Rank分数", std::nullopt, std::nullopt, K::Integer},
        {"SetRank", "Rank", "增加", std::nullopt, std::nullopt, K::Button},
    };
    // Looks each row up by member name, so the order of the table does not matter, and an option
    // missing from the table is not reported.
    for (const Row& r : rows) {
        const DebugOption* o = registry().Find(r.member);
        ASSERT_NE(o, nullptr) << r.member;
        EXPECT_EQ(o->category, r.category) << r.member;
        EXPECT_EQ(o->displayName, r.name) << r.member;
        EXPECT_EQ(o->sort, r.sort) << r.member;
        EXPECT_EQ(o->step, r.step) << r.member;
        EXPECT_EQ(o->kind, r.kind) << r.member;
    }
    EXPECT_EQ(registry().Find("ToyScale")->range, std::make_pair(0.5, 2.5));
    // Within a category the panel orders by sort priority.
    auto player = registry().InCategory("Player 信息");
    // The seven Player rows have sorts 0, 0, 1, 2, 4, 5 and 6. The two zeros take the first two
    // places, which puts PlayerGold at index 2 and LogTimeRecord last.
    ASSERT_EQ(player.size(), 7u);
    EXPECT_EQ(player[2]->member, "PlayerGold");
    EXPECT_EQ(player.back()->member, "LogTimeRecord");
    // Set and Press report a wrong kind or an unknown name by returning false, so a caller has to
    // check the result to notice a mistyped member.
    EXPECT_FALSE(registry().Set("StartAutoPlay", 1)) << "a button takes no number";
    EXPECT_FALSE(registry().Press("NoSuchOption"));
}

TEST_F(DebugOptionsTest, ThePlayerSettersClampAndSaveAtOnce) {
    // The upper bound for lives comes from the record itself, so the test asks for it and does not
    // fix a number.
    const int max = DataMng::Instance().PlayerData->getCurrentEnergyMax();
    struct Case {
        const char* member;
        double input;
        int want;
        // Points to the record field that the option changes. It is null for the hint item, whose
        // number is read through HintNum().
        int PlayerData::*field;
    };
    // The inputs lie on both sides of the limits. Levels start at 1, while lives, coins and hints
    // start at 0. Coins of 1e12 do not fit an int and must end at INT_MAX instead of wrapping
    // round.
    const Case cases[] = {
        {"PlayerLevel", 0, 1, &PlayerData::Level},
        {"PlayerLevel", -3, 1, &PlayerData::Level},
        {"PlayerLevel", 42, 42, &PlayerData::Level},
        {"PlayerLife", max + 7.0, max, &PlayerData::Life},
        {"PlayerLife", -2, 0, &PlayerData::Life},
        {"PlayerGold", -5, 0, &PlayerData::Cash},
        {"PlayerGold", 500, 500, &PlayerData::Cash},
        {"PlayerGold", 1e12, INT_MAX, &PlayerData::Cash},
        {"PlayerHintItemNum", -1, 0, nullptr},
        {"PlayerHintItemNum", 9, 9, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(registry().Set(c.member, c.input)) << c.member;
        // No frame is stepped between Set and this load, so a setter that put its save off to a
        // later frame would fail.
        const PlayerData saved = Saved();
        const PlayerData& live = *DataMng::Instance().PlayerData;
        if (c.field) {
            EXPECT_EQ(live.*c.field, c.want) << c.member << " " << c.input;
            EXPECT_EQ(saved.*c.field, c.want) << c.member << " " << c.input << " saved";
        } else {
            EXPECT_EQ(live.HintNum(), c.want) << c.input;
            EXPECT_EQ(saved.HintNum(), c.want) << c.input << " saved";
        }
        // The panel must show the clamped value, not the typed one: after a level of -3 it reads
        // 1.
        EXPECT_EQ(registry().Get(c.member), c.want) << c.member;
    }
}

TEST_F(DebugOptionsTest, CoinsSetInThePanelReachEveryCoinDisplay) {
    int bars = 0;
    auto& events = Orvane::EventManager::YarvEventManager::Instance();
    // The callback holds a reference to the local counter, so the handle has to be unregistered
    // before the test returns.
    Orvane::EventManager::YarvEventHandle handle(this, [&bars](BaseEventParams*) { ++bars; });
    events.RegisterEventMessage("UpdateCashBar", handle);
    registry().Set("PlayerGold", 77);
    // One edit sends one message; a setter that raised it twice would make the coin displays
    // refresh twice.
    EXPECT_EQ(bars, 1);
    events.UnRegisterEventMessage("UpdateCashBar", handle);
}

// The option keeps a pending value on the page, apart from the record. Set accepts it only above
// level 3, and InitAbility later copies it into the record, clears the collected timings and
// saves.
TEST_F(DebugOptionsTest, AConsumingTimeIsTakenAboveLevelThreeAndGradesThePlayer) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameStart::IsStarted; }, 1500);
    LevelAdjustData& adjust = *DataMng::Instance().LevelAdjustData;
    const int initial = adjust.ConsumingTime;
    EXPECT_EQ(registry().Get("LevelAdjustmentTimeConsume"), initial) << "read at the first look";

    // Level 3 is the last level at which the value is refused and 4 the first at which it is
    // taken, so the two steps pin the limit from both sides.
    DataMng::Instance().PlayerData->Level = 3;
    registry().Set("LevelAdjustmentTimeConsume", initial + 100);
    EXPECT_EQ(registry().Get("LevelAdjustmentTimeConsume"), initial) << "dropped at level 3";
    DataMng::Instance().PlayerData->Level = 4;
    registry().Set("LevelAdjustmentTimeConsume", initial + 100);
    EXPECT_EQ(registry().Get("LevelAdjustmentTimeConsume"), initial + 100) << "taken at level 4";
    EXPECT_EQ(adjust.ConsumingTime, initial) << "the record changes only with the grading";

    // Gives both optional maps a value first, as otherwise finding them empty after the grading
    // would prove nothing.
    adjust.SelfTimeSchameCostTimes = std::map<int, int>{{2, 30}};
    adjust.SelfTimeSchameCostRecord = std::map<int, Orvane::DateTime>{};
    ASSERT_TRUE(registry().Press("InitAbility"));
    // Reads the record through the manager again and not through the earlier reference, so the
    // check holds whether the grading edits the record or replaces it.
    EXPECT_EQ(DataMng::Instance().LevelAdjustData->ConsumingTime, initial + 100);
    EXPECT_FALSE(DataMng::Instance().LevelAdjustData->SelfTimeSchameCostTimes.has_value());
    EXPECT_FALSE(DataMng::Instance().LevelAdjustData->SelfTimeSchameCostRecord.has_value());
    // Loads a separate copy from storage to show that the grading saved both the new time and the
    // cleared timings.
    std::unique_ptr<LevelAdjustData> saved;
    Orvane::Data::StorageHelp::Load(saved);
    EXPECT_EQ(saved->ConsumingTime, initial + 100) << "saved by the grading";
    EXPECT_FALSE(saved->SelfTimeSchameCostTimes.has_value());
}

TEST_F(DebugOptionsTest, TheToyScaleWithNoLevelOpenChangesOnlyThePagesValue) {
    // Before any edit the option shows the configured multiplier. Get returns a double, so it is
    // narrowed to float before the comparison.
    EXPECT_FLOAT_EQ(static_cast<float>(*registry().Get("ToyScale")), GameConfig::ItemScaleMultiplier());
    registry().Set("ToyScale", 1.7);
    EXPECT_FLOAT_EQ(page->itemScaleMultiplier, 1.7f);
    EXPECT_FLOAT_EQ(GameConfig::ItemScaleMultiplier(), 1.05f) << "the remote value stays";
    // The declared range is 0.5 to 2.5, so 9 is cut to 2.5.
    registry().Set("ToyScale", 9);
    EXPECT_FLOAT_EQ(page->itemScaleMultiplier, 2.5f);
}

TEST_F(DebugOptionsTest, TheEndLevelIsAboveTheStartLevel) {
    registry().Set("RobotStartLevel", 5);
    // An end equal to the start is raised to one above it, so 5 becomes 6; the 9 below is already
    // higher and stays.
    registry().Set("RobotEndLevel", 5);
    EXPECT_EQ(page->robotEndLevel, 6);
    registry().Set("RobotEndLevel", 9);
    EXPECT_EQ(page->robotEndLevel, 9);
    // The start is taken unchecked; the press finds the fault.
    registry().Set("RobotStartLevel", 0);
    // An end of 5 is already above a start of 0 and needs no correction, which leaves the start as
    // the value that the press rejects.
    registry().Set("RobotEndLevel", 5);
    registry().Press("StartAutoPlay");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[GM] Level Auto Play : 开始、结束Level异常！！！"));
}

TEST_F(DebugOptionsTest, PageLinesCarryTheirMarks) {
    DebugOptions::LogMsg("hello");
    DebugOptions::LogError("oops");
    EXPECT_TRUE(log.Contains("<color=yellow>[GM] hello</color>"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[GM] oops"));
    std::vector<std::string> heard;
    // The page has two separate listener lists, one called with the bare name and one with an
    // argument object. One change must reach both, the page's own list first, because the recorded
    // order is compared too.
    page->PropertyChanged.push_back([&](DebugOptions&, const std::string& name) { heard.push_back("own " + name); });
    page->InterfacePropertyChangedEventHandler.push_back(
        [&](DebugOptions&, const DebugOptions::PropertyChangedEventArgs& e) { heard.push_back("if " + e.PropertyName); });
    page->OnPropertyChanged("PlayerGold");
    EXPECT_EQ(heard, (std::vector<std::string>{"own PlayerGold", "if PlayerGold"}));
}

} // namespace
