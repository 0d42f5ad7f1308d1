// The win-streak strip and its bar: the static showing, the animated rise and fall of a pending
// change (eaten once), and the bar's segment rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "engine/Animator.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/WinContinuityLogic.h"
#include "play/dialogs/SteakBottomWidget.h"
#include "play/dialogs/SteakProgressBar.h"
#include "shell/LogicMng.h"
#include "support/UIHarness.h"

using namespace Engine;

namespace {

class WinStreakBarTest : public TestSupport::UITest {
protected:
    // Sound is unmuted because the tests read soundName2NextPlayTime as the trace of a sound
    // having played. TearDown mutes it again and empties that map, so neither setting carries over
    // into the next test.
    void SetUp() override {
        UITest::SetUp();
        AudioMng::Instance().isMuteSound = false;
        // A new logic object for each test, so a pending change set by one test cannot animate the
        // strip of the next.
        LogicMng::Instance().WinContinuityLogic = std::make_shared<WinContinuityLogic>();
        Templates::Register("Test/Strip", [] {
            GameObject* root = TestSupport::MakeUIObject("Root", nullptr);
            static_cast<RectTransform*>(root->transform())->setSizeDelta({800, 200});
            SteakBottomWidget::Build(root, "Strip", 800);
            return root;
        });
    }
    void TearDown() override {
        AudioMng::Instance().isMuteSound = true;
        AudioMng::Instance().soundName2NextPlayTime.clear();
        UITest::TearDown();
    }
    WinContinuityLogic& logic() { return *LogicMng::Instance().WinContinuityLogic; }
    SteakBottomWidget* Open() {
        GameObject* root = this->UITest::Open("Test/Strip");
        return TestSupport::Widget<SteakBottomWidget>(root, "Strip");
    }
    static std::string Text(SteakBottomWidget* w) { return w->fillBar->text->text(); }
    // Returns the index of the one active crown, -1 when none is active and 99 when several are.
    // With crowns 0 and 2 active, shown becomes 0 and then 99, so comparing the result with a
    // level also proves that no second crown is lit.
    static int Crown(SteakBottomWidget* w) {
        int shown = -1;
        for (size_t i = 0; i < w->crowns.size(); ++i)
            if (w->crowns[i]->activeSelf()) shown = shown < 0 ? static_cast<int>(i) : 99;
        return shown;
    }
    static WinContinuityChangedEventParams Change(int from, int to) {
        WinContinuityChangedEventParams e;
        e.from = from;
        e.to = to;
        return e;
    }
    // The width is in layout units, not a share of the bar; callers that need a share divide it by
    // the bar's own width.
    static float Fill(SteakBottomWidget* w) { return w->fillBar->fill->rect().width; }
};

TEST_F(WinStreakBarTest, PendingChangeAnimatesOnceThenTheStripIsStatic) {
    struct Case {
        int from, to;
        std::string textBefore, textAfter;
        bool upgradeSound;
    };
    for (Case c : {Case{1, 2, "1/3", "2/3", true}, Case{2, 0, "2/3", "0/3", false}, Case{0, 1, "0/3", "1/3", true},
                   Case{2, 3, "2/3", "3/3", true}}) {
        SCOPED_TRACE(c.textAfter);
        AudioMng::Instance().soundName2NextPlayTime.clear();
        // The saved level already holds the new value when the strip opens. The checks below still
        // expect the old text and crown, so a pending change takes precedence over the saved level
        // at opening.
        DataMng::Instance().PlayerData->WinContinuityLevel = c.to;
        logic().SetChangedEventParams(Change(c.from, c.to));
        SteakBottomWidget* w = Open();
        EXPECT_EQ(Text(w), c.textBefore);
        EXPECT_EQ(Crown(w), c.from);
        EXPECT_EQ(w->glow->activeSelf(), c.from > 0);
        float before = Fill(w);
        Frames(24, 1.0f / 60); // the entrance, 0.4 s
        // The change is consumed by the end of the entrance, before the fill has moved at all.
        // Closing the strip from here on cannot replay it.
        EXPECT_EQ(logic().GetChangedEventParams(), nullptr);
        EXPECT_FLOAT_EQ(Fill(w), before);
        Frames(18, 1.0f / 60); // partway through the fill: the crown turns at the crown animation's event
        EXPECT_EQ(Crown(w), c.to);
        EXPECT_EQ(w->cParticle->activeSelf(), c.to > 0);
        // The map is emptied at the top of each case, so the sound of an earlier rise cannot
        // satisfy this check. The fall from 2 to 0 must leave no entry.
        EXPECT_EQ(AudioMng::Instance().soundName2NextPlayTime.count("cloche_upgrade") > 0, c.upgradeSound);
        EXPECT_NE(Fill(w), before);
        Frames(30, 1.0f / 60);
        EXPECT_EQ(Text(w), c.textAfter);
        float after = Fill(w);

        // Shown again: the change was eaten, so the strip shows the saved level without animation.
        w->gameObject()->SetActive(false);
        w->gameObject()->SetActive(true);
        EXPECT_FALSE(w->anim->enabled());
        EXPECT_EQ(Text(w), c.textAfter);
        EXPECT_EQ(Crown(w), c.to);
        EXPECT_FLOAT_EQ(Fill(w), after);
        Frames(60, 1.0f / 60);
        EXPECT_FLOAT_EQ(Fill(w), after);
        // The parent is the template's root; destroying it removes the whole strip, so the next
        // case opens a new one.
        Destroy(w->transform()->parent()->gameObject());
    }
}

// Going from 1 to 2 moves the fill from a third to two thirds of the bar, so it must cross the
// half on the way. After the entrance the share is sampled on every frame.
TEST_F(WinStreakBarTest, TheNumberTurnsWhenTheFillReachesHalfTheBar) {
    DataMng::Instance().PlayerData->WinContinuityLevel = 2;
    logic().SetChangedEventParams(Change(1, 2));
    SteakBottomWidget* w = Open();
    float barWidth = static_cast<RectTransform*>(w->fillBar->transform())->rect().width;
    Frames(24, 1.0f / 60);
    bool turned = false;
    for (int i = 0; i < 40; ++i) {
        Frame(1.0f / 60);
        float p = Fill(w) / barWidth;
        if (Text(w) == "2/3" && !turned) {
            turned = true;
            EXPECT_GE(p, 0.5f);
        }
        if (!turned) {
            EXPECT_LT(p, 0.5f);
        }
    }
    // Needed because a fill that never moved would stay below half and pass every check inside the
    // loop.
    EXPECT_TRUE(turned);
}

TEST_F(WinStreakBarTest, BarSegmentRules) {
    SteakBottomWidget* w = Open();
    SteakProgressBar* bar = w->fillBar;
    float barWidth = static_cast<RectTransform*>(bar->transform())->rect().width;
    struct Case {
        int index;
        float fill;
        std::string text;
    };
    // The last case passes an index above the three segments: 7 must give the same full bar and
    // "3/3" as index 3.
    for (Case c : {Case{0, 0, "0/3"}, Case{1, 1.0f / 3, "1/3"}, Case{2, 2.0f / 3, "2/3"}, Case{3, 1, "3/3"},
                   Case{7, 1, "3/3"}}) {
        SCOPED_TRACE(c.index);
        // Puts the bar at a different index first, so the second call has to change it and a
        // leftover fill or text cannot pass.
        w->initWinSteak(c.index == 0 ? 1 : 0);
        w->initWinSteak(c.index);
        EXPECT_NEAR(Fill(w), c.fill * barWidth, 0.01f);
        EXPECT_EQ(Text(w), c.text);
    }
}

TEST_F(WinStreakBarTest, ABarWithoutMarksFillsWholeAndReadsZero) {
    Templates::Register("Test/StripNoMarks", [] {
        GameObject* root = TestSupport::MakeUIObject("Root", nullptr);
        // The marks are cleared inside the template builder, so the opened strip has none from its
        // first showing. The saved level of 2 then counts for nothing: the bar is full and the
        // text reads "0/3".
        SteakBottomWidget::Build(root, "Strip", 800)->fillBar->seperatorList.clear();
        return root;
    });
    DataMng::Instance().PlayerData->WinContinuityLevel = 2;
    auto* w = TestSupport::Widget<SteakBottomWidget>(UITest::Open("Test/StripNoMarks"), "Strip");
    float barWidth = static_cast<RectTransform*>(w->fillBar->transform())->rect().width;
    EXPECT_NEAR(Fill(w), barWidth, 0.01f);
    EXPECT_EQ(Text(w), "0/3");
}

} // namespace
