// The free-coins offer after the shop: when it opens, the coins granted once per earned video and
// flown by the result, claim-and-watch while more are allowed, and the shop's close action run once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdLogic.h"
#include "ads/AdScreens.h"
#include "ads/RewardedVideoDoneUI.h"
#include "ads/RewardedVideoUI.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Text.h"
#include "shell/LogicMng.h"
#include "support/FlightRecorder.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

using TestSupport::FlightRecorder;

/// Videos that are ready and end as the next entry of `ends` says (earned when the list is empty).
class ScriptedVideo final : public IRewardedShow {
public:
    std::vector<bool> ends;
    int shows = 0;
    bool IsRewardedAvailable() override { return true; }
    Engine::Task<bool> ShowRewarded(RewardedAdFrom) override {
        // Counts each show whether it is earned or not, so a test can tell that two quick clicks
        // started only one video.
        ++shows;
        bool earned = true;
        if (!ends.empty()) {
            earned = ends.front();
            ends.erase(ends.begin());
        }
        co_return earned;
    }
};

class FreeCoinsTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        AdScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        // The tables load over several frames. They are stepped to the end here, before the player
        // data is reset and the first screen asks for its texts and amounts.
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
        DataMng::ResetInstance();
        // Set after the reset, which starts the player data afresh and would drop the level again.
        player().Level = 20;
        LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
        RewardedShow::Attach(&video);
    }
    // The video and the coin recorder are members attached by raw pointer, so both are detached
    // before the fixture is destroyed.
    void TearDown() override {
        RewardedShow::Detach(&video);
        CashFlight::Detach(&coins);
        LogicMng::Reset();
        UITest::TearDown();
    }
    static void Switch(bool on) {
        // A new service is installed on each call and fetched at once, so the value holds as soon
        // as this returns and a test can switch it from case to case.
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues({{"IsRVOpen_FreeCoins", on}});
        TestSupport::FetchRemoteConfig(service);
    }
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    // Gives null when no screen has that name, when it is of another type, when its object is
    // inactive and when it is already closing. A null therefore means that the player no longer
    // has the screen in front of them.
    template <class T>
    T* Screen(std::string_view name) const {
        auto* ui = dynamic_cast<T*>(manager->GetUIByName(name));
        return ui && ui->gameObject()->activeSelf() && !ui->IsClosing() ? ui : nullptr;
    }
    template <class T>
    T* Opened(std::string_view name) {
        T* ui = nullptr;
        // The lookup is repeated at each step and its last result is returned, so a screen that
        // never shows gives null. Waiting for CanClick keeps the test's next click from falling
        // into the opening phase.
        StepUntil([&] { return (ui = Screen<T>(name)) && ui->CanClick(); }, 200);
        return ui;
    }
    static bool Shown(Engine::Component* c) { return c->gameObject()->activeSelf(); }
    // The result says whether the offer opened. The callback stands for the rest of the shop's
    // closing and has to run exactly once on either path, which shopClosed counts.
    bool Open() {
        return RewardedVideoUI::OpenAfterShop([this] { ++shopClosed; });
    }

    Orvane::UI::UIManager* manager = nullptr;
    FlightRecorder coins;
    ScriptedVideo video;
    int shopClosed = 0;
};

TEST_F(FreeCoinsTest, TheOfferOpensOnlyBelow300CoinsWithTheSwitchOnAndVideosLeftToday) {
    // Each limit is tried from both sides: 299 coins open the offer and 300 do not, 19 videos
    // watched today leave one more and 20 leave none.
    struct Case {
        const char* label;
        bool on;
        int cash;
        int watchedToday;
        bool opens;
    } cases[] = {
        {"switch off", false, 299, 0, false},
        {"on, 299 coins", true, 299, 0, true},
        {"on, 300 coins", true, 300, 0, false},
        {"on, 299 coins, the day's 20 videos watched", true, 299, 20, false},
        {"on, 19 watched", true, 0, 19, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Switch(c.on);
        player().Cash = c.cash;
        auto& other = *DataMng::Instance().OtherData;
        // The count belongs to the day of this time stamp, so it is set to now to make
        // watchedToday count for today.
        other.VideoRewardTime = DateTimeUtil::Now();
        other.VideoRewardCount = c.watchedToday;
        shopClosed = 0;
        EXPECT_EQ(Open(), c.opens);
        if (!c.opens) {
            // No frame is stepped before this check, so a refused offer has to run the callback
            // inside OpenAfterShop itself.
            EXPECT_EQ(shopClosed, 1) << "the shop's close goes on at once";
            EXPECT_EQ(manager->GetUIByName(UIName::RewardedVideoUI), nullptr);
            continue;
        }
        auto* offer = Opened<RewardedVideoUI>(UIName::RewardedVideoUI);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->CashTxt->text(), "+10") << "0.1 of 100, the free coins";
        EXPECT_EQ(shopClosed, 0);
        TestSupport::Click(offer->CloseBtn->gameObject());
        // The second click lands while the offer is closing and must not run the shop's close
        // action again.
        TestSupport::Click(offer->CloseBtn->gameObject());
        StepUntil([&] { return !Screen<RewardedVideoUI>(UIName::RewardedVideoUI); }, 100);
        EXPECT_EQ(shopClosed, 1) << "closing without watching";
        EXPECT_EQ(video.shows, 0);
    }
}

TEST_F(FreeCoinsTest, ClaimAndWatchKeepsBothButtonsBelow300ThenOnlyTheWideClaim) {
    Switch(true);
    // Two videos at 10 coins lead from 280 over 290 to 300. At 290 the player is still below 300
    // and may watch another, at 300 no longer.
    player().Cash = 280;
    ASSERT_TRUE(Open());
    auto* offer = Opened<RewardedVideoUI>(UIName::RewardedVideoUI);
    ASSERT_NE(offer, nullptr);
    TestSupport::Click(offer->WatchBtn->gameObject());

    auto* done = Opened<RewardedVideoDoneUI>(UIName::RewardedVideoDoneUI);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(player().Cash, 290) << "granted once, by the ad policy";
    EXPECT_EQ(done->CashTxt->text(), "+10");
    EXPECT_TRUE(Shown(done->ClaimBtn.get()));
    EXPECT_TRUE(Shown(done->ClaimandWatchBtn.get()));
    EXPECT_FALSE(Shown(done->bigClaimBtn.get()));
    EXPECT_EQ(Screen<RewardedVideoUI>(UIName::RewardedVideoUI), nullptr);

    TestSupport::Click(done->ClaimandWatchBtn->gameObject());
    // Two clicks may start only one further video. The count of 2, checked here and again at the
    // end, is one from the offer and one from this button.
    TestSupport::Click(done->ClaimandWatchBtn->gameObject());
    StepUntil([&] { return video.shows == 2; }, 200);
    auto* again = Opened<RewardedVideoDoneUI>(UIName::RewardedVideoDoneUI);
    ASSERT_EQ(again, done) << "the same screen object comes back";
    EXPECT_EQ(player().Cash, 300);
    EXPECT_FALSE(Shown(done->ClaimBtn.get()));
    EXPECT_FALSE(Shown(done->ClaimandWatchBtn.get()));
    EXPECT_TRUE(Shown(done->bigClaimBtn.get()));
    // The close action is handed on from the offer to the result and through the second video, so
    // it must not have run yet.
    EXPECT_EQ(shopClosed, 0);

    TestSupport::Click(done->bigClaimBtn->gameObject());
    TestSupport::Click(done->bigClaimBtn->gameObject());
    StepUntil([&] { return !Screen<RewardedVideoDoneUI>(UIName::RewardedVideoDoneUI); }, 100);
    // A few more frames give a second flight or a second close action, left over from the double
    // click, the time to show up before the counts are checked.
    Frames(5);
    // One flight of 10 for each earned video: the first set off by claim-and-watch, the second by
    // the wide button.
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{10, 8}, {10, 8}}));
    EXPECT_EQ(player().Cash, 300) << "the result flies what was granted and adds nothing";
    EXPECT_EQ(shopClosed, 1);
    EXPECT_EQ(video.shows, 2);
}

TEST_F(FreeCoinsTest, AVideoNotEarnedKeepsTheOfferAndItsCloseActionForLater) {
    Switch(true);
    player().Cash = 100;
    // The first video leaves the offer open, the second earns 10 coins, and the third is the one
    // started by claim-and-watch, which earns nothing.
    video.ends = {false, true, false};
    ASSERT_TRUE(Open());
    auto* offer = Opened<RewardedVideoUI>(UIName::RewardedVideoUI);
    ASSERT_NE(offer, nullptr);
    TestSupport::Click(offer->WatchBtn->gameObject());
    StepUntil([&] { return offer->CanClick(); }, 100);
    EXPECT_NE(Screen<RewardedVideoUI>(UIName::RewardedVideoUI), nullptr) << "the offer stays";
    EXPECT_EQ(player().Cash, 100);

    TestSupport::Click(offer->WatchBtn->gameObject());
    auto* done = Opened<RewardedVideoDoneUI>(UIName::RewardedVideoDoneUI);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(player().Cash, 110);
    TestSupport::Click(done->ClaimandWatchBtn->gameObject());
    StepUntil([&] { return video.shows == 3; }, 200);
    auto* back = Opened<RewardedVideoUI>(UIName::RewardedVideoUI);
    ASSERT_EQ(back, offer) << "after a video not earned the offer returns";
    EXPECT_EQ(back->CashTxt->text(), "+10");
    EXPECT_EQ(player().Cash, 110);
    EXPECT_EQ(shopClosed, 0);

    TestSupport::Click(back->CloseBtn->gameObject());
    StepUntil([&] { return !Screen<RewardedVideoUI>(UIName::RewardedVideoUI); }, 100);
    EXPECT_EQ(shopClosed, 1);
    // The single flight belongs to the second video, claimed by the click on claim-and-watch. The
    // videos that were not earned add neither coins nor a flight.
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{10, 8}}));
}

TEST_F(FreeCoinsTest, AScreenThatCannotOpenStillLetsTheShopsCloseGoOn) {
    Switch(true);
    player().Cash = 100;
    // Without its template the screen cannot be created. The ASSERT confirms that the template was
    // registered, since the test would otherwise prove nothing.
    ASSERT_TRUE(Engine::Templates::Unregister("UI/" + std::string(UIName::RewardedVideoUI)));
    EXPECT_FALSE(Open());
    EXPECT_EQ(shopClosed, 1) << "no offer: the shop's close at once";

    // The offer's template is put back and that of the result is taken away, so this time the
    // failure comes only after the coins have been earned.
    RewardedVideoUI::RegisterTemplate();
    ASSERT_TRUE(Engine::Templates::Unregister("UI/" + std::string(UIName::RewardedVideoDoneUI)));
    ASSERT_TRUE(Open());
    auto* offer = Opened<RewardedVideoUI>(UIName::RewardedVideoUI);
    ASSERT_NE(offer, nullptr);
    TestSupport::Click(offer->WatchBtn->gameObject());
    // The counter still holds the 1 from the first part, so 2 means that the close action ran once
    // for this offer.
    StepUntil([&] { return shopClosed == 2; }, 100);
    EXPECT_EQ(shopClosed, 2) << "no result screen: what follows the offer still runs, once";
    EXPECT_EQ(player().Cash, 110) << "the earned coins are kept";
    Frames(5);
    EXPECT_EQ(shopClosed, 2);
}

} // namespace
