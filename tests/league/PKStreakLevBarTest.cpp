// The versus streak bar: which cell a level shows, the fade from one level to the next, lookups the
// template lacks.
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "league/PKStreakLevBar.h"
#include "support/UIHarness.h"

namespace {

// Each test gets a bar built fresh under the harness canvas. Levels are counted from 1 and cells
// from 0, so the cell of level n is entry n - 1 of what Alphas returns.
class PKStreakLevBarTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        bar = PKStreakLevBar::Build(canvas->gameObject(), "StreakBar", 500, 80);
    }
    std::vector<float> Alphas() const {
        std::vector<float> out;
        for (auto& cell : bar->items) out.push_back(cell->canvasGroup->alpha());
        return out;
    }
    PKStreakLevBar* bar = nullptr;
};

// Init clamps before it picks a cell: 0 and -2 land on level 1, 6 lands on level 5. The same bar
// serves all cases, so each Init must also hide the cell the previous case left visible.
TEST_F(PKStreakLevBarTest, InitShowsOnlyTheCellOfTheClampedLevel) {
    struct Case {
        int level;
        std::vector<float> want;
    };
    const std::vector<Case> cases = {
        {1, {1, 0, 0, 0, 0}}, {3, {0, 0, 1, 0, 0}}, {5, {0, 0, 0, 0, 1}},
        {0, {1, 0, 0, 0, 0}}, {-2, {1, 0, 0, 0, 0}}, {6, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        bar->Init(c.level);
        EXPECT_EQ(Alphas(), c.want) << "level " << c.level;
    }
}

TEST_F(PKStreakLevBarTest, AGainFadesTheOldCellOutThenTheNewCellIn) {
    bar->Init(2);
    auto anim = bar->DoAnim(2, 3);
    // The two fades run one after the other, so 0.45 s falls inside the first and 0.65 s inside
    // the second.
    Frames(9, 0.05f); // 0.45 s
    EXPECT_GT(Alphas()[1], 0.0f);
    EXPECT_LT(Alphas()[1], 1.0f);
    EXPECT_EQ(Alphas()[2], 0.0f) << "the new cell waits for the old one";
    Frames(4, 0.05f); // 0.65 s
    EXPECT_EQ(Alphas()[1], 0.0f);
    EXPECT_LT(Alphas()[2], 1.0f);
    EXPECT_FALSE(anim.IsCompleted());
    Frames(12, 0.05f); // 1.25 s
    EXPECT_TRUE(anim.IsCompleted());
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 1, 0, 0}));
}

// Lookups take a level, so GetItem(3) is the last of the three cells left, at index 2.
TEST_F(PKStreakLevBarTest, ACellTheTemplateLacksIsNoneWithAnError) {
    bar->items.resize(3);
    bar->lightTransforms.clear();
    EXPECT_EQ(bar->GetItem(3), bar->items[2].get());
    EXPECT_EQ(bar->GetItem(9), nullptr);
    EXPECT_EQ(bar->GetLightItem(1), nullptr);
    // One error for GetItem(9) and one for GetLightItem(1); the lookup that succeeded logs
    // nothing.
    EXPECT_EQ(log.Count("index is out of range!!!"), 2u);
    // A fade between missing cells runs what it has and ends.
    auto anim = bar->DoAnim(3, 5);
    Frames(20, 0.05f);
    EXPECT_TRUE(anim.IsCompleted());
    EXPECT_EQ(bar->items[2]->canvasGroup->alpha(), 0.0f);
}

// A clone's cell and light references must point at its own children. If they still pointed at the
// source, Init(4) on the copy would change the alphas of the first bar.
TEST_F(PKStreakLevBarTest, ACopyOfTheBarDrivesItsOwnCells) {
    auto* copy = Engine::Instantiate(bar->gameObject(), canvasRoot())->GetComponent<PKStreakLevBar>();
    ASSERT_NE(copy, nullptr);
    bar->Init(1);
    copy->Init(4);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 0, 0, 0, 0}));
    ASSERT_EQ(copy->items.size(), 5u);
    EXPECT_EQ(copy->items[3]->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->items[3]->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(copy->GetLightItem(2)->parent(), copy->transform());
}

// Init must leave canvasGroup set to a group on the cell's own object, since the alpha is written
// through it.
TEST_F(PKStreakLevBarTest, ACellWithoutAGroupTakesItsOwn) {
    auto* cell = TestSupport::MakeUIObject("Cell", canvasRoot())->AddComponent<PKSteakHighlightItem>();
    cell->Init(false);
    ASSERT_TRUE(cell->canvasGroup);
    EXPECT_EQ(cell->canvasGroup->gameObject(), cell->gameObject());
    EXPECT_EQ(cell->canvasGroup->alpha(), 0.0f);
}

} // namespace
