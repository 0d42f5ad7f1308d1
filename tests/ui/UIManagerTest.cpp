// Screen manager and screen base: stacking, orders, the dimming panel, reuse, close flows, the mask.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "ui/UIName.h"
#include "UITestSupport.h"

namespace UITests {
namespace {

using Orvane::UI::BaseUI;

// Opens small probe screens through the manager and checks the stack, the sorting orders, the
// dimming panel and the way screens close. The first screen gets order 200 and each one above it
// 100 more, while the panel sits one below the screen it belongs to. Probes without animation
// lengths open and close within the call; the others need frames to be stepped before their tasks
// complete. ProbeUI::journal records the lifecycle calls and `closed` the notices sent once a
// screen is really gone.
int OrderOf(BaseUI* ui) { return ui->GetComponent<Engine::Canvas>()->ownSortingOrder(); }

// What the panel must do when the top one of three screens closes, depending on the screen just
// below it.
struct LowerPanelCase {
    const char* label;
    bool middleHasBlock;
    bool panelShownAfter;
    // Read only when the panel is expected to be shown, so the 0 in the second case is never
    // compared.
    int panelOrderAfter;
};

class PanelAfterClose : public ScreenTest, public ::testing::WithParamInterface<LowerPanelCase> {};

TEST_P(PanelAfterClose, ThreeStackedScreensAndThePanelAfterTheTopCloses) {
    const LowerPanelCase& c = GetParam();
    RegisterProbe("A");
    RegisterProbe("B", {.hasBlock = c.middleHasBlock});
    RegisterProbe("C", {.blockAlpha = 0.7f});
    BaseUI* a = OpenScreen("A");
    BaseUI* b = OpenScreen("B");
    BaseUI* top = OpenScreen("C");
    EXPECT_EQ(OrderOf(a), 200);
    EXPECT_EQ(OrderOf(b), 300);
    EXPECT_EQ(OrderOf(top), 400);
    EXPECT_TRUE(panel->IsShown());
    // One below the top screen's 400, so the panel dims A and B but not C.
    EXPECT_EQ(panel->Order(), 399);
    EXPECT_FLOAT_EQ(panel->image->color().a, 0.7f);
    EXPECT_EQ(manager->GetStackUINames(), (std::vector<std::string>{"A", "B", "C"}));

    // C has no close animation, so the task is already complete when Close returns.
    Engine::Task<void> closing = top->Close();
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_EQ(closed, std::vector<std::string>{"C"});
    EXPECT_EQ(manager->GetTopUIName(), "B");
    // Only the new top screen decides: when B wants no panel it is hidden, although A further down
    // would want one.
    EXPECT_EQ(panel->IsShown(), c.panelShownAfter);
    if (c.panelShownAfter) {
        EXPECT_EQ(panel->Order(), c.panelOrderAfter);
        // Coming back under a lower screen the panel takes its default opacity.
        EXPECT_FLOAT_EQ(panel->image->color().a, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelAfterClose,
                         ::testing::Values(LowerPanelCase{"BelowWantsIt", true, true, 299},
                                           LowerPanelCase{"BelowDoesNot", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScreenTest, APromptWithAFadingPanelClosedAboveAnotherScreenLeavesThatScreenItsPanel) {
    struct Case {
        const char* below;
        ProbeLooks looks;
        bool shown;
        float alpha;
    } cases[] = {{"Dark", {}, true, 0.5f}, {"Clear", {.isDarkBlock = false}, true, 0.f}, {"Open", {.hasBlock = false}, false, 0.f}};
    // The panel fades together with this prompt, so a late end of the fade-out could hide a panel
    // that by then belongs to the screen below.
    RegisterProbe("Prompt", {.animBlock = true, .openLength = 0.1f, .closeLength = 0.2f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        RegisterProbe(c.below, c.looks);
        BaseUI* below = OpenScreen(c.below);
        BaseUI* prompt = OpenScreen("Prompt");
        // One second, well past the 0.1 s open animation.
        Frames(30);
        prompt->Close().Forget();
        // Past the close animation and the panel's slow fade-out alike.
        Frames(60);
        EXPECT_EQ(manager->GetTopUIName(), c.below);
        EXPECT_EQ(panel->IsShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(panel->Order(), OrderOf(below) - 1);
            // The "Clear" screen has a light block: its panel is shown to catch taps, but with
            // opacity 0.
            EXPECT_FLOAT_EQ(panel->image->color().a, c.alpha);
        }
        // Empties the stack for the next case. The prompt itself is parked and used again, so
        // later rounds also cover a reopened one.
        below->Close().Forget();
        Frames(60);
    }
}

TEST_F(ScreenTest, TheTutorialOverlayLeavesThePanelAndAScreenWithoutBlockHidesItInPlace) {
    RegisterProbe("A");
    RegisterProbe(std::string(UIName::GuideUI), {.hasBlock = false});
    RegisterProbe("Plain", {.hasBlock = false});
    OpenScreen("A");
    OpenScreen(std::string(UIName::GuideUI));
    EXPECT_TRUE(panel->IsShown());
    // The overlay opens above A, but the panel stays under A at 200 - 1 instead of moving below
    // the overlay.
    EXPECT_EQ(panel->Order(), 199);
    manager->GetUIByName(UIName::GuideUI)->Close().Forget();
    OpenScreen("Plain");
    EXPECT_FALSE(panel->IsShown());
    // Hiding does not touch the order, so the panel is still in the right place when "Plain"
    // closes.
    EXPECT_EQ(panel->Order(), 199);
    manager->GetUIByName("Plain")->Close().Forget();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Order(), 199);
}

TEST_F(ScreenTest, ADialogClosedAboveTheTutorialOverlayTakesItsDimAlong) {
    struct Case {
        const char* guided;
        bool guidedHasBlock;
    } cases[] = {{"Dialog", true}, {"Board", false}};
    RegisterProbe(std::string(UIName::GuideUI), {.hasBlock = false});
    RegisterProbe("Buy");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guided);
        RegisterProbe(c.guided, {.hasBlock = c.guidedHasBlock});
        BaseUI* guided = OpenScreen(c.guided);
        BaseUI* overlay = OpenScreen(std::string(UIName::GuideUI));
        BaseUI* buy = OpenScreen("Buy");
        EXPECT_EQ(panel->Order(), OrderOf(buy) - 1);
        // The new top is the tutorial overlay, which has no say over the panel, so the panel goes
        // to the screen under it. In the first round it moves from 399 to 199, below the overlay's
        // 300.
        buy->Close().Forget();
        EXPECT_EQ(manager->GetTopUIName(), UIName::GuideUI);
        // If the screen under the overlay wants no panel either, it is hidden.
        EXPECT_EQ(panel->IsShown(), c.guidedHasBlock);
        if (c.guidedHasBlock) {
            EXPECT_EQ(panel->Order(), OrderOf(guided) - 1);
            EXPECT_LT(panel->Order(), OrderOf(overlay)) << "the overlay stays above the dim";
        }
        // Closed from the top down, so the next round starts with an empty stack.
        overlay->Close().Forget();
        guided->Close().Forget();
    }
}

TEST_F(ScreenTest, AClosedScreenIsParkedAndReopenedAsTheSameObjectWithoutLoadingAgain) {
    RegisterProbe("A");
    BaseUI* first = OpenScreen("A");
    first->Close().Forget();
    // A parked screen is not found by name; only open ones are.
    EXPECT_EQ(manager->GetUIByName("A"), nullptr);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), manager->hiddenRoot.get());
    BaseUI* again = OpenScreen("A");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    // The second opening takes the parked object, so its template is loaded once in all.
    EXPECT_EQ(Engine::Resources::LoadCount("UI/A"), 1);
    // Init and AfterOpen run again on each opening, so a screen must set up its whole state there
    // and not rely on being newly made.
    EXPECT_EQ(ProbeUI::journal, (std::vector<std::string>{"A:Init", "A:AfterOpen", "A:Init", "A:AfterOpen"}));
}

TEST_F(ScreenTest, AFolderPathLoadsThatTemplateAndTheScreenIsKnownByItsLastSegment) {
    RegisterProbe("Popups/Deep");
    BaseUI* ui = OpenScreen("Popups/Deep");
    ASSERT_NE(ui, nullptr);
    // The folder serves only to find the template; lookups use the short name.
    EXPECT_EQ(ui->uiName, "Deep");
    EXPECT_EQ(manager->GetUIByName("Deep"), ui);
}

TEST_F(ScreenTest, OpeningAScreenInTheMiddleMovesItToTheTopAndRenumbers) {
    for (const char* n : {"A", "B", "C"}) RegisterProbe(n);
    BaseUI* a = OpenScreen("A");
    OpenScreen("B");
    OpenScreen("C");
    OpenScreen("A");
    EXPECT_EQ(manager->GetStackUINames(), (std::vector<std::string>{"B", "C", "A"}));
    // The third of three places is 400. Without renumbering the others, A would have had to go
    // above C's 400.
    EXPECT_EQ(OrderOf(a), 400);
    EXPECT_EQ(panel->Order(), 399);
}

TEST_F(ScreenTest, BadRequestsAndUnknownNamesAreLoggedAndChangeNothing) {
    RegisterProbe("A");
    OpenScreen("A");
    // A plain parameter object, not the type of request that the manager expects.
    BaseEventParams notARequest;
    EXPECT_EQ(manager->OpenUI(&notARequest), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIManager OpenUI Fail"));
    // Cleared so that the next match must come from the unknown name and not from the bad request.
    log.Clear();
    EXPECT_EQ(OpenScreen("NoSuchUI"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIManager OpenUI Fail"));
    // The level-clear screen's name has a lower-case "c"; the other spelling names nothing.
    EXPECT_EQ(OpenScreen("LevelClearUI"), nullptr);
    manager->CloseUI(&notARequest);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIManager CloseUI Fail"));
    EXPECT_EQ(manager->GetStackUINames(), std::vector<std::string>{"A"});
    // A failed request must not leave anything parked either.
    EXPECT_TRUE(manager->hiddenList.empty());
    EXPECT_EQ(panel->Order(), 199);
    EXPECT_TRUE(closed.empty());
}

TEST_F(ScreenTest, AnAnimatedScreenRefusesTapsUntilItsOpenAnimationHasPlayed) {
    RegisterProbe("Below");
    RegisterProbe("Anim", {.openLength = 0.5f, .closeLength = 0.3f});
    OpenScreen("Below");
    // Drops the sound of opening "Below", so the next check can only hear "Anim".
    ForgetSounds();
    auto* ui = static_cast<ProbeUI*>(OpenScreen("Anim"));
    EXPECT_TRUE(Played("ui_open"));
    EXPECT_FALSE(ui->CanClick());
    // The screen below is paused before the new one is initialised, and AfterOpen is missing until
    // the animation ends.
    EXPECT_EQ(ProbeUI::journal, (std::vector<std::string>{"Below:Init", "Below:AfterOpen", "Below:Pause", "Anim:Init"}));
    Engine::GameObject* btn = TestSupport::FindByPath(ui->gameObject(), "Panel/Btn");
    TestSupport::TapResult r = TestSupport::Tap(btn);
    // The tap lands on the mask that covers the screen while it is animating.
    EXPECT_EQ(r.hit->name(), "Musk");
    EXPECT_EQ(ui->clicks, 0);
    StepUntil([&] { return ui->CanClick(); }, 60);
    EXPECT_EQ(ProbeUI::journal.back(), "Anim:AfterOpen");
    TestSupport::Tap(btn);
    EXPECT_EQ(ui->clicks, 1);

    // The screen below is resumed when the top one starts closing, not when it is parked.
    ForgetSounds();
    Engine::Task<void> closing = ui->Close();
    EXPECT_TRUE(Played("ui_close"));
    EXPECT_EQ(ProbeUI::journal.back(), "Below:Resume");
    EXPECT_FALSE(closing.IsCompleted());
    // The screen stays on the stack until its close animation has ended, although the one below is
    // already running again.
    EXPECT_EQ(manager->GetTopUIName(), "Anim");
    StepUntil([&] { return closing.IsCompleted(); }, 60);
    EXPECT_EQ(closed, std::vector<std::string>{"Anim"});
}

TEST_F(ScreenTest, ReopeningDuringTheCloseAnimationKeepsTheScreenOpen) {
    RegisterProbe("Anim", {.openLength = 0.2f, .closeLength = 0.5f});
    BaseUI* ui = OpenScreen("Anim");
    StepUntil([&] { return ui->CanClick(); }, 60);
    Engine::Task<void> closing = ui->Close();
    // 0.1 s into a close of 0.5 s, so the screen is still on the stack when it is opened again.
    Frames(3);
    EXPECT_EQ(OpenScreen("Anim"), ui);
    // The overtaken close still completes its task, so whoever awaits it is not left hanging; it
    // just does not park the screen.
    StepUntil([&] { return closing.IsCompleted(); }, 60);
    Frames(30);
    EXPECT_EQ(manager->GetTopUIName(), "Anim");
    EXPECT_TRUE(ui->gameObject()->activeInHierarchy());
    EXPECT_TRUE(closed.empty());
}

TEST_F(ScreenTest, ACloseOvertakenByAReopenAndASecondCloseParksOnceAtTheEndOfTheLast) {
    RegisterProbe("Anim", {.animBlock = true, .openLength = 0.2f, .closeLength = 1.0f});
    BaseUI* ui = OpenScreen("Anim");
    StepUntil([&] { return ui->CanClick(); }, 60);
    // This close would end at 1.0 s. The reopening at 0.2 s and its animation bring the second
    // close to start at about 0.4 s, so that one ends at about 1.4 s.
    Engine::Task<void> first = ui->Close();
    Frames(6);  // 0.2 s into the first close
    OpenScreen("Anim");
    StepUntil([&] { return ui->CanClick(); }, 60);
    Engine::Task<void> second = ui->Close();
    ASSERT_FALSE(first.IsCompleted());
    StepUntil([&] { return first.IsCompleted(); }, 60);
    EXPECT_FALSE(second.IsCompleted());
    // The first close has run out while the second is still playing, and it must not park the
    // screen early.
    EXPECT_EQ(manager->GetTopUIName(), "Anim");
    EXPECT_TRUE(closed.empty());
    StepUntil([&] { return second.IsCompleted(); }, 60);
    EXPECT_EQ(closed, std::vector<std::string>{"Anim"});
    // The panel fades out along with this screen, so it gets 40 more frames to finish.
    Frames(40);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(ScreenTest, AScreenDestroyedWhileClosingLeavesNoPanelAndNoStackEntry) {
    // Wants no panel, so the panel seen below can only belong to "Anim" and has to go with it.
    RegisterProbe("Below", {.hasBlock = false});
    RegisterProbe("Anim", {.openLength = 0.1f, .closeLength = 0.5f});
    OpenScreen("Below");
    BaseUI* ui = OpenScreen("Anim");
    EXPECT_TRUE(panel->IsShown());
    Engine::Task<void> closing = ui->Close();
    Engine::Destroy(ui->gameObject());
    Frames(30);
    // The close cannot finish on a destroyed object, so its task ends as cancelled and not as
    // completed.
    EXPECT_TRUE(closing.IsCanceled());
    EXPECT_EQ(manager->GetStackUINames(), std::vector<std::string>{"Below"});
    EXPECT_FALSE(panel->IsShown());
    // The destroyed screen must not be handed out again as a parked one; a new one has to be made.
    EXPECT_EQ(OpenScreen("Anim") != nullptr, true);
}

TEST_F(ScreenTest, ClosingTwiceResumesTwiceAndSendsOneNotice) {
    RegisterProbe("Below");
    RegisterProbe("Top");
    OpenScreen("Below");
    BaseUI* top = OpenScreen("Top");
    // Forgets the opening calls, so the journal holds only what the two closes cause.
    ProbeUI::journal.clear();
    top->Close().Forget();
    top->Close().Forget();
    // The first close ends within its call, so the second finds the screen no longer open: one
    // resume and one notice in all.
    EXPECT_EQ(ProbeUI::journal, (std::vector<std::string>{"Below:Resume"}));
    EXPECT_EQ(closed, std::vector<std::string>{"Top"});
}

TEST_F(ScreenTest, ACloseOfAScreenThatIsNotOpenDoesNothing) {
    // Three screens, so that a second resume would reach the bottom one.
    RegisterProbe("Bottom");
    RegisterProbe("Middle");
    RegisterProbe("Top");
    RegisterProbe("Anim", {.openLength = 0.1f, .closeLength = 0.5f});
    OpenScreen("Bottom");
    OpenScreen("Middle");
    BaseUI* top = OpenScreen("Top");
    ProbeUI::journal.clear();
    top->Close().Forget();
    Engine::Task<void> again = top->Close();
    // Closing a parked screen gives back a finished task, so awaiting it does not block.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(ProbeUI::journal, (std::vector<std::string>{"Middle:Resume"}));
    EXPECT_EQ(closed, std::vector<std::string>{"Top"});
    EXPECT_TRUE(panel->IsShown()) << "the panel stays under the open screen";

    // A second close during the close animation ends with the first and resumes nothing more.
    BaseUI* anim = OpenScreen("Anim");
    StepUntil([&] { return anim->CanClick(); }, 60);
    // Drops the pause of "Middle" and the opening calls of "Anim".
    ProbeUI::journal.clear();
    Engine::Task<void> first = anim->Close();
    Frames(3);
    Engine::Task<void> second = anim->Close();
    EXPECT_FALSE(second.IsCompleted());
    StepUntil([&] { return first.IsCompleted(); }, 60);
    // The second task may finish a frame after the first, so it gets one more.
    Frames(1);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(ProbeUI::journal, (std::vector<std::string>{"Middle:Resume"}));
    EXPECT_EQ(closed, (std::vector<std::string>{"Top", "Anim"}));
    EXPECT_EQ(manager->GetStackUINames(), (std::vector<std::string>{"Bottom", "Middle"}));
}

TEST_F(ScreenTest, AScreenWithoutSoundOpensAndClosesSilently) {
    RegisterProbe("Quiet");
    // Registered again under the same path, so this template takes the place of the probe's: a
    // plain BaseUI with its sound switched off.
    Engine::Templates::Register("UI/Quiet", [] {
        ScreenTemplate t("Quiet");
        t.root->AddComponent<BaseUI>()->IsPlaySound = false;
        return t.root;
    });
    // Clears earlier sounds, so that both checks below speak only of this screen.
    ForgetSounds();
    OpenScreen("Quiet")->Close().Forget();
    EXPECT_FALSE(Played("ui_open"));
    EXPECT_FALSE(Played("ui_close"));
    EXPECT_EQ(closed, std::vector<std::string>{"Quiet"});
}

} // namespace
} // namespace UITests
