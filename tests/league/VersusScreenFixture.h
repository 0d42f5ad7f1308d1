// The versus screens' fixture: the real versus event in Go against the loopback server, the screen
// root with the screens the versus screens lead to as placeholders, and a probe of the duel screen.
#pragma once
#include <chrono>
#include <string>

#include "core/util/DisplayUtil.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "pass/PopTip.h"
#include "ui/UIHelp.h"
#include "core/event/YarvEventManager.h"
#include "core/net/GameNetwork.h"
#include "core/time/DateTimeUtil.h"
#include "core/tween/Tweens.h"
#include "data/records/AvatarData.h"
#include "data/records/DataMng.h"
#include "data/records/PKActivityData.h"
#include "data/records/PlayerData.h"
#include "data/tables/GameTable.h"
#include "engine/Prefab.h"
#include "home/CheckPopupLogic.h"
#include "league/LeagueServerFixture.h"
#include "league/PKActivityLogic.h"
#include "league/PKActivityPopUps.h"
#include "league/PKActivityUI.h"
#include "league/PKActivityWidget.h"
#include "league/ScrollAvatar.h"
#include "levels/LevelReader.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/PKGameCtrl.h"

namespace VersusScreens {

using namespace LeagueTests;
using nlohmann::json;
using Orvane::UI::UIManager;

/// The duel screen seam: counts the duels the controller opens.
class DuelScreenProbe : public IPKDuelScreen {
public:
    void OpenGameUI() override { ++opened; }
    int opened = 0;
};

// Each test starts with season 7 loaded and running, and drives the screens through Open, Press
// and Seconds. SetUp builds from the outside in: server and player records, then the screen root
// and its templates, then the logic, and last the seasons the logic fetches. TearDown lets go of
// the screen side before the base fixture takes the server down.
class VersusScreenFixture : public VersusServerFixture {
protected:
    void SetUp() override {
        VersusServerFixture::SetUp();
        LevelReader::levelBundle = TestSupport::BuildResources() / "levelData" / "levels";
        Player().Level = 25;
        Player().Cash = 500;
        DataMng::Instance().AvatarData->AvatarIndex = 3;
        DataMng::Instance().AvatarData->AvatarName = "Me";
        Online(true);
        UIManager::CreateRoot();
        PKActivityUI::RegisterTemplate();
        for (auto name : {UIName::NoticeUI, UIName::ShopUI, UIName::PKRankUI, UIName::MainUI, UIName::EditProfileUI})
            ScreenTemplate::RegisterPlaceholder(name);
        logic = std::make_shared<PKActivityLogic>();
        LogicMng::Instance().PKActivityLogic = logic;
        logic->Init();
        duel = std::make_shared<DuelScreenProbe>();
        // The controller gets the probe as its duel screen, so starting a duel only raises
        // `opened` and builds no game screen.
        PKGameCtrl::Instance().screen = duel;
        // Season 7 runs from one day before kNow to one day after. Season 8 starts two days after
        // kNow, so a full day without a season lies between them.
        server->SetVersusSeasons(Window(7, kNow - kDay, kNow + kDay), Window(8, kNow + 2 * kDay, kNow + 9 * kDay));
        // The fetch must finish before isGo can report on the season. A failed ASSERT in SetUp
        // makes gtest skip the test body but still run TearDown.
        ASSERT_TRUE(Result(logic->GetActivityInfo()));
        ASSERT_TRUE(logic->isGo());
    }
    void TearDown() override {
        Tweening::Tweens::KillAll();
        PKGameCtrl::ResetInstance();
        LogicMng::Reset();
        // This reference keeps the logic alive through the LogicMng reset above, so it is given up
        // only now.
        logic.reset();
        Orvane::EventManager::YarvEventManager::Instance().UnRegisterAllEventMessage();
        LevelReader::Reset();
        GameStart::IsStarted = false;
        // Undoes an Online(false) left by a test, before the base teardown runs.
        Online(true);
        VersusServerFixture::TearDown();
    }

    static UIManager* Screens() { return UIManager::Instance.get(); }
    static std::string Top() { return Screens()->GetTopUIName(); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
    // Puts the next free chance one hour after kNow, so at kNow it is used up and not yet
    // recovered.
    void FreeUsed() {
        Data().HasUsedFreeChance = true;
        Data().FreeChanceRecoveryTime = DateTimeUtil::GetLocalDateTime(kNow + 3600 * kSec);
    }
    /// Opens the lobby as the widget does and waits until it takes taps.
    PKActivityUI* Open() {
        logic->ShowActivityUI();
        auto* lobby = dynamic_cast<PKActivityUI*>(Screens()->GetUIByName(UIName::PKActivityUI));
        // ASSERT_TRUE needs a function that returns void, so a missing lobby is reported here and
        // callers get nullptr.
        EXPECT_TRUE(lobby);
        if (!lobby) return nullptr;
        // The wait is bounded. If the lobby never takes taps, the EXPECT below reports it and the
        // test does not hang.
        StepUntil([lobby] { return lobby->CanClick(); }, 120);
        EXPECT_TRUE(lobby->CanClick());
        return lobby;
    }
    /// Steps real and game time together by `seconds`, a frame at a time.
    void Seconds(float seconds) {
        // Time is rounded up to whole frames: Seconds(0.25f) runs at t = 0, 0.1 and 0.2, which is
        // three frames or 0.3 s. The small margin keeps rounding in the summed t from adding a
        // frame.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) Frame(0.1f);
    }
    static void Press(const Engine::Ref<Engine::Button>& button) { TestSupport::Click(button->gameObject()); }

    std::shared_ptr<PKActivityLogic> logic;
    std::shared_ptr<DuelScreenProbe> duel;
};

} // namespace VersusScreens
