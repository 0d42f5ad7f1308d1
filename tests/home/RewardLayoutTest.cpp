// The reward presentation: slot sets, the tap latch and its self-advance, the collect, the
// container kinds, and the grid collect screen.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pool/ObjectPoolExtensions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "home/HomeScreens.h"
#include "home/RewardGridCollectUI.h"
#include "home/RewardLayoutManager.h"
#include "play/LevelFlowFixture.h"
#include "support/FlightRecorder.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/UIBlackBlockPanel.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

using LevelFlowTest::LevelFlowFixture;
using TestSupport::FlightRecorder;

// Runs RewardLayoutManager frame by frame and checks a reward's way from arrival to completion. A
// test starts a run with boxRewardCollect or rewardGridCollect, then steps frames until a state
// shows: landed, opened, laid out, collected or completed. The two callbacks installed in SetUp
// stamp collectAt and completeAt with `now`, the time counted by Step, so waits are measured in
// frames and not in real time. Coin flights end in the `coins` recorder, and pool counts show
// which items and containers are still out. A test that starts a second run first zeroes
// `completed` and installs the complete action again.
class RewardLayoutTest : public LevelFlowFixture {
protected:
    // The collector gets two targets, Level and Life, and null for its other two arguments. A test
    // for the case without a target clears manager->levelNode afterwards.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        HomeScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        manager = RewardLayoutManager::Create();
        root = Engine::GameObject::Create("ContainerRoot")->transform();
        manager->initCollector(Engine::GameObject::Create("Level")->transform(),
                               Engine::GameObject::Create("Life")->transform(), nullptr, nullptr);
        // A callback that fires inside Frame() reads `now` before Step has added that frame, so
        // its stamp lies one frame, 1/30 s, behind what the test reads after StepTill. The 0.1 s
        // tolerances in the timing checks leave room for this.
        manager->collectAction = [this] { collectAt = now; };
        manager->setCompleteAction([this] {
            ++completed;
            completeAt = now;
        });
    }
    // The recorder is a member registered by address, so it has to be detached before the fixture
    // object goes away.
    void TearDown() override {
        CashFlight::Detach(&coins);
        LevelFlowFixture::TearDown();
    }
    /// One frame of 1/30 s, counting the time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            now += 1.0f / 30.0f;
        }
    }
    // The condition is tested before each step, so one that already holds costs no frame. The
    // default limit of 600 frames is 20 s of counted time. The fatal assertion returns from this
    // helper only: the test is marked failed, but its body runs on.
    void StepTill(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        ASSERT_TRUE(done());
    }
    // Looks through the whole play history and not at the current clip, so it still holds once
    // another clip has followed "Open".
    bool Opened() const {
        if (!manager->container) return false;
        const auto& played = manager->container->anim->anim->PlayHistory();
        return std::find(played.begin(), played.end(), "Open") != played.end();
    }
    // Arrival is read from the container's scale: the tests that wait on it start at 0.3 or 0.46
    // and the container grows to 1. The limit of 0.999 leaves room for float rounding.
    bool Landed() const {
        return manager->container && manager->container->transform()->localScale().x >= 0.999f;
    }
    // Reads the position from the layout's own slot node, so the expected values follow the layout
    // and are not repeated in the tests. The set and slot must exist, as neither index is checked.
    Engine::Vector2 Slot(LayoutGroupType group, int set, int slot) const {
        Engine::Vector3 p = manager->posGroupArray[static_cast<size_t>(group)]
                                ->posGroupList[static_cast<size_t>(set)]
                                ->GetChild(slot)
                                ->position();
        return {p.x, p.y};
    }
    static std::vector<RewardData> Hints(int n) { return std::vector<RewardData>(static_cast<size_t>(n), {RewardType::Hint, 1}); }

    FlightRecorder coins;
    // Made in SetUp and not deleted by the fixture.
    RewardLayoutManager* manager = nullptr;
    Engine::Transform* root = nullptr;
    // Only Step moves this on. A test that called Frame() directly would let it fall behind the
    // frames really run.
    float now = 0;
    // -1 stands for "not yet". Since `now` starts at 0, a test can wait for collectAt >= 0 and
    // even a collect in the first frame would count.
    float collectAt = -1;
    float completeAt = -1;
    int completed = 0;
};

TEST_F(RewardLayoutTest, RewardsStandOnTheSlotSetOfTheirCountAndTheLastSetTakesTheRest) {
    struct Case {
        LayoutGroupType group;
        int rewards;
        int set;
        std::vector<int> slots;
    };
    // The set index is the reward count less one, up to the last set: 3 rewards take set 2. For 10
    // rewards the last Curve set, 7, is used; its slots 0 to 7 take the first eight, and the ninth
    // and tenth share slot 7 with the eighth.
    const std::vector<Case> cases = {
        {LayoutGroupType::Curve, 3, 2, {0, 1, 2}},
        {LayoutGroupType::Curve, 1, 0, {0}},
        {LayoutGroupType::Curve, 10, 7, {0, 1, 2, 3, 4, 5, 6, 7, 7, 7}},
        {static_cast<LayoutGroupType>(9), 2, 1, {0, 1}}, // past the groups: the last (Middle)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        manager->boxRewardCollect(root, {-300, -600}, 0.3f, ChestType::Chapter, Hints(c.rewards), c.group);
        StepTill([&] { return manager->isRewardLayout; });
        // The expectation is clamped the same way: the value 9 lies above Middle, so its rewards
        // are compared with Middle's slots.
        LayoutGroupType used = std::min(c.group, LayoutGroupType::Middle);
        ASSERT_EQ(manager->items.size(), c.slots.size());
        for (size_t i = 0; i < c.slots.size(); ++i) {
            Engine::Vector3 at = manager->items[i]->transform()->position();
            Engine::Vector2 want = Slot(used, c.set, c.slots[i]);
            EXPECT_NEAR(at.x, want.x, 0.01f) << i;
            EXPECT_NEAR(at.y, want.y, 0.01f) << i;
        }
        StepTill([&] { return completed > 0; });
        // Without the reset, the next round's wait for completion would end at once on this
        // round's count.
        completed = 0;
        manager->setCompleteAction([this] { ++completed; });
    }
}

TEST_F(RewardLayoutTest, TheRewardsStandOnTheScreenAtTheScaleOfTheScreens) {
    // The reference is kept because Current() is shared state: the loop writes the screen size
    // through it, and the old values are put back at the end so that later tests see them.
    auto& info = Engine::SystemInfo::Current();
    const int widthWas = info.screenWidth, heightWas = info.screenHeight;
    struct Case {
        int width, height;
    };
    // The second screen is half the first in both directions, so each distance and icon width must
    // halve as well: `scale` is 1, then 0.5.
    for (const Case c : {Case{1080, 1920}, Case{540, 960}}) {
        SCOPED_TRACE(c.width);
        info.screenWidth = c.width;
        info.screenHeight = c.height;
        Step();
        const float scale = static_cast<float>(c.width) / 1080;
        // Where an item's icon stands on the screen and how wide it is drawn.
        auto icon = [&](size_t i) { return TestSupport::Box(manager->items[i]->item->transform()); };

        // The grid in the middle of the screen, four slots of 170 in a row 220 apart.
        manager->rewardGridCollect(Hints(4), LayoutGroupType::Grid);
        StepTill([&] { return manager->isRewardLayout; });
        ASSERT_EQ(manager->items.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const Engine::Rect at = icon(i);
            // The factor i - 1.5 centres four slots on the screen. At width 1080 the first icon
            // stands at 540 - 330 = 210; at width 540 it stands at 270 - 165 = 105.
            EXPECT_NEAR(at.x + at.width / 2, c.width / 2.0f + (static_cast<float>(i) - 1.5f) * 220 * scale, 1) << i;
            EXPECT_NEAR(at.y + at.height / 2, c.height / 2.0f, 1) << i;
            EXPECT_NEAR(at.width, 170 * scale, 1) << i;
        }
        StepTill([&] { return completed > 0; });

        // A container's rewards around the container, 190 apart.
        completed = 0;
        manager->setCompleteAction([this] { ++completed; });
        root->setPosition({c.width * 0.25f, c.height * 0.75f, 0});
        manager->boxRewardCollect(root, {0, 0}, 1, ChestType::Chapter, Hints(2), LayoutGroupType::Middle);
        StepTill([&] { return manager->isRewardLayout; });
        ASSERT_EQ(manager->items.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const Engine::Rect at = icon(i);
            // Two rewards stand half a step to each side of the container. At width 1080 the
            // container is at x = 270, which puts them at 175 and 365.
            EXPECT_NEAR(at.x + at.width / 2, c.width * 0.25f + (static_cast<float>(i) - 0.5f) * 190 * scale, 1) << i;
            EXPECT_NEAR(at.y + at.height / 2, c.height * 0.75f, 1) << i;
        }
        StepTill([&] { return completed > 0; });
        completed = 0;
        manager->setCompleteAction([this] { ++completed; });
    }
    info.screenWidth = widthWas;
    info.screenHeight = heightWas;
}

TEST_F(RewardLayoutTest, TapsOnTheChestAndOnTheRewardsReachTheTapArea) {
    // The panel covers the full 1080 x 1920 area. The test taps the chest and the reward by their
    // own screen points, yet expects the panel to be the object pressed, so neither may catch the
    // tap itself.
    Engine::Button* panel = ScreenTemplate::AddButton(canvasRoot()->gameObject(), "TapPanel", {0, 0}, {1080, 1920});
    Engine::Transform* anchor = ScreenTemplate::AddObject(canvasRoot()->gameObject(), "CPos0", {0, 100}, {400, 400})->transform();
    manager->prepareAnim(panel, nullptr);
    manager->boxRewardCollect(anchor, {540, 300}, 0.46f, ChestType::BankBox, {{RewardType::Hint, 1}}, LayoutGroupType::Curve);
    StepTill([&] { return Landed(); });
    Step(3);
    // Still shut three frames after landing, so the opening further down comes from the tap and
    // not from the landing.
    ASSERT_FALSE(Opened());
    auto* picture = manager->container->GetComponent<Engine::Image>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->sprite()) << "the chest is drawn with its picture";
    // The chest stands over the tap area: tapping it opens it.
    EXPECT_EQ(TestSupport::TapAt(TestSupport::ScreenPointOf(manager->container->gameObject())).pressed, panel->gameObject());
    // With a panel present the waits do not end by themselves, so reaching the layout shows that
    // the tap was taken.
    StepTill([&] { return manager->isRewardLayout; });
    EXPECT_TRUE(Opened());
    // The laid-out reward stands over it too: tapping it claims.
    Step(3);
    ASSERT_EQ(manager->items.size(), 1u);
    EXPECT_EQ(TestSupport::TapAt(TestSupport::ScreenPointOf(manager->items[0]->item->icon->gameObject())).pressed,
              panel->gameObject());
    StepTill([&] { return collectAt >= 0; });
    StepTill([&] { return completed > 0; });
}

TEST_F(RewardLayoutTest, WithoutATapPanelEachWaitEndsTwoSecondsAfterItStarts) {
    // prepareAnim is not called, so there is no panel to tap. Both waits are timed: landing to
    // opening, and layout to collect.
    manager->boxRewardCollect(root, {-300, -600}, 0.3f, ChestType::Star, Hints(2), LayoutGroupType::Curve);
    StepTill([&] { return Landed(); });
    float landedAt = now;
    StepTill([&] { return Opened(); });
    EXPECT_NEAR(now - landedAt, 2.0f, 0.1f);
    StepTill([&] { return manager->isRewardLayout; });
    float laidAt = now;
    StepTill([&] { return collectAt >= 0; });
    EXPECT_NEAR(collectAt - laidAt, 2.0f, 0.1f);
}

TEST_F(RewardLayoutTest, ADimPanelTapDuringTheArrivalOpensTheContainerAsSoonAsItLands) {
    auto* dim = UIBlackBlockPanel::Create(canvasRoot());
    auto* panel = ScreenTemplate::AddButton(canvasRoot()->gameObject(), "Tap", {0, 0}, {1080, 1920});
    auto* text = ScreenTemplate::AddText(canvasRoot()->gameObject(), "TapText", "", {0, 0}, {400, 80});
    manager->prepareAnim(panel, text);
    // The panel cannot take the early tap while the container is on its way; that tap comes in
    // through the dim panel's blockAction instead.
    EXPECT_FALSE(panel->interactable());
    manager->boxRewardCollect(root, {-300, -600}, 0.3f, ChestType::Chapter, Hints(1), LayoutGroupType::Curve);
    Step(3);
    ASSERT_FALSE(Landed());
    dim->blockAction();
    StepTill([&] { return Landed(); });
    Step(3);
    EXPECT_TRUE(Opened()) << "the early tap carried over";

    // Without a tap it waits on the claim prompt.
    StepTill([&] { return manager->isRewardLayout; });
    // One second here and five more below make six, three times the two seconds after which a run
    // without a panel would have collected.
    Step(30);
    EXPECT_EQ(text->text(), manager->tapToClaimString);
    Step(150);
    EXPECT_LT(collectAt, 0) << "a panel is there, so nothing advances by itself";
    TestSupport::Click(panel->gameObject());
    StepTill([&] { return completed == 1; });
    EXPECT_FALSE(dim->blockAction) << "the dim tap is cleared at the end";
}

TEST_F(RewardLayoutTest, CoinsFlyEightCoinsBoostersVanishAndTheCompletionRunsOnceHalfASecondLater) {
    manager->rewardGridCollect({{RewardType::Cash, 120}, {RewardType::Hint, 2}}, LayoutGroupType::Grid);
    // Spawn counts are kept per template, so the item template is the key for asking how many
    // reward items are still out.
    RewardLayoutItem* tmpl = manager->itemTemplate.get();
    StepTill([&] { return manager->isRewardLayout; });
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(tmpl), 2);
    ASSERT_TRUE(manager->items[1]->item);
    EXPECT_EQ(manager->items[1]->item->countText->text(), "+2") << "the pass icon keeps the plus";
    StepTill([&] { return collectAt >= 0; });
    // One flight only, of amount 120 shown with 8 coins. The Hint reward adds none.
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{120, 8}}));
    Step(2);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(tmpl), 0) << "both items back in their pool";
    StepTill([&] { return completed > 0; });
    EXPECT_NEAR(completeAt - collectAt, 0.5f, 0.1f);
    // Four more seconds, so that a second completion would have time to show.
    Step(120);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardLayoutTest, WithoutTheHomeTargetsTheCollectFliesAndRemovesNothing) {
    // With this target cleared the run still completes, but the cash starts no flight and its item
    // stays spawned, hence the count of 1 at the end.
    manager->levelNode = nullptr;
    manager->rewardGridCollect({{RewardType::Cash, 120}}, LayoutGroupType::Grid);
    StepTill([&] { return completed > 0; });
    EXPECT_TRUE(coins.flights.empty());
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(manager->itemTemplate.get()), 1);
}

TEST_F(RewardLayoutTest, TheContainerKindPicksItsTemplate) {
    struct Case {
        ChestType type;
        RewardContainer* want;
    };
    // Kinds may share a template: Chest1 and PKRankBox1 both lead to chestList[1].
    const std::vector<Case> cases = {
        {ChestType::BankBox, manager->specialList[0].get()}, {ChestType::Chest1, manager->chestList[1].get()},
        {ChestType::Chest0, manager->chestList[0].get()},    {ChestType::Chapter, manager->boxList[1].get()},
        {ChestType::Box2, manager->boxList[5].get()},        {ChestType::PKRankBox1, manager->chestList[1].get()},
    };
    for (const Case& c : cases) EXPECT_EQ(manager->ContainerTemplate(c.type), c.want) << static_cast<int>(c.type);

    manager->boxRewardCollect(root, {0, -600}, 0.3f, ChestType::BankBox, Hints(1), LayoutGroupType::Curve);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(manager->specialList[0].get()), 1);
    EXPECT_FALSE(manager->container->isBox());
    StepTill([&] { return collectAt >= 0; });
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(manager->specialList[0].get()), 0) << "back to its pool at collect";
}

TEST_F(RewardLayoutTest, TheWeeklyDoubleNeverPlaysTheAppearParticle) {
    manager->rewardGridCollect({{RewardType::DoubleWeekly, 1}, {RewardType::Hint, 1}}, LayoutGroupType::Grid);
    // Particles are counted by their template too. No frame is stepped in this test, so the counts
    // come from the two direct calls.
    ParticlePlayer* particle = manager->itemTemplate->appearParticle.get();
    manager->items[0]->playAppearParticle({0, 0, 0});
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(particle), 0);
    manager->items[1]->playAppearParticle({0, 0, 0});
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(particle), 1);
}

TEST_F(RewardLayoutTest, AnEmptyListStillArrivesOpensPromptsAndWaitsForTheClaim) {
    auto* text = ScreenTemplate::AddText(canvasRoot()->gameObject(), "TapText", "", {0, 0}, {400, 80});
    // The text is set directly, without prepareAnim, so the prompts can be read while the run
    // still has no panel and its waits end by themselves.
    manager->tapText = text;
    manager->boxRewardCollect(root, {-300, -600}, 0.3f, ChestType::Chapter, {}, LayoutGroupType::Curve);
    StepTill([&] { return Landed(); });
    Step(3);
    EXPECT_EQ(text->text(), manager->tapToOpenString);
    StepTill([&] { return Opened(); });
    StepTill([&] { return manager->isRewardLayout; });
    // Ten frames are a third of a second, well inside the two-second wait, so the claim prompt is
    // up and nothing has been collected yet.
    Step(10);
    EXPECT_EQ(text->text(), manager->tapToClaimString);
    EXPECT_LT(collectAt, 0);
    StepTill([&] { return completed == 1; });
}

TEST_F(RewardLayoutTest, TheGridScreenStartsEachOpeningWithFreshTapListeners) {
    UIBlackBlockPanel::Create(canvasRoot());
    // The screen is opened three times because a listener left over from one opening would only
    // show in the next, as a third listener on the panel.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        completed = 0;
        collectAt = -1;
        auto* ui = dynamic_cast<RewardGridCollectUI*>(UIHelp::Open(UIName::GoldenPassRewardGridCollectUI));
        ASSERT_NE(ui, nullptr);
        int closed = 0;
        // The lambda holds a reference to this round's `closed`. The round therefore ends by
        // waiting until the screen is gone.
        ui->closeAction = [&] { ++closed; };
        manager->setCompleteAction([this] { ++completed; });
        ui->prepareCollect();
        EXPECT_EQ(ui->tapPanel->onClick.listenerCount(), 2u) << "the idle one and the latch";
        ui->startContainerCollect({{RewardType::Cash, 50}, {RewardType::Hint, 1}});
        StepTill([&] { return manager->isRewardLayout; });
        // Three seconds, longer than the two-second self-advance, so the panel is what holds the
        // collect back.
        Step(90);
        EXPECT_EQ(closed, 0) << "no tap, no collect";
        TestSupport::Click(ui->tapPanel->gameObject());
        StepTill([&] { return completed == 1; });
        EXPECT_EQ(closed, 1);
        StepTill([&] { return screens().GetUIByName(UIName::GoldenPassRewardGridCollectUI) == nullptr; });
    }
    // The recorder is not emptied between rounds: one cash flight for each of the three openings.
    EXPECT_EQ(coins.flights.size(), 3u);
}

} // namespace
