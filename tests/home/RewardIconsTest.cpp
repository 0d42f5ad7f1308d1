// The reward icons: sprites by kind, count texts, the infinity mark, and the reward node's choice.
#include <gtest/gtest.h>

#include "data/tables/GameTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/PassRewardIconItem.h"
#include "home/RewardBoxLogic.h"
#include "home/RewardIconItem.h"
#include "home/RewardTypeNodeItem.h"
#include "support/UIHarness.h"

namespace {

using namespace Engine;
using TestSupport::MakeUIObject;

// Builds reward icons, pass icons and reward nodes by hand on a test canvas, then checks sprite
// names, texts and which objects are active. An icon takes its kind first and its count second,
// since the kind decides between a plain number and a duration. A reward node holds a ready-made
// set of pass icons and chests and switches between them. The game tables are loaded before each
// test and reset after it.
class RewardIconsTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto tables = GameTable::ForceInit("Table");
        // Loading finishes over several frames, so they are stepped here until it is done and no
        // test starts with half-loaded tables.
        StepUntil([&] { return tables.IsCompleted(); });
        ASSERT_TRUE(GameTable::IsInit());
    }
    void TearDown() override {
        GameTable::Reset();
        UITest::TearDown();
    }
    Text* AddText(const char* name, Transform* parent) { return MakeUIObject(name, parent)->AddComponent<Text>(); }
    // Without the infinity object the member stays null, which lets a test show that the icon
    // copes with a missing mark.
    RewardIconItem* MakeRewardIcon(bool withInfinity = true) {
        GameObject* go = MakeUIObject("RewardIcon", canvas->transform());
        auto* item = go->AddComponent<RewardIconItem>();
        item->icon = MakeUIObject("Icon", go->transform())->AddComponent<Image>();
        item->countText = AddText("Count", go->transform());
        if (withInfinity) item->infinityIcon = MakeUIObject("Infinity", go->transform());
        return item;
    }
    // Leaving out the duration text makes durations go to the ordinary count text. The kind is set
    // here directly, so updateCount can be called without updateIconByType first.
    PassRewardIconItem* MakePassIcon(InventoryItemType type, bool withDuration, Transform* parent = nullptr) {
        GameObject* go = MakeUIObject("PassIcon", parent ? parent : canvas->transform());
        auto* item = go->AddComponent<PassRewardIconItem>();
        item->type = type;
        item->icon = MakeUIObject("Icon", go->transform())->AddComponent<Image>();
        item->countText = AddText("Count", go->transform());
        if (withDuration) item->countUnlimitedText = AddText("Duration", go->transform());
        return item;
    }
    // An image without a sprite gives an empty name, so comparing names does not dereference null.
    static std::string SpriteName(const Image* image) { return image->sprite() ? image->sprite()->name() : ""; }
};

TEST_F(RewardIconsTest, TheScreensRewardIconDrawsItsInfinityMark) {
    // Uses the icon's own Build, since the hand-made icon of the other tests has an infinity
    // object without an image.
    RewardIconItem* item = RewardIconItem::Build(canvas->gameObject(), "Item");
    ASSERT_NE(item->infinityIcon, nullptr);
    const Image* mark = item->infinityIcon->GetComponent<Image>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(SpriteName(mark), "infinity") << "a blank square beside a timed reward";
}

TEST_F(RewardIconsTest, RewardIconShowsSpriteCountAndInfinityMarkByKind) {
    // Timed kinds take their count in minutes: 30 reads 30m, 90 reads 1.5h and 120 reads 2h.
    // Unlimited lives and double weekly are timed as well but show no infinity mark.
    struct Case {
        RewardType type;
        int count;
        const char* text;
        const char* sprite;
        bool infinity;
    } cases[] = {
        {RewardType::Cash, 100, "x100", "icon_coin320", false},
        {RewardType::Shuffle, 3, "x3", "icon_shuffle", false},
        {RewardType::UnlimitedAddtime, 30, "30m", "icon_addtime_unlimited", true},
        {RewardType::UnlimitedHint, 90, "1.5h", "icon_hint_unlimited", true},
        {RewardType::UnlimitedLife, 30, "30m", "icon_ribbon_unlimitedlife", false},
        {RewardType::DoubleWeekly, 120, "2h", "icon_double_weekly", false},
    };
    // One icon serves all the cases, so the mark switched on for the unlimited hint has to be
    // switched off again for the lives that follow.
    RewardIconItem* item = MakeRewardIcon();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        item->updateIconByType(c.type);
        item->updateCount(c.count);
        EXPECT_EQ(item->countText->text(), c.text);
        EXPECT_EQ(SpriteName(item->icon.get()), c.sprite);
        EXPECT_EQ(item->infinityIcon->activeSelf(), c.infinity);
    }
}

TEST_F(RewardIconsTest, KindsWithoutSpriteClearARewardIconButNotAPassIcon) {
    RewardIconItem* reward = MakeRewardIcon(false);
    reward->updateIconByType(RewardType::Hint);
    ASSERT_NE(reward->icon->sprite(), nullptr);
    reward->updateIconByType(RewardType::END);
    EXPECT_EQ(reward->icon->sprite(), nullptr);
    // A sprite is put back first, so that the next null comes from the negative kind and not from
    // END before it.
    reward->updateIconByType(RewardType::Hint);
    reward->updateIconByType(static_cast<RewardType>(-1));
    EXPECT_EQ(reward->icon->sprite(), nullptr);
    reward->updateCount(7);  // no infinity mark to touch
    EXPECT_EQ(reward->countText->text(), "x7");

    PassRewardIconItem* pass = MakePassIcon(InventoryItemType::Hint, false);
    pass->updateIconByType(InventoryItemType::Hint);
    ASSERT_EQ(SpriteName(pass->icon.get()), "icon_hint");
    // Unlike the reward icon, a pass icon keeps its last sprite when the kind has none.
    for (auto none : {InventoryItemType::None, InventoryItemType::PassPrivilege, static_cast<InventoryItemType>(7)}) {
        pass->updateIconByType(none);
        EXPECT_EQ(SpriteName(pass->icon.get()), "icon_hint") << static_cast<int>(none);
    }
}

TEST_F(RewardIconsTest, SpritesByDesignTableCode) {
    struct Case {
        InventoryItemType type;
        const char* sprite;
    } cases[] = {
        {InventoryItemType::Cash, "reward_coins"},
        {InventoryItemType::UnlimitedLife, "icon_ribbon_unlimitedlife"},
        {InventoryItemType::Undo, "icon_undo"},
        {InventoryItemType::UnlimitedStorm, "icon_storm_unlimited"},
        {InventoryItemType::None, ""},
    };
    for (const Case& c : cases) {
        // A kind without a sprite gives null, which the table writes as an empty name.
        auto sprite = RewardBoxLogic::getIconSprite(c.type);
        EXPECT_EQ(sprite ? sprite->name() : "", c.sprite) << static_cast<int>(c.type);
    }
}

TEST_F(RewardIconsTest, PassIconWritesDurationsToTheDurationTextWhenThereIsOne) {
    // The last column says which of the two texts receives the count. Hints and coins get a plus
    // sign and go to the ordinary text even when a duration text exists.
    struct Case {
        InventoryItemType type;
        int count;
        bool withDuration;
        const char* text;
        bool inDuration;
    } cases[] = {
        {InventoryItemType::UnlimitedStorm, 120, true, "2h", true},
        {InventoryItemType::UnlimitedStorm, 120, false, "2h", false},
        {InventoryItemType::UnlimitedLife, 45, true, "45m", true},
        {InventoryItemType::DoubleWeekly, 90, true, "1.5h", true},
        {InventoryItemType::Hint, 5, true, "+5", false},
        {InventoryItemType::Cash, 250, true, "+250", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PassRewardIconItem* item = MakePassIcon(c.type, c.withDuration);
        item->updateCount(c.count);
        Text* written = c.inDuration ? item->countUnlimitedText.get() : item->countText.get();
        EXPECT_EQ(written->text(), c.text);
        EXPECT_TRUE(written->gameObject()->activeSelf());
        if (c.withDuration) {
            // The unused text has to be hidden, or the icon would show two counts at once.
            Text* other = c.inDuration ? item->countText.get() : item->countUnlimitedText.get();
            EXPECT_FALSE(other->gameObject()->activeSelf());
        }
        item->hideCount();
        EXPECT_FALSE(written->gameObject()->activeSelf());
    }
}

TEST_F(RewardIconsTest, PassIconUpdateIconKeepsAspectForDoubleWeeklyOnly) {
    PassRewardIconItem* item = MakePassIcon(InventoryItemType::DoubleWeekly, true);
    item->UpdateIcon(InventoryItemType::DoubleWeekly, 60, false, false);
    EXPECT_TRUE(item->icon->preserveAspect());
    EXPECT_EQ(SpriteName(item->icon.get()), "icon_double_weekly");
    EXPECT_EQ(item->countUnlimitedText->text(), "1h");
    // Runs after double weekly on the same icon, so it proves that the aspect setting is turned
    // off again and not just left at its default.
    item->UpdateIcon(InventoryItemType::Freeze, 2, false, false);
    EXPECT_FALSE(item->icon->preserveAspect());
    EXPECT_EQ(SpriteName(item->icon.get()), "icon_freeze");
    EXPECT_EQ(item->countText->text(), "+2");
}

// Adds a node whose icons already have their kinds and sprites. The tests pick icons by position,
// so the order of the list matters: 0 coins, 1 hint, 2 undo, 3 unlimited hint, 4 double weekly.
class RewardNodeTest : public RewardIconsTest {
protected:
    void SetUp() override {
        RewardIconsTest::SetUp();
        GameObject* go = MakeUIObject("Node", canvas->transform());
        node = go->AddComponent<RewardTypeNodeItem>();
        node->rewardNode = MakeUIObject("Rewards", go->transform())->transform();
        node->chestNode = MakeUIObject("Chests", go->transform())->transform();
        for (auto t : {InventoryItemType::Cash, InventoryItemType::Hint, InventoryItemType::Undo,
                       InventoryItemType::UnlimitedHint, InventoryItemType::DoubleWeekly}) {
            PassRewardIconItem* icon = MakePassIcon(t, true, node->rewardNode.get());
            icon->updateIconByType(t);
            node->rewards.push_back(icon);
        }
        for (auto c : {ChestType::Chest0, ChestType::Chest1, ChestType::BankBox}) {
            auto* chest = MakeUIObject("Chest", node->chestNode.get())->AddComponent<ChestIconItem>();
            chest->type = c;
            node->chests.push_back(chest);
        }
    }
    std::vector<InventoryItemType> ShownRewards() const {
        std::vector<InventoryItemType> shown;
        // Reads each icon's own active flag, so icons can be listed here even while their parent
        // row is hidden.
        for (auto* r : node->rewards)
            if (r->gameObject()->activeSelf()) shown.push_back(r->type);
        return shown;
    }
    RewardTypeNodeItem* node = nullptr;
};

TEST_F(RewardNodeTest, UpdateRewardShowsOnlyTheKindWithAPlusCount) {
    // Starts from a shown chest, so that the update has to hide the chest row as well as show the
    // rewards.
    node->updateChestByType(ChestType::Chest1);
    node->updateReward(InventoryItemType::Hint, 5, false);
    EXPECT_TRUE(node->rewardNode->gameObject()->activeSelf());
    EXPECT_FALSE(node->chestNode->gameObject()->activeSelf());
    ASSERT_EQ(ShownRewards(), std::vector<InventoryItemType>{InventoryItemType::Hint});
    EXPECT_EQ(node->rewards[1]->countText->text(), "+5");
    EXPECT_EQ(node->shownType(), InventoryItemType::Hint);

    // With true as the last argument the icon appears without a count, and both of its texts are
    // hidden.
    node->updateReward(InventoryItemType::UnlimitedHint, 60, true);
    ASSERT_EQ(ShownRewards(), std::vector<InventoryItemType>{InventoryItemType::UnlimitedHint});
    EXPECT_FALSE(node->rewards[3]->countText->gameObject()->activeSelf());
    EXPECT_FALSE(node->rewards[3]->countUnlimitedText->gameObject()->activeSelf());
}

TEST_F(RewardNodeTest, DoubleWeeklyKeepsEveryIconsAspect) {
    node->updateReward(InventoryItemType::DoubleWeekly, 120, false);
    // The aspect setting reaches the hidden icons as well, while their sprites stay as they were.
    for (auto* r : node->rewards) EXPECT_TRUE(r->icon->preserveAspect()) << static_cast<int>(r->type);
    EXPECT_EQ(ShownRewards(), std::vector<InventoryItemType>{InventoryItemType::DoubleWeekly});
    EXPECT_EQ(node->rewards[4]->countUnlimitedText->text(), "2h");
    EXPECT_EQ(SpriteName(node->rewards[0]->icon.get()), "reward_coins");
}

TEST_F(RewardNodeTest, UpdateChestByTypeShowsOnlyThatChest) {
    node->updateReward(InventoryItemType::Hint, 5, false);
    node->updateChestByType(ChestType::Chest1);
    // Choosing a chest also clears the reward kind set just before, so the node does not hold both
    // choices.
    EXPECT_EQ(node->rType, InventoryItemType::None);
    EXPECT_EQ(node->cType, ChestType::Chest1);
    EXPECT_TRUE(node->chestNode->gameObject()->activeSelf());
    EXPECT_FALSE(node->rewardNode->gameObject()->activeSelf());
    for (auto* c : node->chests)
        EXPECT_EQ(c->gameObject()->activeSelf(), c->type == ChestType::Chest1) << static_cast<int>(c->type);
}

TEST_F(RewardNodeTest, ACloneKeepsItsOwnIcons) {
    // The copy's lists have to point at its own children. If they still pointed at the original's
    // icons, updating the copy would change the original.
    GameObject* copy = Instantiate(node->gameObject(), canvas->transform());
    auto* clone = copy->GetComponent<RewardTypeNodeItem>();
    ASSERT_EQ(clone->rewards.size(), node->rewards.size());
    clone->updateReward(InventoryItemType::Undo, 2, false);
    EXPECT_EQ(clone->rewards[2]->countText->text(), "+2");
    EXPECT_NE(clone->rewards[2], node->rewards[2]);
    // The original has had no update, so its hint icon is still active. Choosing undo through
    // shared icons would have hidden it.
    EXPECT_TRUE(node->rewards[1]->gameObject()->activeSelf());  // the original is untouched
}

} // namespace
