/*
 * Fills the debug panel's registry with options that read and change the running game. OnStartup
 * makes the one page object and lets each page method add its options; from then on control comes
 * back through the stored functions, which call the setters and actions here. Some options work on
 * the game's records, others only keep a number on the page until a button uses it. Many of the
 * stored functions hold a pointer to the page, so the page must live as long as the registry's
 * options, and Reset drops both.
 */
#ifndef NDEBUG
#include "debug/DebugOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <exception>

#include <nlohmann/json.hpp>

#include "data/records/DataMng.h"
#include "core/time/DateTimeUtil.h"
#include "debug/AdMngTest.h"
#include "debug/DateTimeTest.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DeveloperHarness.h"
#include "debug/GameNetworkTest.h"
#include "debug/GMTools.h"
#include "debug/LeaderboardTestScores.h"
#include "debug/LevelAutoPlay.h"
#include "debug/LoadFixPatch.h"
#include "debug/ModelEditor.h"
#include "debug/NativeUtilTest.h"
#include "debug/Test2.h"
#include "engine/GameObject.h"
#include "engine/Debug.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "league/PKActivityLogic.h"
#include "league/RankLogic.h"
#include "levels/LevelAdjustmentLogic.h"
#include "pass/GoldenPassLogic.h"
#include "pass/SeasonTime.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"
#include "versus/PKGameCtrl.h"

namespace {
// Owns the page: null before OnStartup and after Reset, which is also what Current then returns.
std::unique_ptr<DebugOptions>& Held() {
    static std::unique_ptr<DebugOptions> page;
    return page;
}

// Looked up anew at each use, so no reference to the record outlives a call. The player record
// must exist by the time an option is read or written.
PlayerData& Player() { return *DataMng::Instance().PlayerData; }

/// A panel number as an int, clamped to the int range (the panel's fields may hold more).
int ToInt(double v) {
    // NaN would pass through the rounding and the clamp, and converting it to int is undefined, so
    // it is turned into 0 first.
    if (std::isnan(v)) return 0;
    // The clamp comes before the cast because a double outside the int range cannot be converted.
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 1e12 gives INT_MAX.
    return static_cast<int>(std::clamp(std::round(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Wraps int accessors in the double functions that the registry stores, so the setters here never
// see a fraction or NaN. No range is set, so any limit is up to `set`. The step is 1 unless the
// caller passes another; std::nullopt leaves the option without one.
DebugOption Integer(std::string category, std::string name, std::string member, std::optional<int> sort,
                    std::function<int()> get, std::function<void(int)> set, std::optional<double> step = 1.0) {
    DebugOption o;
    o.kind = DebugOption::Kind::Integer;
    o.category = std::move(category);
    o.displayName = std::move(name);
    o.member = std::move(member);
    o.sort = sort;
    o.step = step;
    o.getNumber = [get = std::move(get)] { return static_cast<double>(get()); };
    o.setNumber = [set = std::move(set)](double v) { set(ToInt(v)); };
    return o;
}

// Only `press` is set, so reading or writing a button by its member fails in the registry.
DebugOption Button(std::string category, std::string name, std::string member, std::optional<int> sort,
                   std::function<void()> press) {
    DebugOption o;
    o.kind = DebugOption::Kind::Button;
    o.category = std::move(category);
    o.displayName = std::move(name);
    o.member = std::move(member);
    o.sort = sort;
    o.press = std::move(press);
    return o;
}
} // namespace

DebugOptions* DebugOptions::Current() { return Held().get(); }

// The order of the page calls is the order in which the registry first sees the categories, and so
// the order Categories() returns. A second call makes a new page and adds the same members again;
// each replaces its predecessor, so no option is left pointing at the page that was destroyed.
void DebugOptions::OnStartup() {
    Held() = std::make_unique<DebugOptions>();
    DebugOptions& page = *Held();
    page.itemScaleMultiplier = GameConfig::ItemScaleMultiplier();
    DebugOptionRegistry& registry = DebugOptionRegistry::Instance();
    // The pages of the panel; a new page adds its options through the registry here.
    page.AddBasicPage(registry);
    page.AddPlatformPages(registry);
    page.AddPlayerPage(registry);
    page.AddToyPage(registry);
    page.AddRobotPage(registry);
    page.AddVersusPage(registry);
    page.AddPassPage(registry);
    page.AddRankPage(registry);
    page.AddHarnessPage(registry);
    page.AddToolsPage(registry);
}

// The registry must go with the page, because its functions hold a pointer to the page that has
// just been destroyed.
void DebugOptions::Reset() {
    Held().reset();
    DebugOptionRegistry::Reset();
}

void DebugOptions::LogMsg(const std::string& text) { Engine::Debug::Log("<color=yellow>[GM] " + text + "</color>"); }

void DebugOptions::LogError(const std::string& text) { Engine::Debug::LogError("[GM] " + text); }

// Direct listeners are called before those of the interface, and empty ones are skipped. The
// second list is copied only after the first has been called, so a direct listener's changes to it
// already count for this notification.
void DebugOptions::OnPropertyChanged(const std::string& name) {
    // Copies: a listener may subscribe or leave while it is called.
    auto own = PropertyChanged;
    for (auto& l : own)
        if (l) l(*this, name);
    auto viaInterface = InterfacePropertyChangedEventHandler;
    PropertyChangedEventArgs args{name};
    for (auto& l : viaInterface)
        if (l) l(*this, args);
}

void DebugOptions::PlayerLevel(int value) {
    // Levels start at 1, so 0 and negative input become 1.
    Player().Level = std::max(1, value);
    Player().Save();
}

void DebugOptions::PlayerLife(int value) {
    // The upper bound is asked for at each call, so it follows the player's current maximum. With
    // a maximum of 5, an input of 50 gives 5 and -1 gives 0.
    Player().Life = std::clamp(value, 0, Player().getCurrentEnergyMax());
    Player().Save();
}

void DebugOptions::PlayerGold(int value) {
    // Negative input becomes 0. The display is updated last, when the record already holds the new
    // amount and has been saved.
    Player().Cash = std::max(0, value);
    Player().Save();
    UIHelp::UpdateLogicCashToDisplay();
}

void DebugOptions::PlayerHintItemNum(int value) {
    Player().HintNum(std::max(0, value));
    Player().Save();
}

// After the first look the page's own copy is returned, so later changes of the time in the record
// do not show here. InitAbility writes the copy back to the record.
int DebugOptions::LevelAdjustmentTimeConsume() {
    // Read at the first look, once the start sequence has set the storage key and loaded the records.
    if (!levelAdjustmentTimeConsume) levelAdjustmentTimeConsume = DataMng::Instance().LevelAdjustData->ConsumingTime;
    return *levelAdjustmentTimeConsume;
}

void DebugOptions::LevelAdjustmentTimeConsume(int value) {
    // At level 3 or below the input is dropped without a message. Above it only the page's copy
    // changes; the record stays as it is until InitAbility.
    if (Player().Level > 3) levelAdjustmentTimeConsume = value;
}

void DebugOptions::InitAbility() {
    LevelAdjustData& data = *DataMng::Instance().LevelAdjustData;
    // These three changes are made before the ability is initialised, so that a single save covers
    // them: the one made by the logic, or the one in the else branch when the logic is not live.
    data.ConsumingTime = LevelAdjustmentTimeConsume();
    data.SelfTimeSchameCostRecord.reset();
    data.SelfTimeSchameCostTimes.reset();
    // It saves the record, with the two steps above.
    if (auto logic = LogicMng::Live(&LogicMng::LevelAdjustmentLogic)) logic->UserAbilityInit();
    else data.Save();
}

void DebugOptions::LogLevelMsg() {
    const auto& level = DataMng::Instance().LevelAdjustData->CurLevelData;
    // Starts as null, so without a current level the log line ends in "null" instead of the level
    // being read through an empty pointer. The ordered type keeps the fields in the order they
    // were written.
    nlohmann::ordered_json j = nullptr;
    if (level) j = *level;
    LogMsg("关卡信息 : " + j.dump());
}

void DebugOptions::ToyScale(float value) {
    // The limits repeat the range given in AddToyPage, so the two must change together. The
    // clamped value is what the page keeps, and what the toys get on the next line.
    itemScaleMultiplier = std::clamp(value, 0.5f, 2.5f);
    GameCtrl::Instance().GM_RefreshAllToysScale(itemScaleMultiplier);
}

// Keeps the end above the start: with a start of 10, 15 is taken as it is, while 10 or 3 gives 11.
// The comparison is with the start at the time of the call, so set the start level first.
void DebugOptions::RobotEndLevel(int value) { robotEndLevel = RobotStartLevel < value ? value : RobotStartLevel + 1; }

void DebugOptions::StartAutoPlay() { LevelAutoPlay::Start(RobotStartLevel, robotEndLevel, LevelAutoPlay::Mode::Panel); }

// The sign is dropped, so -7 is stored as 7.
void DebugOptions::PKLevel(int value) {
    // std::abs of INT_MIN overflows.
    DataMng::Instance().PKActivityData->TotalPlayCount = value == INT_MIN ? INT_MAX : std::abs(value);
}

// Does nothing while the activity's logic is not live. A std::exception thrown by the call ends as
// a log line and does not reach the code that pressed the button.
void DebugOptions::AddAndUpdatePKMyScore(int score) {
    try {
        if (auto logic = LogicMng::Live(&LogicMng::PKActivityLogic)) logic->AddRankScore(score);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameNetwork-AddAndUpdateMyScore Error: ") + e.what());
    }
}

void DebugOptions::PKWinStreakLevel(int value) { DataMng::Instance().PKActivityData->WinningStreakLevel = value; }

void DebugOptions::AddPassScore() {
    auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
    // The pointer is tested first, since the other checks rely on it. A score of 0 or less is
    // refused here, because the option that sets it takes any number.
    if (!pass || !pass->isUnlock(-1) || passScore <= 0) return;
    pass->initGame();
    pass->gameGetScore(passScore);
    pass->UpdateGameScoreAdd(0);
    auto* ui = Orvane::UI::UIManager::Instance.get();
    // The cast gives null both when no such screen is open and when it is of another type. The
    // score has been added by now, so a missing home page costs only the animation.
    auto* home = ui ? dynamic_cast<MainUI*>(ui->GetUIByName(UIName::MainUI)) : nullptr;
    if (home && home->mainPage) home->mainPage->PlayGoldenPassAnim();
}

// Ends the pass by moving its end time to the present and having the logic update its status. The
// end time is written even when the logic is not live. The result is shown only with the main
// screen on top; otherwise the status update is all that happens here.
void DebugOptions::OverPassActivity() {
    // In the pass's own whole milliseconds, so that its clock has reached the end.
    DataMng::Instance().PassData->EndTime = SeasonTime::Now();
    auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
    if (!pass) return;
    pass->updateStatus();
    auto* ui = Orvane::UI::UIManager::Instance.get();
    if (ui && ui->GetTopUIName() == UIName::MainUI) pass->ShowResult();
}

// The two parts are independent, and a number of 0 or less skips its part. Both tasks are started
// without waiting, so neither may count on the other having finished.
void DebugOptions::SetRank() {
    if (rankPlayerNum > 0) {
        // The record's values at the press.
        const RankData& rank = LogicMng::Live(&LogicMng::RankLogic) ? LogicMng::Instance().RankLogic->GetCurrentRankData()
                                                                     : *DataMng::Instance().RankData;
        LeaderboardTestScores::AddAndOtherUpdateScore(rank.GroupType, rank.Times, rankPlayerNum).Forget();
    }
    if (rankScore > 0) LeaderboardTestScores::AddAndUpdateMyScore(rankScore).Forget();
}

void DebugOptions::AddBasicPage(DebugOptionRegistry& registry) {
    DebugOption fps;
    fps.kind = DebugOption::Kind::Toggle;
    fps.category = "基础";
    fps.displayName = "FPS";
    fps.member = "ShowFPS";
    // A toggle travels as a number: it reads as 1 or 0, and any value other than 0 switches it on.
    fps.getNumber = [] { return GameStart::ShowFPS() ? 1.0 : 0.0; };
    fps.setNumber = [](double v) { GameStart::SetShowFPS(v != 0); };
    registry.Add(std::move(fps));
    registry.Add(Button("基础", "打印关卡信息", "LogLevelMsg", std::nullopt, [this] { LogLevelMsg(); }));
    // The only caller of StartGM.
    registry.Add(Button("基础", "GM", "StartGM", std::nullopt, [] { GMTools::StartGM(); }));
}

void DebugOptions::AddPlatformPages(DebugOptionRegistry& registry) {
    DebugOption icon;
    icon.kind = DebugOption::Kind::Text;
    icon.category = "IOSIcon";
    icon.displayName = "iconName";
    icon.member = "IconName";
    icon.sort = 0;
    // The name is kept on the page only. The button below reads it at the press, not when the
    // option is added, so it uses the latest text.
    icon.getText = [this] { return iconName; };
    icon.setText = [this](const std::string& v) { iconName = v; };
    registry.Add(std::move(icon));
    // Neither service has a desktop form.
    registry.Add(Button("IOSIcon", "设置Icon", "setIconName", 1, [this] {
        LogMsg("setIconName " + iconName + ": alternate icons exist only on Apple devices");
    }));
    registry.Add(Button("IronSource", "LaunchTestSuite", "LaunchTestSuite", 0,
                        [] { LogMsg("LaunchTestSuite: the mediation test suite has no desktop form"); }));
}

void DebugOptions::AddPlayerPage(DebugOptionRegistry& registry) {
    const std::string c = "Player 信息";
    // The getters of the player's values ask the record at each call, so the panel follows what
    // the game changes. Writing goes through the page's methods, which apply the limits and save.
    registry.Add(Integer(c, "Level", "PlayerLevel", 0, [] { return Player().Level; }, [this](int v) { PlayerLevel(v); }));
    // What is read is getCurrentLife(), while the setter writes the Life field and limits it.
    registry.Add(Integer(c, "Life", "PlayerLife", 0, [] { return Player().getCurrentLife(); },
                         [this](int v) { PlayerLife(v); }));
    registry.Add(Integer(c, "金币", "PlayerGold", 1, [] { return Player().Cash; }, [this](int v) { PlayerGold(v); }));
    registry.Add(Integer(c, "Hint道具", "PlayerHintItemNum", 2, [] { return Player().HintNum(); },
                         [this](int v) { PlayerHintItemNum(v); }));
    registry.Add(Integer(c, "2~13关耗时(>3关生效)", "LevelAdjustmentTimeConsume", 4,
                         [this] { return LevelAdjustmentTimeConsume(); },
                         [this](int v) { LevelAdjustmentTimeConsume(v); }));
    registry.Add(Button(c, "根据2~13关耗时初始化能力", "InitAbility", 5, [this] { InitAbility(); }));
    // Without a live logic the press does nothing, not even a log line.
    registry.Add(Button(c, "输出耗时信息", "LogTimeRecord", 6, [] {
        if (auto logic = LogicMng::Live(&LogicMng::LevelAdjustmentLogic)) logic->LogTimeRecord();
    }));
}

void DebugOptions::AddToyPage(DebugOptionRegistry& registry) {
    DebugOption scale;
    scale.kind = DebugOption::Kind::Decimal;
    scale.category = "Toy 工具";
    scale.displayName = "模型缩放系数";
    scale.member = "ToyScale";
    scale.step = 0.1;
    // The registry passes numbers on without checking them against this range, so ToyScale clamps
    // once more for callers that write by member.
    scale.range = std::make_pair(0.5, 2.5);
    scale.getNumber = [this] { return static_cast<double>(itemScaleMultiplier); };
    scale.setNumber = [this](double v) { ToyScale(static_cast<float>(v)); };
    registry.Add(std::move(scale));
}

void DebugOptions::AddRobotPage(DebugOptionRegistry& registry) {
    const std::string c = "Robot";
    // The start level is stored as given, while the end level goes through RobotEndLevel, which
    // compares it with the start.
    registry.Add(Integer(c, "开始关卡", "RobotStartLevel", 0, [this] { return RobotStartLevel; },
                         [this](int v) { RobotStartLevel = v; }, std::nullopt));
    registry.Add(Integer(c, "结束关卡", "RobotEndLevel", 1, [this] { return robotEndLevel; },
                         [this](int v) { RobotEndLevel(v); }, std::nullopt));
    registry.Add(Button(c, "开始", "StartAutoPlay", 2, [this] { StartAutoPlay(); }));
}
void DebugOptions::AddVersusPage(DebugOptionRegistry& registry) {
    const std::string c = "对战活动";
    // Having no sort value, this comes first in its category, ahead of the option sorted 2.
    registry.Add(Integer(c, "指定总共游玩次数", "PKLevel", std::nullopt,
                         [] { return DataMng::Instance().PKActivityData->TotalPlayCount; },
                         [this](int v) { PKLevel(v); }));
    // Kept on the page without reaching the server; the next button sends whatever the field holds
    // at the press. The player number below works the same way.
    registry.Add(Integer(c, "PKActivity分数", "PKActivityScore", 2, [this] { return pkActivityScore; },
                         [this](int v) { pkActivityScore = v; }, std::nullopt));
    registry.Add(Button(c, "发送分数给服务器", "C2SUpdateScore", 3, [this] { AddAndUpdatePKMyScore(pkActivityScore); }));
    registry.Add(Integer(c, "PKActivity人数", "PKActivityPlayerNum", 4, [this] { return pkActivityPlayerNum; },
                         [this](int v) { pkActivityPlayerNum = v; }, std::nullopt));
    registry.Add(Button(c, "发送增加人数服务器", "C2SUpdateOthers", 5, [this] {
        LeaderboardTestScores::AddAndOtherUpdatePKScore(pkActivityPlayerNum).Forget();
    }));
    registry.Add(Integer(c, "设置连胜等级", "PKWinStreakLevel", 6,
                         [] { return DataMng::Instance().PKActivityData->WinningStreakLevel; },
                         [this](int v) { PKWinStreakLevel(v); }, std::nullopt));
    // Sort values only rank the options, so the jump from 6 to 12 has no effect on the list.
    registry.Add(Button(c, "输出对战信息", "LogSomeVal", 12, [] { PKGameCtrl::Instance().LogSomeVal(); }));
}

void DebugOptions::AddPassPage(DebugOptionRegistry& registry) {
    // Any number is accepted here, also 0 or a negative one; AddPassScore does the refusing at the
    // press.
    registry.Add(Integer("Golden Pass", "Score", "PassScore", 1, [this] { return passScore; },
                         [this](int v) { passScore = v; }, std::nullopt));
    registry.Add(Button("Golden Pass", "增加Pass分数", "AddPassScore", 2, [this] { AddPassScore(); }));
    registry.Add(Button("Golden Pass", "本轮结算", "OverPassActivity", 3, [this] { OverPassActivity(); }));
}

void DebugOptions::AddRankPage(DebugOptionRegistry& registry) {
    const std::string c = "Rank";
    // None of this page's options has a sort value, so they are listed in the order added: both
    // inputs, then the button that uses them.
    registry.Add(Integer(c, "Rank人数", "RankPlayerNum", std::nullopt, [this] { return rankPlayerNum; },
                         [this](int v) { rankPlayerNum = v; }, std::nullopt));
    registry.Add(Integer(c, "Rank分数", "RankScore", std::nullopt, [this] { return rankScore; },
                         [this](int v) { rankScore = v; }, std::nullopt));
    registry.Add(Button(c, "增加", "SetRank", std::nullopt, [this] { SetRank(); }));
}
namespace {
// The object's name is the only record of whether the harness is shown: one found under that name
// is destroyed, otherwise a new one gets the component. The name must therefore belong to no other
// object, or a press would destroy that one instead.
template <class T>
void ToggleHarness(const char* name) {
    if (Engine::GameObject* shown = Engine::GameObject::Find(name)) Engine::Destroy(shown);
    else Engine::GameObject::Create(name)->AddComponent<T>();
}
} // namespace

void DebugOptions::AddHarnessPage(DebugOptionRegistry& registry) {
    // Nothing in the game runs these; the buttons are how a tester reaches them.
    const std::string c = "Harness";
    registry.Add(Button(c, "GameNetworkTest.Test", "GameNetworkTest", 0, [] { GameNetworkTest().Test(); }));
    registry.Add(Integer(c, "times", "HarnessTimes", 1, [this] { return harnessTimes; },
                         [this](int v) { harnessTimes = v; }));
    // The harness is a temporary that ends with this statement, while its task may run on. A
    // coroutine started this way must not use its object after it first suspends. The count is
    // passed by value at the press.
    registry.Add(Button(c, "TestUpdateScore", "TestUpdateScore", 2,
                        [this] { GameNetworkTest().TestUpdateScore(harnessTimes).Forget(); }));
    registry.Add(Button(c, "TestGetGroupRankInfo", "TestGetGroupRankInfo", 3,
                        [this] { GameNetworkTest().TestGetGroupRankInfo(harnessTimes).Forget(); }));
    DebugOption clock;
    clock.kind = DebugOption::Kind::Text;
    clock.category = c;
    clock.displayName = "DateTimeTest.Test17";
    clock.member = "ClockLogState";
    clock.sort = 4;
    // Only the getter is set, which makes the option read-only: SetText returns false for it.
    clock.getText = [] { return std::string(DateTimeTest::ClockLogRunning() ? "running" : "off"); };
    registry.Add(std::move(clock));
    registry.Add(Button(c, "DateTimeTest.Test", "DateTimeTest", 5, [] { DateTimeTest().Test(); }));
    // Pairs a name with a method that returns nothing. Test13 and Test15 return a Task, so they do
    // not fit this pointer type and are added separately below.
    struct Check {
        const char* name;
        void (DateTimeTest::*run)();
    };
    const Check checks[] = {{"Test1", &DateTimeTest::Test1},   {"Test7", &DateTimeTest::Test7},
                            {"Test8", &DateTimeTest::Test8},   {"Test9", &DateTimeTest::Test9},
                            {"Test10", &DateTimeTest::Test10}, {"Test11", &DateTimeTest::Test11},
                            {"Test12", &DateTimeTest::Test12}, {"Test14", &DateTimeTest::Test14},
                            {"Test16", &DateTimeTest::Test16}};
    // Continues after the 5 above, and every later option takes the next number, so the list
    // follows the order of the code. The nine checks take 6 to 14 and Test13 gets 15; an option
    // inserted in between moves the rest along.
    int sort = 6;
    for (const Check& check : checks) {
        // The press comes after this method has returned, so the lambda holds its own copy of the
        // method pointer and nothing that refers to the local array.
        auto run = check.run;
        // Members must be unique across all pages, since an equal one replaces the earlier option.
        // "DateTime" and "Test1" join to "DateTimeTest1", which stays apart from the
        // "DateTimeTest" button above.
        registry.Add(Button(c, std::string("DateTimeTest.") + check.name, std::string("DateTime") + check.name, sort++,
                            [run] {
                                DateTimeTest test;
                                (test.*run)();
                            }));
    }
    registry.Add(Button(c, "DateTimeTest.Test13", "DateTimeTest13", sort++, [] { DateTimeTest().Test13().Forget(); }));
    registry.Add(Button(c, "DateTimeTest.Test15", "DateTimeTest15", sort++, [] { DateTimeTest().Test15().Forget(); }));
    // Unlike the two panels at the end, this one does not toggle: each press creates another
    // object.
    registry.Add(Button(c, "Test2", "Test2", sort++, [] {
        Engine::GameObject::Create("Test2")->AddComponent<Test2>();
    }));
    // The patch loader fetches and verifies only; this build has no runtime that would run a patch.
    registry.Add(Button(c, "LoadFixPatch.DownLoadFixFile", "DownLoadFixFile", sort++, [] {
        if (!LoadFixPatch().DownLoadFixFile()) LogMsg("LoadFixPatch: no download (FixPatchUrl is empty or not https)");
    }));
    registry.Add(Button(c, "LoadFixPatch.LoadFixFile", "LoadFixFile", sort++, [] { LoadFixPatch().LoadFixFile(); }));
    // The plain harnesses: each logs what the service it runs gives.
    const std::pair<const char*, std::function<void()>> harnesses[] = {
        {"AsyncAwaitTest.Test", [] { AsyncAwaitTest().Test(); }},
        {"AsyncAwaitTest.TestWhenAll", [] { AsyncAwaitTest().TestWhenAll().Forget(); }},
        {"AudioTest.Test", [] { AudioTest().Test(); }},
        {"AudioTest.TestOld", [] { AudioTest().TestOld().Forget(); }},
        {"CoreExtensionTest.Test", [] { CoreExtensionTest().Test(); }},
        {"CoreExtensionTest.Test1", [] { CoreExtensionTest().Test1(); }},
        {"CoreExtensionTest.Test2", [] { CoreExtensionTest().Test2(); }},
        {"ListTest.Test", [] { ListTest().Test(); }},
        {"ParamTest.Test", [] { ParamTest().Test(); }},
        {"StackTest.Test", [] { StackTest().Test(); }},
        {"TimerTest.Test", [] { TimerTest().Test(); }},
        {"TimerTest.Test1", [] { TimerTest().Test1().Forget(); }},
        {"UserTypeLogicTest.Test", [] { UserTypeLogicTest().Test().Forget(); }},
        {"UserTypeLogicTest.Test2", [] { UserTypeLogicTest().Test2(); }},
        {"UtilTest.Test", [] { UtilTest().Test(); }},
    };
    // The name serves as both label and member, so a name listed twice would leave one button. The
    // function is copied into the option, as the array ends with this method.
    for (const auto& [name, run] : harnesses) registry.Add(Button(c, name, name, sort++, run));
    registry.Add(Integer(c, "count", "CongratulationCount", sort++, [this] { return congratulationCount; },
                         [this](int v) { congratulationCount = v; }));
    registry.Add(Button(c, "CongratulationUI", "CongratulationUI", sort++, [this] {
        // The count goes in unchecked; the overlay itself limits it to 1 to 5.
        UIOpenEventParams request(UIName::CongratulationUI, congratulationCount, "", "");
        UIHelp::Open(request);
    }));
    // The two button panels: a press shows one, the next press takes it away.
    registry.Add(Button(c, "AdMngTest", "AdMngTest", sort++, [] { ToggleHarness<AdMngTest>("AdMngTest"); }));
    registry.Add(Button(c, "NativeUtilTest", "NativeUtilTest", sort++,
                        [] { ToggleHarness<NativeUtilTest>("NativeUtilTest"); }));
}

void DebugOptions::AddToolsPage(DebugOptionRegistry& registry) {
    // Developer views over the game's resources; the last page of the panel.
    registry.Add(Button("Tools", "ModelEditor", "ModelEditor", 0, [] { ModelEditor::Toggle(); }));
}
#endif
