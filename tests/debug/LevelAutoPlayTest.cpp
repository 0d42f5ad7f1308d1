// The automatic player in the running game: the headless check from a fresh install through the
// first levels' tutorials, and the panel's run from the home screen with its log file and popups.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <vector>
#include <sstream>
#include <string>

#include "app/FreshProcess.h"
#include "data/records/DataMng.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "debug/LevelAutoPlay.h"
#include "engine/Scene.h"
#include "play/guide/GuideLogic.h"
#include "home/CheckPopupLogic.h"
#include "shell/GameConfig.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class LevelAutoPlayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::FreshGameProcess(dataDir);
    }
    void TearDown() override {
        DebugOptions::Reset();
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    static std::string Top() { return Orvane::UI::UIManager::Instance->GetTopUIName(); }
    static DebugOptionRegistry& registry() { return DebugOptionRegistry::Instance(); }
    static bool CanPop() { return LogicMng::Instance().CheckPopupLogic->IsCanPop; }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    /// Steps until the run ends (a finished check quits the loop in the game; here the test stops).
    static void UntilDone(const LevelAutoPlay::Report& report, int maxFrames) {
        StepUntil([&] { return report.done; }, maxFrames);
    }
    /// A fresh install checked over its first levels, then the game started again at its home screen.
    void PlayFirstLevelsThenRestart(int to) {
        Engine::Scene::Instance().LoadSceneNow(0);
        auto report = LevelAutoPlay::Start(1, to, LevelAutoPlay::Mode::Check);
        UntilDone(*report, 60000);
        ASSERT_EQ(report->Count("won"), to) << (report->levels.empty() ? report->error : report->levels.back().reason);
        TestSupport::FreshGameProcess(dataDir);
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Top() == UIName::MainUI; }, 3000);
    }
};

TEST_F(LevelAutoPlayTest, TheCheckWinsTheFirstLevelsOfAFreshInstallThroughTheirTutorials) {
    Engine::Scene::Instance().LoadSceneNow(0);
    auto report = LevelAutoPlay::Start(1, 3, LevelAutoPlay::Mode::Check);
    UntilDone(*report, 60000);
    ASSERT_TRUE(report->error.empty()) << report->error;
    ASSERT_EQ(report->levels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(report->levels[i].level, i + 1);
        EXPECT_EQ(report->levels[i].outcome, "won") << report->levels[i].reason;
    }
    EXPECT_EQ(DataMng::Instance().PlayerData->Level, 4) << "won through the game's own win handling";
    EXPECT_GT(report->gameSeconds, 0);
    EXPECT_TRUE(CanPop());
    ASSERT_TRUE(report->logFile);
    EXPECT_EQ(Read(*report->logFile),
              "关卡1开始……完成\n关卡2开始……完成\n关卡3开始……完成\n关卡From 1 To 3完成");
}

TEST_F(LevelAutoPlayTest, ThePanelsRunPlaysFromTheHomeScreenWithHintsTopped) {
    PlayFirstLevelsThenRestart(2);
    ASSERT_EQ(Top(), UIName::MainUI);
    DataMng::Instance().PlayerData->HintNum(10);
    registry().Set("RobotStartLevel", 3);
    registry().Set("RobotEndLevel", 4);
    registry().Press("StartAutoPlay");
    EXPECT_FALSE(CanPop()) << "popups wait during the run";
    StepUntil([] { return GameCtrl::Instance().isGaming; }, 3000);
    EXPECT_GE(DataMng::Instance().PlayerData->HintNum(), 300) << "10 hints were raised by 300";
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 5 && CanPop(); }, 30000);
    EXPECT_TRUE(log.Contains("<color=yellow>[GM] Level Auto Play : From 3 To 4， End！</color>"));
    std::filesystem::path folder = dataDir / "ArchiveData";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    // The check that led here wrote its own file beside this run's.
    std::vector<std::string> texts;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.path().filename().string().rfind("AutoPlay", 0) == 0 && f.path().extension() == ".log")
            texts.push_back(Read(f.path()));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "关卡3开始……完成\n关卡4开始……完成\n关卡From 3 To 4完成"), texts.end());
}

TEST_F(LevelAutoPlayTest, ALevelStartTutorialIsPassedByItsLiftedControlsInTheirOrder) {
    // The level that unlocks a starting booster, reached from the clear screen before it: its
    // tutorial covers the start dialog, lifting the booster and then the play button. Play pressed
    // under the cover would skip the booster step and leave the level paused under a step that
    // points at a closed dialog.
    PlayFirstLevelsThenRestart(1);
    auto report = LevelAutoPlay::Start(9, 10, LevelAutoPlay::Mode::Check);
    UntilDone(*report, 60000);
    ASSERT_EQ(report->levels.size(), 2u) << report->error;
    EXPECT_EQ(report->levels[1].outcome, "won") << report->levels[1].reason;
    EXPECT_TRUE(LogicMng::Instance().GuideLogic->IsGuideFinished(GuideType::UnlockStorm)) << "both steps taken";
    EXPECT_GE(DataMng::Instance().PlayerData->getItemUsedCount(ItemType::Storm), 1)
        << "the booster the first step lifted was picked and played";
}

TEST_F(LevelAutoPlayTest, TheWinStreakNoticeAndTheCrownedPlayButtonDoNotStopARun) {
    // At the level that unlocks the win streak the home screen opens its notice once, after the
    // page already takes taps; while a streak runs the crowned play button stands in for the plain one.
    PlayFirstLevelsThenRestart(1);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = GameConfig::WinContinuity::UnlockLevel;
    player.WinContinuityLevel = 2;
    player.WinContinuityPopUp = false;
    player.Save();
    TestSupport::FreshGameProcess(dataDir);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Top() == UIName::MainUI; }, 3000);
    const int level = GameConfig::WinContinuity::UnlockLevel;
    auto report = LevelAutoPlay::Start(level, level, LevelAutoPlay::Mode::Check);
    UntilDone(*report, 60000);
    ASSERT_EQ(report->levels.size(), 1u) << report->error;
    EXPECT_EQ(report->levels[0].outcome, "won") << report->levels[0].reason;
    EXPECT_TRUE(DataMng::Instance().PlayerData->WinContinuityPopUp) << "the notice showed and was closed";
}

TEST_F(LevelAutoPlayTest, ARunAwayFromTheHomeScreenChangesNothing) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().isGaming; }, 3000);
    const int level = DataMng::Instance().PlayerData->Level;
    registry().Set("RobotStartLevel", 5);
    registry().Set("RobotEndLevel", 8);
    registry().Press("StartAutoPlay");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[GM] Level Auto Play : 需要处于主界面！！！"));
    EXPECT_EQ(DataMng::Instance().PlayerData->Level, level);
    EXPECT_TRUE(CanPop());
}

TEST_F(LevelAutoPlayTest, APiggyBankBeforeTheClearScreenIsClosedAndAFailedLogWriteGivesThePopupsBack) {
    // A file where the log folder should be: the log cannot be written.
    std::ofstream(dataDir / "ArchiveData") << "in the way";
    Engine::Scene::Instance().LoadSceneNow(0);
    auto report = LevelAutoPlay::Start(1, 2, LevelAutoPlay::Mode::Check);
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 2; }, 20000);
    UIHelp::Open(UIName::PiggyBankUI);
    ASSERT_EQ(Top(), UIName::PiggyBankUI);
    UntilDone(*report, 60000);
    EXPECT_EQ(report->Count("won"), 2) << (report->levels.empty() ? report->error : report->levels.back().reason);
    EXPECT_EQ(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PiggyBankUI), nullptr);
    EXPECT_FALSE(report->logFile);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "could not be written"));
    EXPECT_TRUE(CanPop());
    EXPECT_TRUE(log.Contains("Level Auto Play : From 1 To 2， End！"));
}

TEST_F(LevelAutoPlayTest, ARangeIsReadAsFromTo) {
    EXPECT_EQ(LevelAutoPlay::ParseRange("1-20"), std::make_pair(1, 20));
    EXPECT_EQ(LevelAutoPlay::ParseRange("7-7"), std::make_pair(7, 7));
    for (const char* bad : {"", "5", "0-3", "4-2", "1-", "-3", "a-b", "1-2x", "1--2"})
        EXPECT_FALSE(LevelAutoPlay::ParseRange(bad)) << bad;
}

} // namespace
