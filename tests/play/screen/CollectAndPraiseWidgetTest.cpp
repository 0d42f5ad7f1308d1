// The gem counter (one handler, curved fly-in counted as gems land, throw-out capped at its icon count)
// and the praise word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event/YarvEventManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "play/screen/GemCollectWidget.h"
#include "play/screen/PraiseWidget.h"
#include "shell/YarvEventName.h"
#include "support/UIHarness.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Builds a GemCollectWidget by hand on a test canvas, with a count label, an icon and a hidden gem
// template. The tests fill the widget's public queues and counters directly, send events, then
// step virtual time and read the label.
class GemCollectWidgetTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* go = TestSupport::MakeUIObject("Gems", canvasRoot(), true);
        w = go->AddComponent<GemCollectWidget>();
        w->CountText = TestSupport::MakeUIObject("Count", go->transform(), true)->AddComponent<Text>();
        w->CollectItemRoot = TestSupport::MakeUIObject("Root", go->transform(), true);
        w->CollectItem = TestSupport::MakeUIObject("Gem", w->CollectItemRoot->transform(), true);
        w->CollectItem->SetActive(false);
        w->iconPoint = TestSupport::MakeUIObject("Icon", go->transform(), true);
    }
    void TearDown() override {
        // The handlers sit in a shared event manager and capture objects of the running test, so
        // they go before the fixture does; a leftover one would still be called in a later test.
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        UITest::TearDown();
    }
    GemCollectWidget* w = nullptr;
};

// Re-enabling the widget must not add a second handler. Two batches, 2 and 5 gems, are queued and
// one event is sent: a lone handler takes the 2 and leaves {5}, while a doubled one would take
// both. The label then goes from 4 to 6.
TEST_F(GemCollectWidgetTest, GemsFlyInOnTheEventOnceHoweverOftenTheWidgetWasEnabled) {
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    w->Init(4);
    EXPECT_EQ(w->CountText->text(), "4");
    for (int n : {2, 5}) {
        w->CollectWorldPosList.push_back({300, 0, 0});
        w->CollectCountList.push_back(n);
    }
    w->CollectCount = 2;
    YarvEventManager::Instance().SendEventMessage(YarvEventName::CollectGemItem);
    EXPECT_EQ(w->CollectCountList, std::vector<int>{5}) << "one handler took one batch";
    w->CollectWorldPosList.clear();
    w->CollectCountList.clear();
    // 55 frames stop just short of the landing at 0.4 + 0.8 = 1.2 s, so the label must still read
    // 4; 15 more frames reach 1.4 s.
    Frames(55, 0.02f); // 1.1 s: 0.4 s fade-in, 0.8 s flight
    EXPECT_EQ(w->CountText->text(), "4");
    Frames(15, 0.02f);
    EXPECT_EQ(w->CountText->text(), "6");
    EXPECT_EQ(w->CollectCount, 0);
    EXPECT_EQ(w->ItemsPool.size(), 2u);
}

// The icon count is the gems divided by CountPerPop, rounded up and capped at MaxCount: 7 gems at
// 3 per icon give 3 icons, 50 at 1 give 20. The label still drops by the full amount, so 50 gems
// leave 50 of 100 although 20 icons flew.
TEST_F(GemCollectWidgetTest, AThrowFliesAtMostMaxCountIconsAndAnnouncesEach) {
    int landed = 0;
    YarvEventManager::Instance().RegisterEventMessage(YarvEventName::PopCollectGemItem,
                                                      YarvEventHandle(this, [&](BaseEventParams*) { ++landed; }));
    struct Case {
        int gems, maxCount, perPop, icons;
    };
    for (const Case& c : {Case{3, 20, 1, 3}, Case{50, 20, 1, 20}, Case{7, 20, 3, 3}, Case{0, 20, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.gems << "/" << c.maxCount << "/" << c.perPop);
        // One handler serves the whole loop, so its tally restarts with the case.
        landed = 0;
        w->Init(100);
        w->MaxCount = c.maxCount;
        w->CountPerPop = c.perPop;
        w->PopItems(c.gems);
        EXPECT_EQ(w->PopCount, c.gems);
        Frames(120, 0.02f);
        EXPECT_EQ(landed, c.icons);
        EXPECT_EQ(w->PopCount, 0);
        EXPECT_EQ(w->CountText->text(), std::to_string(100 - c.gems));
    }
}

TEST(PraiseWidgetTest, EachWordHasItsLowerCaseSound) {
    struct Case {
        PraiseType type;
        const char* word;
        const char* sound;
    };
    for (const Case& c : {Case{PraiseType::Good, "Good", "word_good"}, Case{PraiseType::Amazing, "Amazing", "word_amazing"},
                          Case{PraiseType::Spectacular, "Spectacular", "word_spectacular"},
                          Case{PraiseType::Incredible, "Incredible", "word_incredible"}}) {
        EXPECT_EQ(PraiseWidget::Word(c.type), c.word);
        EXPECT_EQ(PraiseWidget::SoundOf(c.type), c.sound);
    }
}

using PraiseShowTest = TestSupport::UITest;

TEST_F(PraiseShowTest, TheWordShowsWithItsAnimationAndAnUnknownValueShowsNothing) {
    auto* go = TestSupport::MakeUIObject("Praise", canvasRoot(), true);
    auto* p = go->AddComponent<PraiseWidget>();
    p->wordText = go->AddComponent<Text>();
    p->anim = go->AddComponent<Animator>();
    p->anim->AddState("Show", 0.5f);
    go->SetActive(false);
    // The value outside the known words is tried while the object is still hidden, so a refused
    // Show can be seen to leave it hidden.
    EXPECT_FALSE(p->Show(static_cast<PraiseType>(8)));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(p->Show(PraiseType::Awesome));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(p->wordText->text(), "Awesome");
    EXPECT_EQ(p->anim->PlayHistory().back(), "Show");
}

} // namespace
