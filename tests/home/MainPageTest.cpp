// The home page's play decision: the level-start dialog only where it is due.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/event/YarvEventManager.h"
#include "core/time/DateTimeUtil.h"
#include "home/HomeScreens.h"
#include "home/LifeBuyUI.h"
#include "home/MainPage.h"
#include "ui/ScreenTemplate.h"
#include "play/LevelFlowFixture.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/guide/GuideLogic.h"
#include "shell/LogicMng.h"

namespace {

using LevelFlowTest::LevelFlowFixture;
using Orvane::EventManager::YarvEventManager;

// Pages are created bare, with startGame replaced by a counter, so starting a level only raises a
// number.
class MainPageTest : public LevelFlowFixture {};

TEST_F(MainPageTest, PlayOpensTheLevelStartDialogOnlyOnceAddTimeIsOpenOrOnHardLevels) {
    struct Case {
        int level;
        std::string_view dialog;  // empty: the level starts at once
    } cases[] = {
        {13, {}},                           // add-time locked, normal badge
        {2, UIName::LevelStartUI},          // hard before any booster is unlocked
        {3, UIName::LevelStartUI},          // extreme
        {14, UIName::LevelStartUI},         // add-time unlocked
        {30, UIName::LevelStartWithWinContinuityUI},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        player().Level = c.level;
        auto* page = Engine::GameObject::Create("MainPage")->AddComponent<MainPage>();
        int started = 0;
        page->startGame = [&] { ++started; };
        // Called directly, the check skips the tap gate of onPlayBtnClick, so no gain animation
        // has to run first.
        page->checkLevelStartUI();
        if (c.dialog.empty()) {
            EXPECT_EQ(started, 1);
            EXPECT_FALSE(IsOpen(UIName::LevelStartUI));
            Engine::DestroyImmediate(page->gameObject());
            continue;
        }
        EXPECT_EQ(started, 0);
        // The cast also accepts the win-continuity dialog, which is a kind of LevelStartUI, so one
        // path serves both names.
        auto* ui = dynamic_cast<LevelStartUI*>(screens().GetUIByName(c.dialog));
        ASSERT_NE(ui, nullptr);
        // The dialog has two gates, its own CanClick and the guide's guideCanClick, and the tap
        // waits for both.
        StepUntil([&] { return ui->CanClick() && ui->guideCanClick; }, 120);
        EXPECT_FALSE(ui->closeAction) << "closing leaves the player on the home page";
        DoubleTap(ui->closeBtn);
        StepUntil([&] { return !IsOpen(c.dialog); }, 60);
        EXPECT_EQ(started, 0);
        // Each case makes its own page, so the old one is removed at once and does not linger into
        // the next.
        Engine::DestroyImmediate(page->gameObject());
    }

    // Play in the dialog starts through the page, once.
    player().Level = 14;
    auto* page = Engine::GameObject::Create("MainPage")->AddComponent<MainPage>();
    int started = 0;
    page->startGame = [&] { ++started; };
    page->checkLevelStartUI();
    auto* ui = dynamic_cast<LevelStartUI*>(screens().GetUIByName(UIName::LevelStartUI));
    ASSERT_NE(ui, nullptr);
    StepUntil([&] { return ui->CanClick() && ui->guideCanClick; }, 120);
    // Two taps in a row must still start the level once.
    DoubleTap(ui->okBtn);
    EXPECT_EQ(started, 1);
}

TEST_F(MainPageTest, PlayStartsOncePerGainAnimationAndWithoutALifeOpensTheLivesDialog) {
    HomeScreens::Register();
    // At level 13 no level-start dialog is due, so an accepted tap reaches startGame directly.
    player().Level = 13;
    auto* page = Engine::GameObject::Create("MainPage")->AddComponent<MainPage>();
    int started = 0;
    page->startGame = [&] { ++started; };
    page->onPlayBtnClick();
    EXPECT_EQ(started, 0) << "a page takes no taps before its gain animation";
    // PlayAnim opens the tap gate when it ends. Its task is kept so the test can wait for that
    // moment.
    auto gain = page->PlayAnim();
    StepUntil([&] { return gain.IsCompleted(); }, 30);

    player().Life = 0;
    player().LostLifeTime = DateTimeUtil::Now();
    // The lives are checked before the level starts. This tap must not use up the page's one
    // start, because the tap after the dialog closes works without another gain animation.
    page->onPlayBtnClick();
    EXPECT_EQ(started, 0);
    auto* lives = dynamic_cast<LifeBuyUI*>(screens().GetUIByName(UIName::LifeBuyWithRVUI));
    ASSERT_NE(lives, nullptr) << "no life: the dialog with the video";
    EXPECT_EQ(lives->titleText->text(), "No More Lives");
    lives->closeUI();
    StepUntil([&] { return !IsOpen(UIName::LifeBuyWithRVUI); }, 60);

    player().Life = 5;
    page->onPlayBtnClick();
    page->onPlayBtnClick();
    EXPECT_EQ(started, 1) << "a second tap before the page closes starts nothing";
    // The same page is reused, and running its gain animation again stands for the next opening.
    gain = page->PlayAnim();
    StepUntil([&] { return gain.IsCompleted(); }, 30);
    page->onPlayBtnClick();
    EXPECT_EQ(started, 2) << "the page takes taps again after the next opening's gain animation";
}

// The booster tutorials of the level-start dialog, as a restarted game finds them saved.
class MainPageGuideTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        // LogicMng is emptied first, so the guide logic is the only one these tests install.
        LogicMng::Reset();
        LogicMng::Instance().GuideLogic = std::make_shared<GuideLogic>();
        LogicMng::Instance().GuideLogic->Init();
    }
    void TearDown() override {
        // Event handlers are removed before the logic objects go, so none is left that could call
        // into a destroyed guide.
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        LogicMng::Reset();
        LevelFlowFixture::TearDown();
    }
};

TEST_F(MainPageGuideTest, PlayOpensTheDialogWhileItsUnlockTutorialIsDueAndResumesItsSavedStep) {
    // For the storm tutorial a saved 3 means finished, while 0, 1 and 2 still bring up the dialog
    // at level 10. At level 11 a saved 1 no longer does, so the level has to match as well as the
    // step.
    struct Case {
        const char* what;
        int level;
        GuideType type;
        int saved;   // the tutorial's saved step
        bool dialog; // false: the level starts at once
    } cases[] = {
        {"storm level reached at home", 10, GuideType::UnlockStorm, 0, true},
        {"storm tutorial begun before a restart", 10, GuideType::UnlockStorm, 1, true},
        {"storm booster picked before a restart", 10, GuideType::UnlockStorm, 2, true},
        {"storm tutorial finished", 10, GuideType::UnlockStorm, 3, false},
        {"past the storm level", 11, GuideType::UnlockStorm, 1, false},
        {"add-time tutorial begun before a restart", 14, GuideType::UnlockTime, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player().Level = c.level;
        // GuideSteps is indexed by the numeric value of the guide type.
        DataMng::Instance().OtherData->GuideSteps[static_cast<size_t>(c.type)] = c.saved;
        auto* page = Engine::GameObject::Create("MainPage")->AddComponent<MainPage>();
        int started = 0;
        page->startGame = [&] { ++started; };
        page->checkLevelStartUI();
        auto* ui = dynamic_cast<LevelStartUI*>(screens().GetUIByName(UIName::LevelStartUI));
        EXPECT_EQ(ui != nullptr, c.dialog);
        EXPECT_EQ(started, c.dialog ? 0 : 1);
        if (ui) {
            auto& guide = *LogicMng::Instance().GuideLogic;
            // The tutorial does not have to be running as soon as the dialog exists. Invalid means
            // that no guide is current.
            StepUntil([&] { return guide.curType != GuideType::Invalid; }, 120);
            EXPECT_EQ(guide.curType, c.type);
            // A tutorial not yet begun moves from 0 to step 1 when it starts, while a saved 2
            // stays 2, hence the maximum.
            EXPECT_EQ(GuideLogic::StepOf(c.type), std::max(1, c.saved));
            // The guide is stopped before its dialog closes. Left current, it would satisfy the
            // next case's wait before that case's own guide had started.
            guide.stopGuide(c.type);
            // The close is not awaited; the frames that follow let it finish before the page is
            // destroyed.
            ui->Close().Forget();
            Frames(30);
        }
        Engine::DestroyImmediate(page->gameObject());
    }
}

} // namespace
