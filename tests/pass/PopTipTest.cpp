// The tooltip bubble: reward rows, the side it opens on, keeping inside the screen, and hiding on
// the next tap.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "pass/GoldenPassLogic.h"
#include "pass/PopTip.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"

namespace {

using namespace Engine;
using TestSupport::MakeUIObject;

// The cast is unchecked. It holds only for objects whose transform is a RectTransform, as the ones
// built here through MakeUIObject are.
RectTransform* rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Builds the bubble by hand under the screen root, with an arrow, a body, a text, two reward rows
// and an icon, and leaves it hidden, so whatever a test sees was opened by that test.
class PopTipTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        manager = Orvane::UI::UIManager::CreateRoot();
        GameObject* go = MakeUIObject("Tip", manager->ShowUIRoot.get());
        rt(go)->setSizeDelta({0, 0});
        tip = go->AddComponent<PopTip>();
        GameObject* arrow = MakeUIObject("Arrow", go->transform());
        GameObject* body = MakeUIObject("Content", go->transform());
        // The expected positions rest on this size: half of it, 100 by 50, is how far the body
        // reaches from its centre.
        rt(body)->setSizeDelta({200, 100});
        GameObject* label = MakeUIObject("Text", body->transform());
        tip->text = label->AddComponent<Text>();
        // The loop runs over the addresses of the two fields, so the assignment at its end sets
        // the bubble's own members.
        for (auto* root : {&tip->rewardRoot, &tip->rewardRoot2}) {
            GameObject* row = MakeUIObject("Row", body->transform());
            row->AddComponent<HorizontalLayoutGroup>();
            *root = row->transform();
        }
        GameObject* icon = MakeUIObject("Icon", go->transform());
        icon->AddComponent<RewardTypeNodeItem>();
        icon->SetActive(false);
        tip->rewardItem = icon->transform();
        tip->arrow = rt(arrow);
        tip->content = rt(body);
        tip->upParam = {0, 1, 20};
        tip->downParam = {180, -1, 20};
        tip->leftParam = {90, 20, -1};
        tip->rightParam = {-90, 20, 1};
        tip->hidePopTip();
    }
    /// A world position at canvas-local (x, y) of the screen root.
    Vector3 At(float x, float y) const { return manager->ShowUIRoot->TransformPoint({x, y, 0}); }
    // Types repeat after 15 values and the amounts count up from 1, so neighbouring rewards differ
    // in both.
    static std::vector<RewardData> Rewards(int n) {
        std::vector<RewardData> r(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) r[static_cast<size_t>(i)] = RewardData{static_cast<RewardType>(i % 15), i + 1};
        return r;
    }
    // Skips hidden children, so an icon that is in the row but switched off does not count as
    // shown.
    static int ActiveIcons(Transform* row) {
        int n = 0;
        for (Transform* t : row->children()) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    Orvane::UI::UIManager* manager = nullptr;
    PopTip* tip = nullptr;
};

struct RowCase {
    int rewards, first, second;
};

class RewardRows : public PopTipTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RewardRows, SplitAcrossTwoRowsPastTheColumnLimit) {
    const RowCase& c = GetParam();
    auto rewards = Rewards(c.rewards);
    tip->showPopTipAtPos(At(0, 0), At(0, 0), "text", &rewards);
    EXPECT_EQ(tip->rewardRoot->gameObject()->activeSelf(), c.first > 0);
    EXPECT_EQ(tip->rewardRoot2->gameObject()->activeSelf(), c.second > 0);
    EXPECT_EQ(ActiveIcons(tip->rewardRoot.get()), c.first);
    // With no second row expected, the check above that it is hidden is enough; its icons are not
    // looked at.
    if (c.second > 0) {
        EXPECT_EQ(ActiveIcons(tip->rewardRoot2.get()), c.second);
    }
    // An assertion that stops the test, because the loop below indexes the list by reward and
    // would read past the end of a shorter one.
    ASSERT_EQ(tip->rewardList.size(), static_cast<size_t>(c.rewards));
    for (int i = 0; i < c.rewards; ++i)
        EXPECT_EQ(tip->rewardList[static_cast<size_t>(i)]->shownType(),
                  GoldenPassLogic::RewardTypeToInventoryItemType(rewards[static_cast<size_t>(i)].type));
}

// Up to four rewards share the first row. Beyond that they are halved, with the odd one in the
// first row: 5 gives 3 and 2, 9 gives 5 and 4. Without rewards both rows are hidden.
INSTANTIATE_TEST_SUITE_P(Cases, RewardRows,
                         ::testing::Values(RowCase{5, 3, 2}, RowCase{4, 4, 0}, RowCase{9, 5, 4}, RowCase{0, 0, 0}));

TEST_F(PopTipTest, OpensOnTheRoomierSideAndShiftsInsideTheScreen) {
    // The content is the body's offset from the chosen point: 50 + 20 = 70 up or down, 100 + 20 =
    // 120 sideways. It is then shifted back inside the bounds. At x = -530 the left edge would be
    // at -630, so it moves by 120 to -510; at x = 500 the right edge moves from 600 to 510, by
    // -90. At y = 900 the top edge moves from 950 to 930, by -20.
    struct Case {
        Vector2 at;
        TipDirection direction;
        bool atPos2;
        Vector2 content;
    };
    // The root is 1080 × 1920: bounds x in [-510, 510], y in [-930, 930].
    for (Case c : {Case{{0, -400}, TipDirection::None, false, {0, 70}},     // lower half: above, at pos
                   Case{{0, 400}, TipDirection::None, true, {0, -70}},      // upper half: below, at pos2
                   Case{{-530, -400}, TipDirection::Up, false, {120, 70}},  // 10 from the left edge
                   Case{{500, 0}, TipDirection::Vertical, true, {-90, -70}},
                   Case{{300, 900}, TipDirection::Horizontal, false, {-120, -20}},
                   Case{{-300, 0}, TipDirection::Horizontal, true, {120, 0}}}) {
        tip->direction = c.direction;
        // The second point lies 7 and 9 units away from the first, far beyond the tolerance, so
        // the checks can tell which one was used.
        Vector3 pos = At(c.at.x, c.at.y), pos2 = At(c.at.x + 7, c.at.y + 9);
        tip->showPopTipAtPos(pos, pos2, "", nullptr);
        Vector3 where = tip->transform()->position();
        Vector3 expected = c.atPos2 ? pos2 : pos;
        EXPECT_NEAR(where.x, expected.x, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(where.y, expected.y, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(tip->content->anchoredPosition().x, c.content.x, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(tip->content->anchoredPosition().y, c.content.y, 1e-3f) << c.at.x << "," << c.at.y;
    }
}

TEST_F(PopTipTest, TheNextTapOrAPressedMoveHidesIt) {
    tip->showPopTipAtPos(At(0, 0), At(0, 0), "hello", nullptr);
    EXPECT_EQ(tip->text->text(), "hello");
    Frame();
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "nothing pressed";
    TestSupport::TapAt({100, 100});
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    tip->showPopTipAtPos(At(0, 0), At(0, 0), "", nullptr);
    EXPECT_EQ(tip->text->text(), "hello") << "an empty text keeps the message";
    // The pointer goes down before the bubble is shown again. A press that is already held must
    // not hide it, or a bubble opened during a press would vanish at once.
    Input::InjectPointerDown({200, 200});
    Frame();
    tip->showPopTipAtPos(At(0, 0), At(0, 0), "", nullptr);
    Frame();
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "held still";
    // The same press, now moved by 60 units, does hide it.
    Input::InjectPointerMove({260, 200});
    Frame();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // Releases the pointer, so no held press is carried on past this test.
    Input::InjectPointerUp({260, 200});
    Frame();
}

} // namespace
