// The home page's no-ads button across processes: hidden until the ad-removal offer was first made,
// shown after it, hidden once ads are removed.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "engine/ui/Selectable.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "play/ctrl/GameCtrl.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class RemoveAdAppTest : public TestSupport::FreshProcessTest {
protected:
    /// A new process started to the home page; whether it shows the no-ads button.
    bool NoAdButtonShown() {
        FreshProcess();
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens() && Screens()->GetTopUIName() == "MainUI"; }, 1500);
        auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
        EXPECT_TRUE(home && home->mainPage && home->mainPage->noAdBtn);
        if (!home || !home->mainPage || !home->mainPage->noAdBtn) return false;
        Frames(10);
        return home->mainPage->noAdBtn->gameObject()->activeSelf();
    }
};

TEST_F(RemoveAdAppTest, TheNoAdsButtonShowsFromTheFirstOfferUntilAdsAreRemoved) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    PlayerData& player = *DataMng::Instance().PlayerData;
    player.Level = 12;
    player.Save();
    TestSupport::FinishGuidesAndTodaysBonus();
    EXPECT_FALSE(NoAdButtonShown()) << "never offered";

    DataMng::Instance().OtherData->RemoveAdTipTime = DateTimeUtil::Now();
    DataMng::Instance().OtherData->Save();
    EXPECT_TRUE(NoAdButtonShown());

    DataMng::Instance().PlayerData->IsRemoveAd(true);
    DataMng::Instance().PlayerData->Save();
    EXPECT_FALSE(NoAdButtonShown());
}

} // namespace
