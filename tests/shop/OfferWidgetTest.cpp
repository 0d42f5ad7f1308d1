// The offer badge: which taps open the offer dialog and what the opening records, and the
// countdown that collapses the badge when the offer ends.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ShopTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"
#include "shop/OfferUI.h"
#include "shop/OfferWidget.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

class OfferWidgetTest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        ScreenTemplate::RegisterPlaceholder(UIName::MainUI);
        ScreenTemplate::RegisterPlaceholder(UIName::GameUI);
        auto& m = LogicMng::Instance();
        m.OfferLogic = std::make_shared<OfferLogic>();
        MakePlayer(false, false, 20);
        // The offer runs before any badge is made, so each badge starts with a live countdown.
        m.OfferLogic->OpenOffer("sale1");
        // This flag and isGaming are static or shared state that outlasts a test, so TearDown sets
        // both back to false.
        GameStart::IsStarted = true;
        records.Listen("OpenLimitedSaleUI");
    }
    void TearDown() override {
        GameStart::IsStarted = false;
        GameCtrl::Instance().isGaming = false;
        LogicMng::Reset();
        Fixture::TearDown();
    }
    /// A badge on the screen `host`, opened for it.
    static OfferWidget* BadgeOn(std::string_view host, bool isInGameUI) {
        Orvane::UI::BaseUI* screen = UIHelp::Open(host);
        Engine::GameObject* slot = ScreenTemplate::AddObject(screen->gameObject(), "OfferWidget", {0, 0}, {130, 130});
        OfferWidget* badge = OfferWidget::AddTo(slot, isInGameUI);
        // The badge gets two frames to start up before a test changes its fields or taps it.
        Frames(2);
        return badge;
    }
    static void CloseOffer() {
        UIHelp::Close(UIName::OfferUI);
        StepUntil([] { return !IsOpen(UIName::OfferUI); }, 300);
    }

    RecordTest::TrackRecorder records;
};

TEST_F(OfferWidgetTest, ATapOpensTheDialogOnlyThroughTheGatesAndRecordsItsOpener) {
    // isCanClick false blocks the home badge. The in-level badge also needs a running level, while
    // the home badge opens with `gaming` false. `from` is 1 for the home badge and 2 for the
    // in-level one; it isn't compared in the cases that don't open.
    struct Case {
        const char* name;
        const char* host;
        bool isInGameUI;
        bool canClick;
        bool gaming;
        bool opens;
        int from;
    } cases[] = {
        {"home", "MainUI", false, true, false, true, 1},
        {"homeBlocked", "MainUI", false, false, false, false, 0},
        {"inLevel", "GameUI", true, true, true, true, 2},
        {"inLevelOutsideALevel", "GameUI", true, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder serves all cases of this test, so it is cleared for the count of one
        // opening per case to hold.
        records.seen.clear();
        OfferWidget* badge = BadgeOn(c.host, c.isInGameUI);
        badge->isCanClick = c.canClick;
        GameCtrl::Instance().isGaming = c.gaming;
        int closes = 0;
        badge->closeAction = [&] { ++closes; };
        TestSupport::Tap(badge->ThisBtn->gameObject());
        // An expected opening ends the wait early. For a blocked tap all ten frames run, so that a
        // late opening would still be noticed.
        if (c.opens) StepUntil([] { return IsOpen(UIName::OfferUI); }, 10);
        else Frames(10);
        EXPECT_EQ(IsOpen(UIName::OfferUI), c.opens);
        const auto opened = records.Of("OpenLimitedSaleUI");
        // This has to be an ASSERT, because the first record is indexed next.
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(opened[0]["From"], c.from);
            auto* dialog = dynamic_cast<OfferUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::OfferUI));
            // An open dialog doesn't take clicks at once, and a tap on its close button before
            // that could be lost.
            StepUntil([&] { return dialog->CanClick(); }, 300);
            TestSupport::Tap(dialog->CloseBtn->gameObject());
            StepUntil([] { return !IsOpen(UIName::OfferUI); }, 300);
            EXPECT_EQ(closes, 1) << "the badge's close action runs after the dialog";
        }
        // Two cases in a row use the same host, so the screen must be fully closed before the next
        // badge is put on it.
        UIHelp::Close(c.host);
        StepUntil([&] { return !IsOpen(c.host); }, 300);
    }
}

TEST_F(OfferWidgetTest, TheCountdownTicksEachSecondAndTheBadgeCollapsesWhenTheOfferEnds) {
    OfferWidget* badge = BadgeOn(UIName::MainUI, false);
    // The badge's own rect serves as the size transform; the cast relies on UI objects having a
    // RectTransform.
    badge->sizeTransform = static_cast<Engine::RectTransform*>(badge->transform());
    // The time left is in milliseconds, as its use in the second Advance shows.
    const auto left = [] { return LogicMng::Instance().OfferLogic->getLeftTime(); };
    ASSERT_GT(left(), 2000);
    Frames(31);
    // A copy, because the label is rewritten later and the old text is needed for the comparison.
    const std::string first = badge->ShowLastTime->text();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(badge->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(badge->ShopItem->activeSelf());
    // Advance moves the clock; the label is refreshed only by the frames that follow, so both are
    // needed.
    Advance(std::chrono::seconds(5));
    Frames(31);
    EXPECT_NE(badge->ShowLastTime->text(), first) << "refreshed within a second";

    // The time left is read again here, after the five seconds above. With 7000 ms left the clock
    // moves 8000 ms, one second past the end of the offer.
    Advance(std::chrono::milliseconds(left() + 1000));
    Frames(31);
    // The end shows in two places: the scale drops from 1 to 0 and the item node is switched off.
    EXPECT_EQ(badge->transform()->localScale().x, 0.0f);
    EXPECT_FALSE(badge->ShopItem->activeSelf());
}

} // namespace
