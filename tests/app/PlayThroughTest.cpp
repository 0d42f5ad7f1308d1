// The real game in process: a fresh install plays its first level to the win and goes on to level 2,
// and the analytics events file holds what the services would have been sent.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FreshProcess.h"

#include "app/StartWiring.h"
#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/ToyTemplates.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "levels/ToyAssetsLoader.h"
#include "platform/AnalyticsEventLog.h"
#include "platform/FirebasePort.h"
#include "home/NotificationManager.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Starts the whole game on an empty data folder and checks three things: that level 1 can be won
// and leads to level 2, what the analytics events file then holds, and that a start survives an
// analytics check that never answers. The tests step the game until its state or records change,
// then look at the screens, the loader or the file. PickEveryGoal does the playing and needs a
// running level; EventsFile reads the file once, so a new one is made whenever later events
// matter.
class PlayThroughTest : public TestSupport::FreshProcessTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }

    /// Picks the goal toys three at a time, as a player would, until the level is won.
    static void PickEveryGoal() {
        MatchLogic* rules = MatchLogic::instance;
        ASSERT_TRUE(rules);
        GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
        ASSERT_TRUE(board);
        // Only this level's toys: the next level may start while the last match settles.
        const int level = GameCtrl::Instance().PlayingLevel;
        // The level number is compared as well as isGaming, because isGaming is true again once
        // the next level starts.
        auto playing = [&] { return GameCtrl::Instance().isGaming && GameCtrl::Instance().PlayingLevel == level; };
        // The limit of 50 rounds ends the loop on a board that never reaches a win.
        for (int round = 0; round < 50 && playing() && !rules->checkWin(); ++round) {
            ASSERT_FALSE(rules->goalsDic.empty());
            std::string id;
            // Without a break, the last unfinished goal is taken; the check below catches a level
            // with none left although it is not won.
            for (const auto& [goal, left] : rules->goalsDic)
                if (left > 0) id = goal;
            ASSERT_FALSE(id.empty());
            for (int index : rules->FindFromGround(id, 3)) {
                // A pick is made only while touch is open, and the wait may outlast the level, so
                // playing() is checked again before the board is used.
                StepUntil([] { return GameCtrl::Instance().isGamingTouch; }, 300);
                ASSERT_TRUE(playing());
                Toy* toy = board->FindToy(index);
                ASSERT_TRUE(toy) << id << " " << index;
                board->onSelectToy(toy);
                Frames(3);
            }
            Frames(60);
        }
        // A level that has already ended or given way to the next also counts, since the rules may
        // no longer describe the one played.
        EXPECT_TRUE(rules->checkWin() || !playing()) << "level " << level << " not won";
    }
};

TEST_F(PlayThroughTest, AFreshInstallWinsLevelOneAndLevelTwoStarts) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    ASSERT_EQ(ctrl().PlayingLevel, 1);
    // Taken before the win, as the stars are compared by growth and not by a fixed number.
    const int stars = DataMng::Instance().PlayerData->StarCount;
    // The level's toys were loaded ahead of the board, from the level made current.
    auto preloaded = [](int level) {
        ToyAssetsLoader* loader = ToyAssetsLoader::Instance();
        const auto& adjust = DataMng::Instance().LevelAdjustData;
        // The current level must be the one asked for, or the data of a neighbouring level could
        // pass the check.
        if (!loader || !loader->levelData || !adjust->CurLevelData || adjust->CurLevel != level) return false;
        // Each toy on the board needs both its prefab and its sprite; one missing resource fails
        // the level.
        for (const auto& toy : adjust->CurLevelData->board)
            if (!loader->HasPrefabResource(toy.id) || !loader->HasSpriteResource(toy.id)) return false;
        // The loader must also have worked from the same board, not just happen to hold the needed
        // toys.
        return loader->levelData->board == adjust->CurLevelData->board;
    };
    EXPECT_TRUE(preloaded(1));

    PickEveryGoal();
    // The win: the records, then the clear screen over the in-level screen.
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 2; }, 300);
    EXPECT_GT(DataMng::Instance().PlayerData->StarCount, stars);
    // The wait also ends if play is already on again, in which case there is no clear screen to
    // continue from.
    StepUntil(
        [] {
            return Screens()->GetUIByName(UIName::LevelClearStarMultiUI) || Screens()->GetUIByName(UIName::LevelClearUI) ||
                   ctrl().isGaming;
        },
        600);
    if (auto* clear = dynamic_cast<LevelClearStarMultiUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI))) {
        ASSERT_TRUE(clear->continueAction);
        // The action is copied to a local before the call, so it does not rely on the dialog
        // outliving it.
        auto next = clear->continueAction;
        next();
    } else if (auto* plain = dynamic_cast<LevelClearUI*>(Screens()->GetUIByName(UIName::LevelClearUI))) {
        ASSERT_TRUE(plain->continueAction);
        auto next = plain->continueAction;
        next();
    }
    StepUntil([] { return ctrl().PlayingLevel == 2 && ctrl().StateName() == "Running"; }, 1500);
    EXPECT_EQ(Screens()->GetTopUIName(), "GameUI");
    EXPECT_TRUE(preloaded(2));
}

/// The events file's lines, and whether one of them is the call of `service` about `name`.
struct EventsFile {
    // Parsed events in file order, which the checks on sequence and on later starts rely on.
    std::vector<nlohmann::json> lines;
    // The raw lines, kept for searching the whole file for a piece of text.
    std::string text;
    // Reads a snapshot: events written later do not appear. A file that cannot be opened gives no
    // lines, and a line that is not JSON throws.
    EventsFile() {
        std::ifstream in(Platform::AnalyticsEventLog::FilePath());
        for (std::string line; std::getline(in, line);) {
            text += line + "\n";
            lines.push_back(nlohmann::json::parse(line));
        }
    }
    // An empty name matches every event of that call. An event without a name field counts as
    // having an empty one, so it never matches a given name.
    std::vector<nlohmann::json> Of(std::string_view service, std::string_view call, std::string_view name = {}) const {
        std::vector<nlohmann::json> found;
        for (const auto& l : lines)
            if (l["service"] == service && l["call"] == call && (name.empty() || l.value("name", "") == name))
                found.push_back(l);
        return found;
    }
};

/// Every text value under a settings group.
void SettingTexts(const nlohmann::json& node, std::vector<std::string>& out) {
    // A text is collected directly, while objects and arrays are walked child by child; numbers,
    // booleans and null add nothing.
    if (node.is_string()) out.push_back(node.get<std::string>());
    if (node.is_structured())
        for (const auto& child : node) SettingTexts(child, out);
}

TEST_F(PlayThroughTest, TheEventsFileHoldsTheFirstStartAndTheFirstWinAndNoSetting) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    {
        // The block keeps this snapshot apart from the one read after the win.
        EventsFile events;
        std::vector<std::string> properties;
        for (const auto& l : events.Of("FirebaseAnalytics", "SetUserProperty")) properties.push_back(l["name"]);
        const std::vector<std::string> firstRun = {"InstallVersion", "FirstOpenTime", "Level", "Dollar", "Version"};
        // Guards the begin() + 5 below, which needs at least five properties.
        ASSERT_GE(properties.size(), firstRun.size());
        // Compares order as well as content: the first five properties must come in exactly this
        // sequence.
        EXPECT_EQ(std::vector<std::string>(properties.begin(), properties.begin() + 5), firstRun);
        EXPECT_EQ(events.Of("AppsFlyer", "sendEvent", "af_login").size(), 1u);
        EXPECT_FALSE(events.Of("Facebook", "ActivateApp").empty());
    }
    PickEveryGoal();
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 2; }, 300);
    EventsFile events;
    auto ends = events.Of("FirebaseAnalytics", "LogEvent", "level_end");
    ASSERT_EQ(ends.size(), 1u);
    // Here the level is a number in the second parameter, while the completion event below carries
    // it as the text "1" in its first.
    EXPECT_EQ(ends[0]["params"][1]["value"], 1) << "level 1";
    auto complete = events.Of("AppsFlyer", "sendEvent", "af_level_complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["params"][0], (nlohmann::json{{"name", "level_id"}, {"type", "text"}, {"value", "1"}}));

    std::vector<std::string> secrets;
    SettingTexts(Engine::Settings::Get()["Analytics"], secrets);
    SettingTexts(Engine::Settings::Get()["FBAppId"], secrets);
    // With too few values collected, the search below would pass without having tested much.
    ASSERT_GE(secrets.size(), 7u);
    for (const std::string& secret : secrets) EXPECT_EQ(events.text.find(secret), std::string::npos) << secret;
}

TEST_F(PlayThroughTest, AStartWhoseAnalyticsCheckNeverAnswersGoesOnToTheHomeScreen) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    // Lines written by the first start are counted so that the loop below can skip them.
    const size_t firstRun = EventsFile().lines.size();

    TestSupport::FreshGameProcess(dataDir);
    // The silent app is installed after the new process is made and before the scene loads, so the
    // start meets it.
    auto silent = std::make_unique<Platform::Firebase::LocalApp>();
    silent->answer = Platform::Firebase::LocalApp::Answer::Never;
    Platform::Firebase::Install(std::move(silent));
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    // The start must give up waiting and log the error, not just reach home.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no answer within 5 s"));
    EventsFile events;
    // If the first start wrote 20 lines, checking begins at index 20, the first line of the second
    // start.
    for (size_t i = firstRun; i < events.lines.size(); ++i)
        EXPECT_NE(events.lines[i]["service"], "FirebaseAnalytics") << events.lines[i].dump();
    // One login from each start: the file keeps growing across processes, so the total is two.
    EXPECT_EQ(events.Of("AppsFlyer", "sendEvent", "af_login").size(), 2u) << "the other services go on";
}

} // namespace
