// Digit rows with dimmed leading zeros, and the animation-event receivers.
#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "core/util/AudioMng.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/UIHarness.h"
#include "ui/AnimationEventsTrigger.h"
#include "ui/DispatchEventInAnimEvent.h"
#include "ui/PlaySoundInAnimEvent.h"
#include "ui/BMFontBestFit.h"
#include "ui/NumberListText.h"

namespace UITests {
namespace {

// Checks the digit rows, the best-fit size of bitmap text, and the components that react to
// animation events. The digit and fit tests run from tables of inputs and results. The animation
// tests first call the receivers directly, then place events in a clip so that the animator finds
// the methods by name. A played sound is seen only as one more AudioSource on the shared AudioMng
// object, so those tests compare with a count taken beforehand.
struct DigitCase {
    int num;
    const char* shown;
    int left;
    int dimmed;
};

class DigitRows : public TestSupport::UITest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitRows, ShowTheLastDigitsAndDimLeadingZeros) {
    const DigitCase& c = GetParam();
    Engine::GameObject* go = TestSupport::MakeUIObject("Digits", canvasRoot());
    auto* row = go->AddComponent<NumberListText>();
    for (int i = 0; i < 5; ++i)
        row->scoreTextList.emplace_back(TestSupport::MakeUIObject("D", go->transform())->AddComponent<Engine::Text>());
    // The row fills its digits from the right and keeps what did not fit in `number`: 123456 in
    // five places shows 23456 and leaves 1.
    row->SetNumber(c.num);
    // Has to follow SetNumber, since it works on the digits placed there. For 42 it dims three
    // zeros and for 0 all five, but the zeros inside 10203 stay bright.
    row->SetInvalidColorAlpha();
    std::string shown;
    int dimmed = 0;
    for (auto& t : row->scoreTextList) {
        shown += t->text();
        if (t->color().a < 1) {
            EXPECT_FLOAT_EQ(t->color().a, 0.38f);
            ++dimmed;
        }
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(row->number, c.left);
    EXPECT_EQ(dimmed, c.dimmed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitRows,
                         ::testing::Values(DigitCase{42, "00042", 0, 3}, DigitCase{0, "00000", 0, 5},
                                           DigitCase{123456, "23456", 1, 0}, DigitCase{10203, "10203", 0, 0}));

// A box, the allowed range of sizes and the size that must come out.
struct FitCase {
    float width, height;
    int minSize, maxSize;
    int size;
};

class BestFits : public TestSupport::UITest, public ::testing::WithParamInterface<FitCase> {};

// The size scales with the tighter side of the box and is rounded down. Width 150 gives 20 * 150 /
// 100 = 30; height 20 gives 20 * 20 / 23.75 = 16.8, so 16. Width 200 would allow 40 but stops at
// the maximum of 30.
TEST_P(BestFits, PickTheSizeThatFitsWithinTheRange) {
    const FitCase& c = GetParam();
    Engine::GameObject* go = TestSupport::MakeUIObject("Label", canvasRoot());
    static_cast<Engine::RectTransform*>(go->transform())->setSizeDelta({c.width, c.height});
    auto* text = go->AddComponent<Engine::Text>();
    auto font = std::make_shared<Engine::Font>();
    font->dynamic = false;  // a bitmap font: 10 glyphs measure 160 wide at its own size 32
    text->setFont(font);
    // Without wrapping the ten glyphs stay on one line, so the width grows in step with the size.
    text->setHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    text->setFontSize(20);
    text->setText("abcdefghij");
    auto* fit = go->AddComponent<BMFontBestFit>();
    fit->minFontSize = c.minSize;
    fit->maxFontSize = c.maxSize;
    fit->doBestFit();
    // The minimum wins over the box: 10 by 10 would need size 2, but the range starts at 5 and the
    // text is left too large.
    EXPECT_EQ(text->fontSize(), c.size);
    // A minimum of 0 is raised to 1, so the size can never reach zero.
    EXPECT_GE(fit->minFontSize, 1);
}

// At size 20 the text is 100 wide and 23.75 high.
INSTANTIATE_TEST_SUITE_P(Cases, BestFits,
                         ::testing::Values(FitCase{150, 100, 1, 100, 30}, FitCase{200, 100, 1, 30, 30},
                                           FitCase{200, 20, 1, 100, 16}, FitCase{1, 1, 0, 100, 1},
                                           FitCase{10, 10, 5, 100, 5}));

class AnimationEvents : public TestSupport::UITest {};

TEST_F(AnimationEvents, ActionsRunByIndexOnlyWhenThereIsOne) {
    auto& trigger = *TestSupport::MakeUIObject("Clip", canvasRoot())->AddComponent<AnimationEventsTrigger>();
    std::vector<int> ran;
    // The middle entry is empty on purpose, to stand for a slot with no action.
    trigger.listAction = {[&] { ran.push_back(0); }, nullptr, [&] { ran.push_back(2); }};
    // 3 and -1 lie outside the list and 1 is empty, so only 2 and 0 run, in the order they were
    // called.
    for (int i : {2, 3, -1, 1, 0}) trigger.OnAnimationEventByIndex(i);
    // No complete action is set yet, and the call must pass without effect.
    trigger.OnAnimationCompleted();
    trigger.completeAction = [&] { ran.push_back(9); };
    trigger.OnAnimationCompleted();
    EXPECT_EQ(ran, (std::vector<int>{2, 0, 9}));
}

TEST_F(AnimationEvents, ClipsSendBusEventsAndPlaySoundsOnlyWhileActive) {
    Engine::GameObject* go = TestSupport::MakeUIObject("Clip", canvasRoot());
    int sent = 0;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "ClipHit", Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) { ++sent; }));
    go->AddComponent<DispatchEventInAnimEvent>()->DispatchEvent("ClipHit");
    EXPECT_EQ(sent, 1);

    AudioMng& audio = AudioMng::Instance();
    audio.Init("Audio/Music/", "Audio/Sound/");
    audio.SetSoundMute(false);
    auto sources = [&] { return audio.gameObject()->GetComponents<Engine::AudioSource>().size(); };
    // The audio manager is shared and may already own sources, so only the difference counts.
    const size_t before = sources();
    // The interval is wall-clock time: held still, so loading the clip cannot outlast it.
    Engine::DeviceClock::SetFakeNow(Engine::DeviceClock::Now());
    auto* sound = go->AddComponent<PlaySoundInAnimEvent>();
    sound->isActive = false;
    sound->PlaySoundEffect("Collect1");
    // An inactive component plays nothing, and so adds no source.
    EXPECT_EQ(sources(), before);
    sound->isActive = true;
    sound->PlaySoundEffect("Collect1");
    sound->PlaySoundEffect("Collect1");
    EXPECT_EQ(sources(), before + 1) << "a repeat inside the minimum interval is dropped";
}

TEST_F(AnimationEvents, EventsPlacedInAClipReachEveryReceiver) {
    Engine::GameObject* go = TestSupport::MakeUIObject("Clip", canvasRoot());
    std::vector<int> ran;
    auto* trigger = go->AddComponent<AnimationEventsTrigger>();
    trigger->listAction = {[&] { ran.push_back(0); }, [&] { ran.push_back(1); }};
    int sent = 0;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        "ClipHit", Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) { ++sent; }));
    go->AddComponent<DispatchEventInAnimEvent>();
    AudioMng& audio = AudioMng::Instance();
    audio.Init("Audio/Music/", "Audio/Sound/");
    audio.SetSoundMute(false);
    auto sources = [&] { return audio.gameObject()->GetComponents<Engine::AudioSource>().size(); };
    const size_t before = sources();
    go->AddComponent<PlaySoundInAnimEvent>();

    auto* animator = go->AddComponent<Engine::Animator>();
    animator->AddState("Hit", 1);
    // The whole number in the event is passed to the method, so entry 1 of the list runs and entry
    // 0 does not.
    ASSERT_TRUE(animator->AddEvent("Hit", {0.02f, "OnAnimationEventByIndex", 1}));
    // The text argument comes last, after the two unused number fields.
    ASSERT_TRUE(animator->AddEvent("Hit", {0.04f, "DispatchEvent", 0, 0, "ClipHit"}));
    ASSERT_TRUE(animator->AddEvent("Hit", {0.06f, "PlaySoundEffect", 0, 0, "Collect1"}));
    // One step of 0.1 s passes all three event times, so each event must fire even though no frame
    // falls on it.
    Frame(0.1f);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(sources(), before + 1);
}

} // namespace
} // namespace UITests
