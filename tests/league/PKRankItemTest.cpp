// The versus leaderboard row: chest pictures and medals by kind and rank, the collect lights and the
// lose animation of the own row.
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "data/tables/GameTable.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "data/screens/Avatar.h"
#include "league/PKRankItem.h"
#include "support/UIHarness.h"

namespace {

class PKRankItemTest : public TestSupport::UITest {
protected:
    // The table load finishes before the row is built, because the row's reward icons depend on
    // it.
    void SetUp() override {
        UITest::SetUp();
        // The reward icons read the item table.
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
        row = PKRankItem::Build(canvas->gameObject(), "Row", 1000, 150);
        // Every slot gets a sprite object of its own, so comparing pointers tells which index the
        // row picked.
        for (size_t i = 0; i < row->chestSprites.size(); ++i)
            row->chestSprites[i] = std::make_shared<Engine::Sprite>("chest" + std::to_string(i), Engine::Rect{0, 0, 64, 64});
        for (size_t i = 0; i < row->rankSprites.size(); ++i)
            row->rankSprites[i] = std::make_shared<Engine::Sprite>("medal" + std::to_string(i), Engine::Rect{0, 0, 64, 64});
        // The lights start from this object, above and to the left of the row. Its name matters:
        // `Flying` finds the copies by the prefix "From".
        from = TestSupport::MakeUIObject("From", canvasRoot());
        from->AddComponent<Engine::Image>();
        static_cast<Engine::RectTransform*>(from->transform())->setSizeDelta({40, 40});
        from->transform()->setLocalPosition({-300, 700, 0});
    }
    // The rank fills both the server's rank and the shown one. Cash comes first in the rewards,
    // and the tap test relies on that order.
    static PKRankItemData Row(int rank, int box, int score = 10) {
        PKRankItemData d;
        d.RankInfo.playerId = "p" + std::to_string(rank);
        d.RankInfo.rank = rank;
        d.RankInfo.score = score;
        d.PlayerRank = rank;
        d.PlayerName = "Pat";
        d.boxIndex = box;
        d.rewardList = {{RewardType::Cash, 40}, {RewardType::Hint, 1}};
        return d;
    }
    void TearDown() override {
        // The tables are global, so they are dropped here for the next test to load anew.
        GameTable::Reset();
        UITest::TearDown();
    }
    /// Light copies still flying (under the row background).
    int Flying() const {
        int n = 0;
        // `rfind` with position 0 matches only at the start of the name. Inactive copies do not
        // count as flying.
        for (Engine::Transform* t : row->itemBg->transform()->children())
            if (t->gameObject()->name().rfind("From", 0) == 0 && t->gameObject()->activeSelf()) ++n;
        return n;
    }
    PKRankItem* row = nullptr;
    Engine::GameObject* from = nullptr;
};

TEST_F(PKRankItemTest, ChestKindsShowTheirPictureOthersTheRewardIcons) {
    struct Case {
        int box;
        int sprite; // -1: the reward icons
    };
    // Boxes 112 to 115 map to sprites 0 to 3, so 113 shows sprite 1. Their neighbours 111 and 116,
    // zero and a negative value fall back to the icons. One row serves all cases, so each filling
    // must also undo the one before.
    for (const Case& c : {Case{112, 0}, Case{113, 1}, Case{114, 2}, Case{115, 3}, Case{0, -1}, Case{111, -1},
                          Case{116, -1}, Case{5, -1}, Case{-3, -1}}) {
        row->Init(Row(4, c.box));
        const bool chest = c.sprite >= 0;
        EXPECT_EQ(row->chestImg->gameObject()->activeSelf(), chest) << c.box;
        EXPECT_EQ(row->rewardRoot->activeSelf(), !chest) << c.box;
        if (chest) {
            EXPECT_EQ(row->chestImg->sprite(), row->chestSprites[static_cast<size_t>(c.sprite)]) << c.box;
        }
    }
}

TEST_F(PKRankItemTest, ATapOnTheChestPassesItsAnchorAndTheRewards) {
    std::vector<std::pair<Engine::RectTransform*, std::vector<RewardData>>> taps;
    // The rewards are copied into `taps`, so the checks do not depend on how long the row keeps
    // its list.
    row->onChestClicked = [&](Engine::RectTransform* at, const std::vector<RewardData>& rewards) {
        taps.emplace_back(at, rewards);
    };
    row->Init(Row(2, 113));
    TestSupport::Click(row->chestBtn->gameObject());
    ASSERT_EQ(taps.size(), 1u);
    // The anchor is the chest picture, not the button that was tapped.
    EXPECT_EQ(taps[0].first, row->chestImg->transform());
    ASSERT_EQ(taps[0].second.size(), 2u);
    EXPECT_EQ(taps[0].second[0].type, RewardType::Cash);
    EXPECT_EQ(taps[0].second[0].count, 40);
    // Re-filled as an item reward: the button no longer answers.
    row->Init(Row(2, 0));
    TestSupport::Click(row->chestBtn->gameObject());
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(PKRankItemTest, MedalsOnlyForTheFirstThreeRanks) {
    // The order goes from no medal to medals and back on the same row, so rank 4 also checks that
    // the medal of rank 3 is hidden again.
    for (int rank : {-1, 0, 1, 2, 3, 4, 40}) {
        row->Init(Row(rank, 0));
        const bool medal = rank >= 1 && rank <= 3;
        EXPECT_EQ(row->rankImg->gameObject()->activeSelf(), medal) << rank;
        if (medal) {
            // Ranks count from 1 and sprites from 0: rank 2 takes `rankSprites[1]`.
            EXPECT_EQ(row->rankImg->sprite(), row->rankSprites[static_cast<size_t>(rank - 1)]) << rank;
        }
    }
}

TEST_F(PKRankItemTest, TheNameStandsBetweenTheAvatarAndTheScoresStar) {
    // Left and right edges in the row's own space.
    const auto edges = [&](Engine::Transform* t) {
        // Corner 0 is the bottom left and corner 2 the top right, so their x values are the two
        // edges.
        const auto c = static_cast<Engine::RectTransform*>(t)->GetWorldCorners();
        return std::pair{row->transform()->InverseTransformPoint(c[0]).x, row->transform()->InverseTransformPoint(c[2]).x};
    };
    const auto [avatarLeft, avatarRight] = edges(row->avatar->transform());
    const auto [nameLeft, nameRight] = edges(row->nameText->transform());
    const auto [starLeft, starRight] = edges(row->scoreText->transform()->Find("Star"));
    EXPECT_LT(avatarLeft, avatarRight);
    // Touching edges are allowed; only an overlap fails.
    EXPECT_GE(nameLeft, avatarRight) << "a long name would run under the avatar";
    EXPECT_LE(nameRight, starLeft) << "a long name would run under the star";
    EXPECT_LT(starLeft, starRight);
}

TEST_F(PKRankItemTest, CollectedLightsLeaveATenthApartAndCountTheScoreUp) {
    row->Init(Row(5, 0, 99));
    // The row was filled with 99, yet the count starts from the 10 passed in. The text and the
    // copies are checked before any frame runs, so both must be set within the call itself.
    auto collect = row->CollectLights(from->transform(), 3, 10);
    EXPECT_EQ(row->scoreText->text(), "10");
    EXPECT_EQ(Flying(), 3) << "three copies under the row background";
    // Each flight takes 0.2 s to size and place and 0.5 s along its path.
    std::vector<std::pair<float, std::string>> changes;
    std::string last = row->scoreText->text();
    float t = 0;
    // The 3 s cap ends the loop if the task never finishes. Steps of 0.01 s are fine enough to
    // tell arrivals 0.1 s apart.
    while (!collect.IsCompleted() && t < 3) {
        Frame(0.01f);
        t += 0.01f;
        // The assignment inside the call stores the new text and updates `last` together, so each
        // change is recorded once.
        if (row->scoreText->text() != last) changes.emplace_back(t, last = row->scoreText->text());
    }
    ASSERT_TRUE(collect.IsCompleted());
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, "11");
    EXPECT_EQ(changes[1].second, "12");
    EXPECT_EQ(changes[2].second, "13");
    // The first light lands at 0.2 + 0.5 = 0.7 s, the others near 0.8 and 0.9 s, and the task ends
    // near 1.1 s.
    EXPECT_NEAR(changes[0].first, 0.7f, 0.05f);
    EXPECT_NEAR(changes[1].first - changes[0].first, 0.1f, 0.025f);
    EXPECT_NEAR(changes[2].first - changes[1].first, 0.1f, 0.025f);
    EXPECT_NEAR(t - changes[2].first, 0.2f, 0.05f) << "the last pulse is waited for";
    Frame();
    EXPECT_EQ(Flying(), 0) << "each copy goes at its arrival";
}

TEST_F(PKRankItemTest, TwentyLightsCountTwentyUp) {
    row->Init(Row(5, 0, 99));
    auto collect = row->CollectLights(from->transform(), 20, 30);
    EXPECT_EQ(Flying(), 20);
    // The last of 20 lights lands near 0.7 + 19 * 0.1 = 2.6 s, well within the 200 steps of 0.05
    // s.
    StepUntil([&] { return collect.IsCompleted(); }, 200, 0.05f);
    EXPECT_EQ(row->scoreText->text(), "50");
}

TEST_F(PKRankItemTest, ALossShowsTheNewScoreHalfASecondIntoLose) {
    row->Init(Row(5, 0, 9));
    // The arguments are the change and the score before it: the text starts at 10 and ends at 10 -
    // 1 = 9.
    auto lose = row->LoseLights(-1, 10);
    EXPECT_EQ(row->scoreText->text(), "10");
    EXPECT_TRUE(row->loseAnimator->gameObject()->activeSelf());
    Frames(9, 0.05f); // 0.45 s
    EXPECT_EQ(row->scoreText->text(), "10");
    // Now at 0.55 s, just past the half second at which the score changes.
    Frames(2, 0.05f);
    EXPECT_EQ(row->scoreText->text(), "9");
    // The whole history is compared, so a second start of the animation would fail too.
    EXPECT_EQ(row->loseAnimator->PlayHistory(), std::vector<std::string>{"Lose"});
    StepUntil([&] { return lose.IsCompleted(); }, 60, 0.05f);
    EXPECT_FALSE(row->loseAnimator->gameObject()->activeSelf());
    // A re-fill of the recycled row shows no trace of it.
    row->loseAnimator->gameObject()->SetActive(true);
    // The animator was switched on by hand because the finished animation had already hidden it.
    // Here `Init` alone has to hide it.
    row->Init(Row(6, 0));
    EXPECT_FALSE(row->loseAnimator->gameObject()->activeSelf());
}

} // namespace
