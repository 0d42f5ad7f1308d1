// The rank chest screen: the chest's skin by rank, one cell per reward, the timed reveal and the
// chest's open event, and collecting once (coins flown, the rest queued, nothing granted again).
#include <algorithm>
#include <utility>
#include <vector>

#include "board/HintLogic.h"
#include "core/util/AudioMng.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "home/RewardBoxLogic.h"
#include "home/RewardIconItem.h"
#include "league/PKOpenBoxUI.h"
#include "league/VersusScreenFixture.h"
#include "ui/ICashFlight.h"

namespace {

using namespace VersusScreens;

/// Records each coin flight; while `hold` is set a flight lasts until `Land`.
class HeldFlight : public ICashFlight {
public:
    // The flight is recorded before the hold check, so a test sees it while the coins are still in
    // the air. The pair is the cash amount and the number of coins.
    Engine::Task<void> StartFlight(FlyCashOpenEventParams request) override {
        flights.push_back({request.CashNum, request.FlyCount});
        if (!hold) co_return;
        co_await landing.task();
    }
    // Nothing renews `landing` afterwards, so one recorder can hold back flights up to a single
    // landing. GoogleTest builds a new fixture for each test, which gives each one a fresh source.
    void Land() { landing.TrySetResult(); }
    bool hold = false;
    std::vector<std::pair<int, int>> flights;
    Engine::TaskCompletionSource<void> landing;
};

class PKOpenBoxUITest : public VersusScreenFixture {
protected:
    void SetUp() override {
        VersusScreenFixture::SetUp();
        PKOpenBoxUI::RegisterTemplate();
        // Templates and the placeholder are registered before a test opens its first screen.
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        // The reveal test looks up "box_open" among the sounds played, so sound is switched on
        // here.
        AudioMng::Instance().isMuteSound = false;
    }
    void TearDown() override {
        // `coins` dies with the fixture, so its pointer is withdrawn before that.
        CashFlight::Detach(&coins);
        // HintLogic is a singleton that outlives the test. Items left in its queue would turn up
        // in the next test's `Queued()`.
        while (HintLogic::Instance().popFromGetItemList()) {
        }
        VersusScreenFixture::TearDown();
    }
    // The callback counts into `actions` through `this`. A failed cast is reported here but still
    // returns null, so callers assert on the result before using it.
    PKOpenBoxUI* OpenBox(RewardBoxData box) {
        PKOpenBoxUIOpenParams params(std::move(box), [this] { ++actions; });
        auto* ui = dynamic_cast<PKOpenBoxUI*>(UIHelp::Open(params));
        EXPECT_TRUE(ui);
        return ui;
    }
    static bool IsOpen() { return Screens()->GetUIByName(UIName::PKOpenBoxUI) != nullptr; }
    // Closing takes some frames, so this steps until the screen is gone, 120 steps at most. A
    // following `OpenBox` then starts from a closed screen.
    void CloseBox() {
        UIHelp::Close(UIName::PKOpenBoxUI);
        StepUntil([] { return !IsOpen(); }, 120);
    }
    // Reading empties the queue: a second call returns only what was queued since the first.
    static std::vector<std::pair<RewardType, int>> Queued() {
        std::vector<std::pair<RewardType, int>> out;
        while (auto item = HintLogic::Instance().popFromGetItemList()) out.emplace_back(item->type, item->count);
        return out;
    }

    HeldFlight coins;
    int actions = 0;
};

TEST_F(PKOpenBoxUITest, TheChestWearsTheSkinOfItsRank) {
    const std::pair<ChestType, const char*> cases[] = {{ChestType::PKRankBox1, "red"},
                                                       {ChestType::PKRankBox2, "zi"},
                                                       {ChestType::PKRankBox3, "lan"},
                                                       {ChestType::PKRankBox4, "green"}};
    for (auto [type, skin] : cases) {
        PKOpenBoxUI* ui = OpenBox({type, {{RewardType::Cash, 10}}});
        ASSERT_TRUE(ui && ui->boxSpine && ui->boxSpine->skeleton()) << "the chest skeleton was not loaded";
        EXPECT_EQ(ui->boxSpine->skeleton()->skinName(), skin);
        CloseBox();
    }
    // The loop ended on PKRankBox4, so green is the skin last shown. Reordering the cases changes
    // what this check expects.
    PKOpenBoxUI* ui = OpenBox({ChestType::Common, {{RewardType::Cash, 10}}});
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->boxSpine->skeleton()->skinName(), "green") << "another type keeps the skin shown";
}

TEST_F(PKOpenBoxUITest, CoinsAndAnUnlimitedHintRevealFlyAndQueueOnce) {
    // Read before the opening, so the last check covers both the opening and the collect.
    const int cash = Player().Cash;
    PKOpenBoxUI* ui = OpenBox({ChestType::PKRankBox2, {{RewardType::Cash, 50}, {RewardType::UnlimitedHint, 30}}});
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->itemList.size(), 2u);
    EXPECT_EQ(ui->itemList[0]->type, RewardType::Cash);
    const RewardIconItem& hint = *ui->itemList[1];
    EXPECT_EQ(hint.type, RewardType::UnlimitedHint);
    EXPECT_EQ(hint.count, 30);
    EXPECT_EQ(hint.countText->text(), "30m");
    // An unlimited hint shares the picture of the plain hint; only the "m" after the count tells
    // them apart.
    auto plainHint = RewardBoxLogic::getIconSprite(RewardType::Hint);
    ASSERT_TRUE(plainHint && hint.icon->sprite());
    EXPECT_EQ(hint.icon->sprite()->name(), plainHint->name());
    EXPECT_TRUE(ui->CollectNoRVBtn->gameObject()->activeSelf());
    EXPECT_FALSE(ui->CollectRVBtn->gameObject()->activeSelf()) << "no video double";
    EXPECT_FALSE(ui->CollectBtn->gameObject()->activeSelf());

    // The lid bursts at the animation's event, the cells come at 1.5 s and the glow 0.3 s later.
    auto& audio = AudioMng::Instance();
    EXPECT_FALSE(ui->itemParticalNode->activeSelf());
    // The three steps stop at 1.0, 1.55 and 1.85 s. Each lies between two events of the reveal, so
    // the checks catch a step that comes early as well as one that comes late.
    Seconds(1.0f);
    EXPECT_TRUE(ui->itemParticalNode->activeSelf());
    EXPECT_TRUE(audio.soundName2NextPlayTime.count("box_open"));
    EXPECT_FALSE(ui->itemRoot->activeSelf());
    Seconds(0.55f);
    EXPECT_TRUE(ui->itemRoot->activeSelf());
    {
        // Laid out, the cells stand centred in their row, not from its corner.
        auto* row = static_cast<Engine::RectTransform*>(ui->itemRoot->transform());
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        // The bounds start inverted, so the first corner replaces all four.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& cell : ui->itemList)
            for (const Engine::Vector3& c : static_cast<Engine::RectTransform*>(cell->transform())->GetWorldCorners()) {
                // World corners are brought into the row's own space, the one `rect()` is given
                // in.
                const Engine::Vector3 p = row->InverseTransformPoint(c);
                left = std::min(left, p.x), right = std::max(right, p.x);
                bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            }
        EXPECT_NEAR((left + right) / 2, row->rect().center().x, 1.0f);
        EXPECT_NEAR((bottom + top) / 2, row->rect().center().y, 1.0f);
    }
    EXPECT_FALSE(ui->openParticalNode->activeSelf());
    Seconds(0.3f);
    EXPECT_TRUE(ui->openParticalNode->activeSelf());

    StepUntil([ui] { return ui->CanClick(); }, 120);
    // Set before the press, so the first flight is still open when the second press comes.
    coins.hold = true;
    Press(ui->CollectNoRVBtn);
    Frames(2);
    Press(ui->CollectNoRVBtn);
    // One entry, 50 cash in 8 coins, shows that the second press started no other flight.
    EXPECT_EQ(coins.flights, (std::vector<std::pair<int, int>>{{50, 8}})) << "a second tap while the coins fly";
    // This call also drains the queue, so a hint queued too early fails here and is absent from
    // the later check too.
    EXPECT_TRUE(Queued().empty()) << "the hint waits for the coins";
    coins.Land();
    StepUntil([] { return !IsOpen(); }, 120);
    EXPECT_EQ(coins.flights.size(), 1u);
    EXPECT_EQ(Queued(), (std::vector<std::pair<RewardType, int>>{{RewardType::UnlimitedHint, 30}}));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Player().Cash, cash) << "the rewards were granted before the screen opened";
}

TEST_F(PKOpenBoxUITest, AReopeningRebuildsTheCellsAndAnOpeningWithoutAChestShowsNone) {
    // Opened by name, the screen gets no parameters and thus no reward box.
    UIHelp::Open(UIName::PKOpenBoxUI);
    auto* ui = dynamic_cast<PKOpenBoxUI*>(Screens()->GetUIByName(UIName::PKOpenBoxUI));
    ASSERT_TRUE(ui);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "this.rewardBoxData == null!"));
    EXPECT_TRUE(ui->itemList.empty());
    CloseBox();

    ui = OpenBox({ChestType::PKRankBox1, {{RewardType::Cash, 5}, {RewardType::Hint, 1}, {RewardType::Undo, 2}}});
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->itemList.size(), 3u);
    CloseBox();
    // One reward after three: cells built for the longer list must not stay visible.
    ui = OpenBox({ChestType::PKRankBox1, {{RewardType::Freeze, 4}}});
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->itemList.size(), 1u);
    EXPECT_EQ(ui->itemList[0]->type, RewardType::Freeze);
    int shown = 0;
    // Each active cell adds 1 and each hidden one 0, so hidden children may remain under the root.
    for (Engine::Transform* cell : ui->itemRoot->transform()->children()) shown += cell->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1) << "cells past the rewards are hidden";
    EXPECT_FALSE(ui->itemRoot->activeSelf()) << "the reveal starts anew";
}

} // namespace
