// The chest screens: the opening screen's layout, collect and video double, the info dialogs, and
// the home page's chest buttons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/HintLogic.h"
#include "core/util/AudioMng.h"
#include "data/RecordTestSupport.h"
#include "home/HomeChestBars.h"
#include "home/HomeScreens.h"
#include "home/LevelChestUI.h"
#include "home/OpenBoxUI.h"
#include "home/RewardBoxLogic.h"
#include "home/StarChestUI.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelFlowFixture.h"
#include "shell/LogicMng.h"
#include "support/FlightRecorder.h"
#include "support/RemoteConfigFetch.h"
#include "ui/ICashFlight.h"

namespace {

using LevelFlowTest::LevelFlowFixture;
using TestSupport::FlightRecorder;

// Runs the opening screen, the info dialogs and the chest buttons against a fresh chest queue and
// a recording coin flight. The player starts with 500 coins, so a grant shows up as a difference
// from that figure.
class ChestScreensTest : public LevelFlowFixture {
protected:
    // The base set-up comes first because the rest builds on its player and singletons. The
    // flying-coins screen is registered as a placeholder and flights go to `coins`, so tests
    // compare amounts instead of animations.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        HomeScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        auto& logics = LogicMng::Instance();
        logics.RewardBoxLogic = std::make_shared<RewardBoxLogic>();
        player().Cash = 500;
        player().Save();
    }
    // The recorder is a member of this fixture, so it has to be detached before the fixture is
    // destroyed. The shared chest logic is dropped as well, which keeps a leftover queue out of
    // the next test.
    void TearDown() override {
        CashFlight::Detach(&coins);
        LogicMng::Instance().RewardBoxLogic.reset();
        LevelFlowFixture::TearDown();
    }
    RewardBoxLogic& chests() { return *LogicMng::Instance().RewardBoxLogic; }
    // Empties the hint logic's list while reading it, so a comparison with the result also proves
    // that nothing else was queued. A second call returns just what was added since.
    std::vector<std::pair<RewardType, int>> Queued() {
        std::vector<std::pair<RewardType, int>> out;
        while (auto item = HintLogic::Instance().popFromGetItemList()) out.emplace_back(item->type, item->count);
        return out;
    }
    /// Queues `box` and opens the screen for it; `closed` counts the after-close action's runs.
    OpenBoxUI* OpenBox(RewardBoxData box) {
        chests().PushNewRewardBoxData(std::move(box));
        chests().CheckAndOpenUINewBoxReward([this] { ++closed; });
        // The cast gives null if the screen did not open. ASSERT cannot be used in a function that
        // returns a value, so callers must check the pointer themselves.
        auto* ui = dynamic_cast<OpenBoxUI*>(screens().GetUIByName(UIName::OpenBoxUI));
        EXPECT_NE(ui, nullptr);
        // The screen may accept clicks before the prize is visible or the reverse, so both are
        // awaited before a test taps anything.
        if (ui) StepUntil([&] { return ui->CanClick() && ui->itemRoot->activeSelf(); }, 200);
        return ui;
    }
    // Takes hidden parents into account, unlike `activeSelf`: a button that is active inside a
    // hidden group counts as not shown.
    static bool Shown(Engine::Component* c) { return c->gameObject()->activeInHierarchy(); }

    FlightRecorder coins;
    int closed = 0;
};

TEST_F(ChestScreensTest, CollectShowsThePrizeInOrderFliesTheCoinsAndQueuesTheRest) {
    auto* ui = OpenBox({ChestType::Chapter,
                        {{RewardType::Cash, 120}, {RewardType::Hint, 2}, {RewardType::Freeze, 1},
                         {RewardType::UnlimitedHint, 30}}});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->boxSkeleton->skeleton()->skinName(), "green");
    ASSERT_EQ(ui->itemList.size(), 4u);
    const RewardType order[] = {RewardType::Cash, RewardType::Hint, RewardType::Freeze, RewardType::UnlimitedHint};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ui->itemList[i]->type, order[i]);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_GE(ui->itemList[i]->transform()->localPosition().x - ui->itemList[i - 1]->transform()->localPosition().x, 150)
            << "the prizes stand in a row, apart";
    // This is the fourth item, the timed hint. Its count is minutes, so 30 reads "30m", and the
    // infinity mark is what tells it from the plain hint, whose picture it shares.
    const RewardIconItem& hint = *ui->itemList[3];
    EXPECT_EQ(hint.countText->text(), "30m");
    EXPECT_TRUE(hint.infinityIcon->activeSelf());
    EXPECT_FALSE(ui->itemList[1]->infinityIcon->activeSelf());
    auto plainHint = RewardBoxLogic::getIconSprite(RewardType::Hint);
    ASSERT_TRUE(plainHint && hint.icon->sprite());
    EXPECT_EQ(hint.icon->sprite()->name(), plainHint->name());
    EXPECT_TRUE(Shown(ui->CollectRVBtn.get()));
    EXPECT_FALSE(Shown(ui->CollectNoRVBtn.get()));

    // The second tap must have no effect. A collect that ran twice would show below as a second
    // flight, doubled queue entries or `closed` at 2.
    DoubleTap(ui->CollectBtn.get());
    StepUntil([&] { return !IsOpen(UIName::OpenBoxUI); }, 200);
    // Coins leave as one flight of 120, while the other three prizes go to the hint logic in chest
    // order.
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{120, 8}}));
    EXPECT_EQ(Queued(), (std::vector<std::pair<RewardType, int>>{
                            {RewardType::Hint, 2}, {RewardType::Freeze, 1}, {RewardType::UnlimitedHint, 30}}));
    // The chest was pushed straight into the queue here, so no grant happened, and collecting must
    // not add the 120 either.
    EXPECT_EQ(player().Cash, 500) << "the chest was granted when it was opened";
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestScreensTest, TheLidOpensAtItsEventWithItsSoundAndThePrizeFollows) {
    auto& audio = AudioMng::Instance();
    // The next-play-time table serves as proof that a sound was requested, so it is emptied and
    // sound is switched on before the box opens.
    audio.isMuteSound = false;
    audio.soundName2NextPlayTime.clear();
    chests().PushNewRewardBoxData({ChestType::Chapter, {{RewardType::Cash, 50}}});
    // The screen is opened without `OpenBox`, which would wait until the prize is visible and so
    // skip the moments checked here.
    chests().CheckAndOpenUINewBoxReward(nullptr);
    auto* ui = dynamic_cast<OpenBoxUI*>(screens().GetUIByName(UIName::OpenBoxUI));
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->itemParticalNode->activeSelf());
    EXPECT_FALSE(ui->itemRoot->activeSelf());

    // The frame counts add up at 30 frames a second: 30 make 1.0 s, 48 make 1.6 s and 57 make 1.9
    // s.
    Frames(30); // 1.0 s: past the lid's event, before the prize
    EXPECT_TRUE(ui->itemParticalNode->activeSelf());
    EXPECT_TRUE(audio.soundName2NextPlayTime.count("box_open"));
    EXPECT_FALSE(ui->itemRoot->activeSelf());
    Frames(18); // 1.6 s
    EXPECT_TRUE(ui->itemRoot->activeSelf());
    EXPECT_FALSE(ui->openParticalNode->activeSelf());
    Frames(9); // 1.9 s
    EXPECT_TRUE(ui->openParticalNode->activeSelf());
    audio.isMuteSound = true;
}

TEST_F(ChestScreensTest, TheVideoOfferFollowsEachChestsSwitch) {
    auto* service = TestSupport::InstallRemoteConfig();
    // The switch has to be fetched before the chest opens. It is turned off for star chests alone,
    // and the chapter chest further down still gets its offer.
    service->SetValues({{"IsRVOpen_StarChest", false}});
    TestSupport::FetchRemoteConfig(service);
    auto* ui = OpenBox({ChestType::Star, {{RewardType::Cash, 50}}});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->boxSkeleton->skeleton()->skinName(), "red");
    // Without the video offer a single separate button replaces the pair, so the ordinary collect
    // button must be hidden too.
    EXPECT_TRUE(Shown(ui->CollectNoRVBtn.get()));
    EXPECT_FALSE(Shown(ui->CollectBtn.get()));
    EXPECT_FALSE(Shown(ui->CollectRVBtn.get()));
    Tap(ui->CollectNoRVBtn.get());
    // The first screen must be fully closed before the second chest is opened, since both use the
    // same screen name.
    StepUntil([&] { return !IsOpen(UIName::OpenBoxUI); }, 200);

    ui = OpenBox({ChestType::Chapter, {{RewardType::Cash, 50}}});
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->CollectRVBtn.get()));
    EXPECT_FALSE(Shown(ui->CollectNoRVBtn.get()));
    EXPECT_EQ(ui->itemList.size(), 1u) << "an item made before is reused, the rest hidden";
}

TEST_F(ChestScreensTest, AnEarnedVideoGrantsThePrizeAgainAndFliesItDoubled) {
    RecordTest::TrackRecorder track;
    track.Listen("RewardedAdReward");
    std::vector<RewardedAdFrom> asked;
    // The lambda captures this by reference, so changing it later turns the next video from
    // unearned into earned.
    bool earn = false;
    flow->watchRV = [&](RewardedAdFrom from) -> Engine::Task<bool> {
        asked.push_back(from);
        co_return earn;
    };
    auto* ui = OpenBox({ChestType::Chapter, {{RewardType::Cash, 120}, {RewardType::Undo, 1}}});
    ASSERT_NE(ui, nullptr);
    Tap(ui->CollectRVBtn.get());
    StepUntil([&] { return ui->CanClick(); }, 30);
    EXPECT_TRUE(IsOpen(UIName::OpenBoxUI)) << "an unearned video leaves the screen";
    EXPECT_EQ(player().Cash, 500);

    earn = true;
    // The item is held separately so that its label can still be read once the screen has closed.
    Engine::Ref<RewardIconItem> coinItem = ui->itemList[0];
    Tap(ui->CollectRVBtn.get());
    StepUntil([&] { return !IsOpen(UIName::OpenBoxUI); }, 200);
    // The unearned attempt counts as a request too, hence two entries.
    EXPECT_EQ(asked, (std::vector<RewardedAdFrom>{RewardedAdFrom::LevelChestDouble, RewardedAdFrom::LevelChestDouble}));
    // The video adds one more share: 500 + 120 = 620. Label, flight and queue show the double
    // instead, 240 coins and 2 undos, because they stand for the opening grant plus this one.
    EXPECT_EQ(player().Cash, 620);
    EXPECT_EQ(player().UndoNum(), 1);
    ASSERT_TRUE(coinItem);
    EXPECT_EQ(coinItem->countText->text(), "x240");
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{240, 8}}));
    EXPECT_EQ(Queued(), (std::vector<std::pair<RewardType, int>>{{RewardType::Undo, 2}}));
    auto records = track.Of("RewardedAdReward");
    ASSERT_EQ(records.size(), 1u);
    // The record carries the 120 added by the video, not the 240 shown, and the unearned attempt
    // leaves no record.
    EXPECT_EQ(records[0]["RewardCash"], 120);
    EXPECT_EQ(records[0]["From"], 4);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestScreensTest, InfoDialogsShowTheirParametersAndKeepThemOtherwise) {
    LevelChestOpenParams level(30);
    auto* levelUI = dynamic_cast<LevelChestUI*>(UIHelp::Open(level));
    ASSERT_NE(levelUI, nullptr);
    EXPECT_EQ(levelUI->desc->text(), "Complete <color=#fdd444><b>Level 30</b></color> to open!");
    StepUntil([&] { return levelUI->CanClick(); }, 120);
    Tap(levelUI->continueBtn.get());
    StepUntil([&] { return !IsOpen(UIName::LevelChestUI); }, 120);
    // Opening by name passes no parameters, so the text of the earlier opening must survive. The
    // old pointer is read again, which relies on the screen object being reused.
    UIHelp::Open(UIName::LevelChestUI);
    EXPECT_EQ(levelUI->desc->text(), "Complete <color=#fdd444><b>Level 30</b></color> to open!");

    StarChestOpenParams stars(10, 25);
    auto* starUI = dynamic_cast<StarChestUI*>(UIHelp::Open(stars));
    ASSERT_NE(starUI, nullptr);
    EXPECT_EQ(starUI->progress->text(), "10/25");
    // The mask's width is the share of the full width: 10 of 25 stars gives 0.4 of it.
    EXPECT_FLOAT_EQ(starUI->maskRect->sizeDelta().x, 10.0f / 25.0f * static_cast<float>(starUI->fullWidth));

    // A chest without a price (a damaged table) shows a full bar, not a division by zero.
    StarChestOpenParams unpriced(3, 0);
    UIHelp::Open(unpriced);
    EXPECT_FLOAT_EQ(starUI->maskRect->sizeDelta().x, static_cast<float>(starUI->fullWidth));
    EXPECT_EQ(starUI->progress->text(), "3/0");
}

TEST_F(ChestScreensTest, ChestButtonsOpenADueChestOnceAndTheInfoDialogOtherwise) {
    auto* page = Engine::GameObject::CreateWith<Engine::RectTransform>("Page");
    auto* bars = HomeChestBars::AddTo(page);
    page->SetActive(true);
    player().Level = 5;
    // No chest has been taken yet, so at level 5 the next one is at level 10 and the click can
    // only explain that.
    player().ChapterGotLevel = 0;
    bars->onLevelChestClick();
    auto* info = dynamic_cast<LevelChestUI*>(screens().GetUIByName(UIName::LevelChestUI));
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->desc->text().find("Level 10"), std::string::npos);
    UIHelp::Close(UIName::LevelChestUI);
    StepUntil([&] { return !IsOpen(UIName::LevelChestUI); }, 120);

    // Level 11 means level 10 is done, so its chest is due. The click records 10 as the last one
    // taken.
    player().Level = 11;
    player().Save();
    const int cash = player().Cash;
    bars->onLevelChestClick();
    auto* ui = dynamic_cast<OpenBoxUI*>(screens().GetUIByName(UIName::OpenBoxUI));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(player().ChapterGotLevel, 10);
    EXPECT_FALSE(chests().checkHasNewReward()) << "the screen took the chest";
    EXPECT_FALSE(ui->rewardBoxData.rewardList.empty());
    // The prize comes from the chest logic and need not contain coins, so the balance may stay
    // equal but must not fall.
    EXPECT_GE(player().Cash, cash);
    StepUntil([&] { return ui->CanClick() && ui->itemRoot->activeSelf(); }, 200);
    // Read after opening, when the grant has already happened. Collecting must leave it unchanged.
    const int granted = player().Cash;
    Tap(ui->CollectBtn.get());
    StepUntil([&] { return !IsOpen(UIName::OpenBoxUI); }, 200);
    EXPECT_EQ(player().Cash, granted);
    EXPECT_FLOAT_EQ(bars->chapterChest->progress, 0.0f) << "the bar was refreshed on close";
}

} // namespace
