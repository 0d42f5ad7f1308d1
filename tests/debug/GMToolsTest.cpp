// The GM window's component: its creation, the keys and touches it answers, and its coins and level
// fields as the window's controls change them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FreshProcess.h"
#include "core/event/YarvEventManager.h"
#include "core/storage/StorageHelp.h"
#include "data/records/DataMng.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "debug/GMTools.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

using Engine::Input;
using Engine::KeyCode;

// Drives the GM component with injected keys and touches and with direct calls to its window
// handlers, then compares its text fields with the live and the saved player record. Input is
// noticed only when a frame is stepped, so each injected change is followed by one. The component,
// the page and the records are reached through static accessors, so TearDown resets them all
// before the engine goes down.
class GMToolsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataMng::ResetInstance();
    }
    void TearDown() override {
        // The touch test turns this static switch on, and left on it would carry over into later
        // tests.
        Input::setMultiTouchEnabled(false);
        GMTools::Reset();
        DebugOptions::Reset();
        LogicMng::Reset();
        DataMng::ResetInstance();
        EngineTest::TearDown();
    }
    static GMTools* Make() {
        Engine::GameObject* object = Engine::GameObject::Create("GMTools");
        return object->AddComponent<GMTools>();
    }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    static PlayerData Saved() {
        std::unique_ptr<PlayerData> copy;
        Orvane::Data::StorageHelp::Load(copy);
        return *copy;
    }
    // Steps a frame with the key held and another after it goes up, so the component sees a real
    // release and not a press and release within one frame.
    static void Release(KeyCode key) {
        Input::InjectKeyDown(key);
        Frame();
        Input::InjectKeyUp(key);
        Frame();
    }
};

TEST_F(GMToolsTest, ThePagesButtonCreatesTheComponentThatOutlivesSceneLoads) {
    DebugOptions::OnStartup();
    EXPECT_EQ(GMTools::Current(), nullptr) << "nothing creates it by itself";
    ASSERT_TRUE(DebugOptionRegistry::Instance().Press("StartGM"));
    GMTools* gm = GMTools::Current();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->gameObject()->name(), "GMTools");
    EXPECT_TRUE(GMTools::Visible()) << "the GM button shows at once";
    EXPECT_FALSE(gm->isOpenGMWindow);
    // A scene load normally destroys the objects of the old scene, so finding the same pointer
    // afterwards shows that the component is kept across loads.
    Engine::Scene::Instance().LoadSceneNow(0);
    Frame();
    EXPECT_EQ(GMTools::Current(), gm);

    // A second press keeps the one component, and G still hides the button.
    ASSERT_TRUE(DebugOptionRegistry::Instance().Press("StartGM"));
    EXPECT_EQ(GMTools::Current(), gm);
    Release(KeyCode::G);
    EXPECT_FALSE(GMTools::Visible());
}

// The button starts visible, so the first release hides it and the second shows it again.
TEST_F(GMToolsTest, GReleasedAndTheFifthTouchBeginningToggleIt) {
    Make();
    Release(KeyCode::G);
    EXPECT_FALSE(GMTools::Visible());
    Input::InjectKeyDown(KeyCode::G);
    Frame();
    EXPECT_FALSE(GMTools::Visible()) << "a key held does nothing";
    Input::InjectKeyUp(KeyCode::G);
    Frame();
    EXPECT_TRUE(GMTools::Visible());

    Input::setMultiTouchEnabled(true);
    // Puts down touches 0 to 3 at x = 10, 60, 110 and 160 and keeps them down, so the next one is
    // the fifth.
    for (int id = 0; id < 4; ++id) Input::InjectPointerDown({float(10 + 50 * id), 10}, id);
    Frame();
    EXPECT_TRUE(GMTools::Visible()) << "four touches do nothing";
    Input::InjectPointerDown({300, 10}, 4);
    Frame();
    EXPECT_FALSE(GMTools::Visible());
    // All five touches are still down here. A check on their number alone would toggle again and
    // bring the button back.
    Frame();
    EXPECT_FALSE(GMTools::Visible()) << "only the frame the fifth touch began";
}

TEST_F(GMToolsTest, TheFieldsSaveOnlyWholeNumbers) {
    GMTools* gm = Make();
    Player().Cash = 120;
    Player().Level = 7;
    // Saved before the window opens, so the record and the file start out equal and a later
    // difference comes from the window.
    Player().Save();
    int bars = 0;
    auto& events = Orvane::EventManager::YarvEventManager::Instance();
    Orvane::EventManager::YarvEventHandle handle(this, [&bars](BaseEventParams*) { ++bars; });
    events.RegisterEventMessage("UpdateCashBar", handle);

    // Opening the window copies coins and level from the record into the text fields.
    gm->PressGM();
    EXPECT_TRUE(gm->isOpenGMWindow);
    EXPECT_EQ(gm->cash, "120");
    EXPECT_EQ(gm->level, "7");

    // Letters in the level field give back the current level at once.
    for (const char* typed : {"abc", "7x", "", "1e3"}) {
        gm->EditLevel(typed);
        EXPECT_EQ(gm->level, "7") << typed;
    }
    gm->EditLevel("12");
    EXPECT_EQ(gm->level, "12");

    // Letters in the coins field: saving changes neither value.
    gm->cash = "12a";
    // The level field holds a valid 12 at this point, yet the level stays 7: one bad field blocks
    // the whole save and the coin message with it. The 12 stays in its field and is written by the
    // next good save.
    gm->PressSave();
    EXPECT_EQ(Player().Cash, 120);
    EXPECT_EQ(Player().Level, 7);
    EXPECT_EQ(bars, 0);

    // Spaces around the number are accepted. Unlike the debug page's coins option, which raises -5
    // to 0, this window stores negative coins as typed.
    gm->cash = " -40 ";
    gm->PressSave();
    EXPECT_EQ(Player().Cash, -40) << "the window sets no range";
    EXPECT_EQ(Player().Level, 12);
    EXPECT_EQ(Saved().Cash, -40);
    EXPECT_EQ(Saved().Level, 12);
    EXPECT_EQ(bars, 1) << "every coin display is told";

    // Pressed twice from closed: closed again, and both fields read from the record again.
    gm->PressGM();
    ASSERT_FALSE(gm->isOpenGMWindow);
    // Puts stale text into both fields while the window is closed, so the values found afterwards
    // can only come from reading the record again.
    gm->cash = "999";
    gm->level = "3";
    gm->PressGM();
    gm->PressGM();
    EXPECT_FALSE(gm->isOpenGMWindow);
    EXPECT_EQ(gm->cash, "-40");
    EXPECT_EQ(gm->level, "12");
    auto done = gm->FinishLevel();
    EXPECT_TRUE(done.IsCompleted()) << "finishing a level does nothing";
    EXPECT_EQ(Player().Level, 12);
    events.UnRegisterEventMessage("UpdateCashBar", handle);
}

TEST_F(GMToolsTest, AAndRReleasedInOneFrameOpenOnlyTheOfferScreen) {
    // The offer and rating screens open through the UI manager, so this test needs the whole start
    // sequence and not just the bare component.
    TestSupport::FreshGameProcess(dataDir);
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameStart::IsStarted; }, 1500);
    Frames(30);
    Make();
    Input::InjectKeyDown(KeyCode::A);
    Input::InjectKeyDown(KeyCode::R);
    Frame();
    // Both keys go up before one frame is stepped, which the Release helper cannot do with its
    // single key. A is answered and R is dropped for that frame, not kept for a later one.
    Input::InjectKeyUp(KeyCode::A);
    Input::InjectKeyUp(KeyCode::R);
    Frames(5);
    const auto names = Orvane::UI::UIManager::Instance->GetStackUINames();
    EXPECT_NE(std::find(names.begin(), names.end(), "OfferUI"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "RateUI"), names.end());
    // Shows that R works by itself, so the missing rating screen above came from A being released
    // in the same frame.
    Release(KeyCode::R);
    Frames(5);
    const auto after = Orvane::UI::UIManager::Instance->GetStackUINames();
    EXPECT_NE(std::find(after.begin(), after.end(), "RateUI"), after.end()) << "R alone opens the rating screen";
}

} // namespace
