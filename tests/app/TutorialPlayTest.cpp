// The tutorials in the running game: the first level of a fresh install played through its guide
// to the win by taps, each booster's guide on its unlock level played to its last step, and the
// guides of the level-start and fail dialogs played by taps on their lifted toggles.
#include <gtest/gtest.h>

#include "FreshProcess.h"
#include "levels/ToyItems.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "app/StartWiring.h"
#include "board/GroundView.h"
#include "board/HintItem.h"
#include "board/HintLogic.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "board/ToyTemplates.h"
#include "core/event/YarvEventManager.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/physics/Rigidbody.h"
#include "home/NotificationManager.h"
#include "play/LevelSeamFakes.h"
#include "play/ctrl/GameCtrl.h"
#include "play/screen/GameGoalView.h"
#include "play/screen/GameUI.h"
#include "play/screen/TargetItem.h"
#include "play/screen/GroundBottomView.h"
#include "play/guide/GuideLogic.h"
#include "play/dialogs/BuyItemUI.h"
#include "play/guide/GuideUI.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelSelectItem.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/OutOfUI.h"
#include "platform/RemoteConfigService.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

using namespace Engine;

// The cases drive the real game through taps on the board and on its screens. StartAndEnter brings
// one process up and wraps the level play so that a win is heard, StartAtHome uses two processes
// to reach the home screen at a chosen level, and WaitForTheClock leads into a running level. The
// toy pickers read the row and the goals to choose the next toy, and TapOnBoard with Settle turns
// that choice into one finished move. The static helpers expect a level to be open, as they use
// the game screen without testing for it.
class TutorialPlayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FreshProcess();
    }
    void TearDown() override {
        // The lent play is a member of this fixture, so it is taken back before the fixture goes.
        // The test skips the call when there is no GameCtrl.
        if (GameCtrl::HasInstance()) GameCtrl::Instance().LendPlay(nullptr);
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    void FreshProcess() { TestSupport::FreshGameProcess(dataDir); }
    void StartAndEnter() {
        bool opened = false;
        Scene::Instance().LoadSceneNow(0);
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            TrackEventType::AppOpen, Orvane::Track::TrackEventListener(this, [&opened](const auto&) { opened = true; }));
        StepUntil([&] { return opened; }, 400);
        StepUntil([] { return Screens()->GetUIByName(UIName::LoadingUI) == nullptr; }, 200);
        // The real play is fetched before the wrapper is lent, so inner is the real one. The hook
        // notes the win and then calls the real finish, without which the level would not go on to
        // its clear screen. A second start in the same case sets the wrapper up again.
        play.inner = &GameCtrl::Instance().Play();
        play.finish_ = [this] {
            won = true;
            play.inner->finish();
        };
        GameCtrl::Instance().LendPlay(&play);
    }
    /// A fresh install's first process, then one that starts at home on `level` with the guides of
    /// `done` finished and `stock` of each pre-level booster.
    void StartAtHome(int level, std::initializer_list<GuideType> done = {}, int stock = 0) {
        // The first process plays the fresh install into level 1 and lets it settle before the
        // records are rewritten. The home screen only opens on the second start.
        StartAndEnter();
        WaitForTheClock();
        auto& player = *DataMng::Instance().PlayerData;
        player.Level = level;
        player.StormNum(stock);
        player.AddTimeNum(stock);
        player.Save();
        auto& other = *DataMng::Instance().OtherData;
        // A step of 99 marks a guide as finished, which keeps it from starting in the case.
        for (GuideType t : done) other.GuideSteps[static_cast<size_t>(t)] = 99;
        // The weekly-toy guide is not what these cases are about.
        other.GuideSteps[static_cast<size_t>(GuideType::PassItem)] = 99;
        // Today's daily bonus is taken, so that no home popup lies over the level started below.
        other.LastDailyBonusTime = DateTimeUtil::Now();
        other.Save();
        TestSupport::MarkRemoveAdOfferSeen();
        FreshProcess();
        StartAndEnter();
        // A failed assertion leaves only this helper. A caller that must not go on wraps the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Screens()->GetTopUIName(), "MainUI");
        // The season the home screen has just joined counts as announced: no start dialog lies
        // over the levels of these cases.
        DataMng::Instance().PassData->PopStart = true;
        DataMng::Instance().PassData->Save();
    }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
    template <class T>
    static T* Open(std::string_view name) {
        // Null means that no screen of this name is open or that it is of another type, so the
        // result also serves as a test for "is open".
        return dynamic_cast<T*>(Screens()->GetUIByName(name));
    }
    static GuideLogic& guide() { return *LogicMng::Instance().GuideLogic; }
    static GuideUI* overlay() { return dynamic_cast<GuideUI*>(Screens()->GetUIByName(UIName::GuideUI)); }
    static GameUI* game() { return dynamic_cast<GameUI*>(Screens()->GetUIByName(UIName::GameUI)); }
    /// Runs until the in-level screen's start sequence has started the clock.
    void WaitForTheClock() {
        // The screen is tested first, since there is none in the early frames. The 150 frames
        // after it add five seconds at 30 frames a second.
        StepUntil([] { return game() && GameCtrl::Instance().isGaming && GameCtrl::Instance().IsPopupFinish; }, 600);
        Frames(150);
    }

    /// A board toy that is neither in the row nor leaving: of the row's first kind when there is one,
    /// or with `apart` of a kind the row does not hold.
    static Toy* NextToy(bool apart = false) {
        MatchLogic* rules = MatchLogic::instance;
        GroundView* board = game()->groundView;
        std::set<std::string> held;
        std::string want;
        // The row holds indexes into toyDataList. Toys that are already matching are passed over,
        // as they are about to leave and can no longer be completed. With kinds A and B in the
        // row, want becomes A and held becomes both.
        for (int i : rules->targetIndexList)
            if (!rules->toyDataList[static_cast<size_t>(i)]->isMatching) {
                held.insert(rules->toyDataList[static_cast<size_t>(i)]->id());
                if (want.empty()) want = rules->toyDataList[static_cast<size_t>(i)]->id();
            }
        Toy* any = nullptr;
        for (auto& ref : board->toys) {
            Toy* t = ref.get();
            if (!t || rules->toyDataList[static_cast<size_t>(t->index)]->isMatching) continue;
            bool inRow = false;
            for (int i : rules->targetIndexList) inRow |= i == t->index;
            if (inRow) continue;
            // With `apart` the kind must be missing from the row; otherwise an empty row takes any
            // toy, and a row led by A takes another A.
            if (apart ? !held.count(t->toyItem->id) : want.empty() || t->toyItem->id == want) return t;
            if (!any) any = t;
        }
        // When no kind fits, the first free toy is returned, and null when the board has no free
        // toy at all.
        return any;
    }
    /// Lays the toy alone in the middle of the board, the others out of the way, and taps it.
    static void TapOnBoard(Toy* t) {
        GroundView* board = game()->groundView;
        float x = -3;
        // The other toys are lined up at z -3, the first at x -3, the second at -2.8, the third at
        // -2.6. Being kinematic they stay there and cannot roll in front of the tapped toy.
        for (auto& ref : board->toys)
            if (Toy* o = ref.get(); o && o != t) {
                o->rigidBody->setIsKinematic(true);
                o->transform()->setPosition({x, 0.5f, -3});
                x += 0.2f;
            }
        // Kinematic as well, so that it does not fall or get pushed between being laid down and
        // being tapped.
        t->rigidBody->setIsKinematic(true);
        t->transform()->setPosition({0, 0.5f, 0});
        t->transform()->setRotation(Quaternion::Identity());
        // The new positions get two frames to take effect before the tap looks for what lies under
        // it.
        Frames(2);
        Vector3 p = board->toyCamera->WorldToScreenPoint(t->transform()->position());
        TestSupport::TapAt({p.x, p.y});
    }
    /// A board toy of the row's first kind, else of a goal still wanted.
    static Toy* GoalToy() {
        // Unlike NextToy this has no fallback: when no toy of the wanted kind is free the result
        // is null, and the caller waits.
        MatchLogic* rules = MatchLogic::instance;
        std::string want;
        for (int i : rules->targetIndexList)
            if (!rules->toyDataList[static_cast<size_t>(i)]->isMatching) {
                want = rules->toyDataList[static_cast<size_t>(i)]->id();
                break;
            }
        // Reached with an empty want only when the row has nothing left to complete. The test on
        // want.empty() makes the first open goal win and leaves a kind taken from the row alone.
        for (const auto& [id, left] : rules->goalsDic)
            if (want.empty() && left > 0) want = id;
        for (auto& ref : game()->groundView->toys) {
            Toy* t = ref.get();
            if (t && t->toyItem->id == want && !rules->toyDataList[static_cast<size_t>(t->index)]->isMatching &&
                std::find(rules->targetIndexList.begin(), rules->targetIndexList.end(), t->index) ==
                    rules->targetIndexList.end())
                return t;
        }
        return nullptr;
    }
    /// A board toy whose kind the row holds fewer than twice, so that the row fills without a match.
    static Toy* UnmatchedToy() {
        MatchLogic* rules = MatchLogic::instance;
        std::map<std::string, int> held;
        // Matching toys are counted here too. With two of A in the row a third A would make a
        // match, so A is refused and a kind held once or not at all is taken. A kind missing from
        // the map reads as 0.
        for (int i : rules->targetIndexList) ++held[rules->toyDataList[static_cast<size_t>(i)]->id()];
        for (auto& ref : game()->groundView->toys) {
            Toy* t = ref.get();
            // A weekly toy is collected on its own and never fills the row.
            if (t && held[t->toyItem->id] < 2 && !ToyItems::IsWeeklyItem(t->toyItem.get()) &&
                std::find(rules->targetIndexList.begin(), rules->targetIndexList.end(), t->index) ==
                    rules->targetIndexList.end())
                return t;
        }
        return nullptr;
    }
    void WinByTaps() {
        // The guard ends a level that cannot be won after 40 rounds. A round without a goal toy
        // waits ten frames instead, which gives a running match time to clear the row.
        for (int guard = 0; guard < 40 && !won; ++guard) {
            if (Toy* t = GoalToy()) {
                TapOnBoard(t);
                Settle();
            } else {
                Frames(10);
            }
        }
        ASSERT_TRUE(won);
    }
    /// Taps the clear screen's next button once it takes taps.
    static void TapNextOnTheClearScreen() {
        // Either of two clear screens can follow a win. If the multiplier screen is open it
        // decides alone, and null is returned until its button is active and takes clicks.
        auto next = [] () -> Button* {
            if (auto* multi = Open<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI))
                return multi->CanClick() && multi->nextBtn->gameObject()->activeInHierarchy() ? multi->nextBtn : nullptr;
            if (auto* plain = Open<LevelClearUI>(UIName::LevelClearUI))
                return plain->CanClick() && plain->nextBtn->gameObject()->activeInHierarchy() ? plain->nextBtn : nullptr;
            return nullptr;
        };
        StepUntil([&] { return next() != nullptr; }, 900);
        // Asked again after the wait, as the wait can also end by running out of frames.
        ASSERT_NE(next(), nullptr) << "no clear screen to go on from";
        TestSupport::Tap(next()->gameObject());
    }
    /// Gives up the continue offer: its first close turns it into the last chance, the second loses.
    static void DeclineTheContinue() {
        for (int n = 0; n < 2; ++n) {
            StepUntil([] { auto* ui = Open<OutOfUI>(UIName::OutOfUI); return ui && ui->CanClick(); }, 300);
            Frames(30);
            // The dialog is looked up again after the extra frames, so that the tap goes to the
            // one that is open now.
            auto* ui = Open<OutOfUI>(UIName::OutOfUI);
            ASSERT_NE(ui, nullptr) << "close " << n;
            TestSupport::Tap(ui->closeBtn->gameObject());
        }
    }
    // chooseObjs lists what the guide has raised above its mask. Without an overlay nothing is
    // lifted.
    static bool Lifted(const GameObject* go) {
        GuideUI* ui = overlay();
        if (!ui) return false;
        for (const auto& ref : ui->chooseObjs)
            if (ref.get() == go) return true;
        return false;
    }
    // Runs in fine steps of 0.01 seconds, up to 6 seconds while the row is still moving and then
    // half a second more, so that a match set off by the last toy can play out.
    static void Settle() {
        StepUntil([] { return !game()->IsTargetViewMoving(); }, 600, 0.01f);
        Frames(50, 0.01f);
    }

    /// The hand of the select-toy step sits on its toy, mirrors in the rightmost fifth of the screen
    /// and restarts its click when the hidden overlay shows again.
    static void CheckTheHand() {
        // Needs the select-toy guide to be running, as it takes the toy from the objects that
        // guide has lifted. The toy is moved about and put back, so the caller can go on to play
        // with it.
        GuideUI* ui = overlay();
        ASSERT_TRUE(ui->isFollowTarget);
        ASSERT_FALSE(ui->chooseObjs.empty());
        Toy* target = ui->chooseObjs.front()->GetComponent<Toy>();
        ASSERT_NE(target, nullptr);
        Camera* toyCamera = game()->groundView->toyCamera;
        Canvas* canvas = Canvas::Of(ui->gameObject());
        Camera* uiCamera = canvas ? canvas->eventCamera() : nullptr;
        Vector3 saved = target->transform()->position();
        target->rigidBody->setIsKinematic(true);
        // 0.9 lies in the rightmost fifth, which begins at 0.8, and flips the hand to -1. The last
        // spot shows that the flip is undone again when the toy goes back to the left.
        struct Spot {
            float screenX;
            float scaleX;
        } spots[] = {{0.5f, 1}, {0.9f, -1}, {0.3f, 1}};
        for (const auto& s : spots) {
            // Only x is replaced. The height and the depth from the projection are kept, so the
            // toy slides sideways at the same distance from the camera; on a screen 1000 wide, 0.9
            // puts it at 900.
            Vector3 at = toyCamera->WorldToScreenPoint(saved);
            at.x = s.screenX * static_cast<float>(Screen::width());
            target->transform()->setPosition(toyCamera->ScreenToWorldPoint(at));
            Frames(2);
            Vector3 want = toyCamera->WorldToScreenPoint(target->transform()->position());
            Vector2 hand = RectTransformUtility::WorldToScreenPoint(uiCamera, ui->HandObj->transform()->position());
            EXPECT_NEAR(hand.x, want.x, 1.0f) << s.screenX;
            EXPECT_NEAR(hand.y, want.y, 1.0f) << s.screenX;
            EXPECT_EQ(ui->HandObj->transform()->localScale().x, s.scaleX) << s.screenX;
        }
        // The place is restored before physics takes over again, so the toy does not drop from the
        // last spot.
        target->transform()->setPosition(saved);
        target->rigidBody->setIsKinematic(false);

        // The level pause hides the overlay of this guide; the resume restarts the hand's click.
        guide().guideSetUIVisible(GuideType::Hint, false);
        EXPECT_TRUE(ui->gameObject()->activeSelf()) << "another guide's visibility is not this one's";
        guide().guideSetUIVisible(GuideType::SelectToy, false);
        EXPECT_FALSE(ui->gameObject()->activeSelf());
        // Counted while the overlay is hidden, so the one play more that is asserted below belongs
        // to the resume.
        size_t clicks = ui->HandAnimator->PlayHistory().size();
        Frames(5);
        guide().guideSetUIVisible(GuideType::SelectToy, true);
        EXPECT_TRUE(ui->gameObject()->activeSelf());
        ASSERT_EQ(ui->HandAnimator->PlayHistory().size(), clicks + 1);
        EXPECT_EQ(ui->HandAnimator->PlayHistory().back(), "Click");
        // A time near zero shows that the click began again and did not go on from where it was.
        EXPECT_NEAR(ui->HandAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 0.01f);
    }

    /// The real level, with its win heard on the way.
    PlayTest::FakeLevelPlay play;
    // Set by the finish hook and not cleared by a new start, so it serves one win in a case.
    bool won = false;
};

// The first half checks that time stands still while the guide runs and that each tapped toy moves
// it one step on. The second half checks that the clock starts again and that ordinary matching
// then wins the level.
TEST_F(TutorialPlayTest, TheFirstLevelOfAFreshInstallIsPlayedThroughItsGuideToTheWin) {
    StartAndEnter();
    WaitForTheClock();
    ASSERT_EQ(GameCtrl::Instance().PlayingLevel, 1);
    ASSERT_EQ(guide().curType, GuideType::SelectToy);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(GameCtrl::Instance().isPause) << "the first level keeps its taps during the guide";
    double left = GameCtrl::Instance().timeMgr.GetGameLeftTime();
    Frames(60);
    // Compared exactly: even one frame's worth of time taken off during the guide fails the case.
    EXPECT_EQ(GameCtrl::Instance().timeMgr.GetGameLeftTime(), left) << "the clock stands still while guiding";

    CheckTheHand();

    // The step is read before the tap, so it must be 1, 2 and 3 in the three rounds. The tap of
    // the last round ends the guide.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(GuideLogic::StepOf(GuideType::SelectToy), n);
        EXPECT_FALSE(overlay()->NoButtonTxt->text().empty());
        // Any toy ends a step; three kinds apart keep the level going after the guide.
        Toy* t = NextToy(true);
        ASSERT_NE(t, nullptr);
        TapOnBoard(t);
        Settle();
    }
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(GuideType::SelectToy));
    ASSERT_FALSE(won);
    Frames(5);
    EXPECT_EQ(overlay(), nullptr);

    left = GameCtrl::Instance().timeMgr.GetGameLeftTime();
    Frames(60);
    EXPECT_LT(GameCtrl::Instance().timeMgr.GetGameLeftTime(), left) << "the clock runs once the guide is over";
    // The row now holds three different kinds. NextToy keeps returning the kind of the first one,
    // so two more taps clear it and the next kind follows.
    for (int guard = 0; guard < 80 && !won; ++guard) {
        if (Toy* t = NextToy()) {
            TapOnBoard(t);
            Settle();
        } else {
            Frames(10);
        }
    }
    EXPECT_TRUE(won);
}

TEST_F(TutorialPlayTest, TheGoalGuideFollowsTheFirstMatchOfItsLevelAndEndsOnATap) {
    StartAndEnter();
    WaitForTheClock();
    // The level is changed in the saved record, and the second process then opens at home with
    // level 2 to be played.
    DataMng::Instance().PlayerData->Level = 2;
    DataMng::Instance().PlayerData->Save();
    FreshProcess();
    StartAndEnter();
    GameCtrl::Instance().startPuzzle();
    WaitForTheClock();
    ASSERT_EQ(GameCtrl::Instance().PlayingLevel, 2);
    EXPECT_EQ(guide().curType, GuideType::Invalid) << "the goal guide waits for a match";
    // The first toy may be of any kind. After it NextToy follows the kind in the row, so the third
    // tap completes a match and sets off the guide.
    for (int n = 0; n < 3; ++n) {
        Toy* t = NextToy();
        ASSERT_NE(t, nullptr);
        TapOnBoard(t);
        Settle();
    }
    ASSERT_EQ(guide().curType, GuideType::OnMatch);
    GuideUI* ui = overlay();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->WithArrowPanel->activeSelf());
    EXPECT_FALSE(ui->MaskNode->activeSelf());
    EXPECT_EQ(ui->WithArrowTxt->text(), "Collect the toys shown here\nto clear the level.");
    // The arrow panel sits 100 right of and 130 below the first goal card.
    GameObject* card = game()->goalView->GetFirst();
    ASSERT_NE(card, nullptr);
    Canvas* canvas = Canvas::Of(ui->gameObject());
    Camera* uiCamera = canvas ? canvas->eventCamera() : nullptr;
    // localPosition is relative to the parent, so the card is first projected to the screen and
    // then brought into the parent's rectangle before the two are compared.
    auto* parent = dynamic_cast<RectTransform*>(ui->WithArrowPanel->transform()->parent());
    Vector2 cardLocal;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        parent, RectTransformUtility::WorldToScreenPoint(uiCamera, card->transform()->position()), uiCamera,
        cardLocal));
    Vector3 arrow = ui->WithArrowPanel->transform()->localPosition();
    EXPECT_NEAR(arrow.x - cardLocal.x, 100, 0.5f);
    EXPECT_NEAR(arrow.y - cardLocal.y, -130, 0.5f);
    // Its message leaves the card it points at in sight.
    auto* panelRect = dynamic_cast<RectTransform*>(ui->WithArrowPanel->transform());
    ASSERT_NE(panelRect, nullptr);
    auto corners = panelRect->GetWorldCorners();
    Vector3 at = card->transform()->position();
    // Corner 0 holds the lower bounds and corner 2 the upper ones, so this asks whether the centre
    // of the card lies inside the panel on both axes.
    EXPECT_FALSE(at.x > corners[0].x && at.x < corners[2].x && at.y > corners[0].y && at.y < corners[2].y)
        << "the message covers the goal card";
    // Its arrow points up at the card and leaves the card's count readable.
    auto* arrowRect = dynamic_cast<RectTransform*>(ui->WithArrowPanel->transform()->Find("Arrow"));
    auto* target = card->GetComponent<TargetItem>();
    ASSERT_NE(arrowRect, nullptr);
    ASSERT_NE(target, nullptr);
    auto* countRect = dynamic_cast<RectTransform*>(target->countTxt->transform());
    ASSERT_NE(countRect, nullptr);
    auto a = arrowRect->GetWorldCorners();
    auto c = countRect->GetWorldCorners();
    // Two rectangles overlap when they do so on both axes. An arrow from 10 to 30 and a count from
    // 20 to 40 in x overlap there, yet they stay clear of each other if their y ranges do not
    // meet.
    EXPECT_FALSE(a[0].x < c[2].x && c[0].x < a[2].x && a[0].y < c[2].y && c[0].y < a[2].y)
        << "the arrow covers the goal count";
    Vector3 tip = arrowRect->position();
    auto* cardRect = dynamic_cast<RectTransform*>(card->transform());
    ASSERT_NE(cardRect, nullptr);
    auto k = cardRect->GetWorldCorners();
    // The arrow's position must lie between the left and right edges of the card and below its
    // lower edge.
    EXPECT_TRUE(tip.x > k[0].x && tip.x < k[2].x && tip.y < k[0].y) << "the arrow stands under the card";

    double left = GameCtrl::Instance().timeMgr.GetGameLeftTime();
    Frames(30);
    EXPECT_EQ(GameCtrl::Instance().timeMgr.GetGameLeftTime(), left) << "the clock stands still while guiding";
    TestSupport::Tap(ui->MaskBtn->gameObject());
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(GuideType::OnMatch));
    Frames(5);
    EXPECT_EQ(overlay(), nullptr);
    // Three more taps make a second match, the very event that set off the guide the first time.
    for (int n = 0; n < 3; ++n) {
        Toy* t = NextToy();
        ASSERT_NE(t, nullptr);
        TapOnBoard(t);
        Settle();
    }
    EXPECT_EQ(guide().curType, GuideType::Invalid) << "a finished goal guide stays finished";
}

struct BoosterCase {
    const char* name;
    int level;
    GuideType guide;
};

// Both tests run once for each booster. StartTheUnlockLevel gets to the point where the guide has
// just opened, and GuidedBooster finds the button it is about, so the tests need not know which
// booster they play.
class BoosterGuidePlayTest : public TutorialPlayTest, public ::testing::WithParamInterface<BoosterCase> {
protected:
    /// A second process that starts at home on the booster's unlock level and plays it up to its clock.
    void StartTheUnlockLevel() {
        StartAndEnter();
        WaitForTheClock();
        DataMng::Instance().PlayerData->Level = GetParam().level;
        DataMng::Instance().PlayerData->Save();
        FreshProcess();
        StartAndEnter();
        ASSERT_EQ(Screens()->GetTopUIName(), "MainUI");
        GameCtrl::Instance().startPuzzle();
        WaitForTheClock();
        ASSERT_EQ(GameCtrl::Instance().PlayingLevel, GetParam().level);
        // Last of the asserts that end this helper early; the tests call it through
        // ASSERT_NO_FATAL_FAILURE so that they stop with it.
        ASSERT_EQ(guide().curType, GetParam().guide);
    }
    /// The booster bar's button of the running guide.
    static HintItem* GuidedBooster() {
        GroundBottomView* bar = game()->bottomView;
        if (!bar) return nullptr;
        // The bar's buttons are matched by the type the guide reports. A button that is absent is
        // passed over.
        for (HintItem* item : {bar->hintItem, bar->shuffleItem, bar->freezeItem, bar->undoItem})
            if (item && guide().IsGuidingHintType(item->type)) return item;
        return nullptr;
    }
};

TEST_P(BoosterGuidePlayTest, TheBoosterGuideOfItsUnlockLevelIsPlayedToItsLastStep) {
    const BoosterCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartTheUnlockLevel());
    EXPECT_TRUE(GameCtrl::Instance().isPause);
    EXPECT_FALSE(GameCtrl::Instance().isGamingTouch) << "board taps wait for the guide";
    EXPECT_EQ(MatchLogic::instance->targetIndexList.size(), c.guide == GuideType::Undo ? 1u : 0u)
        << "the undo guide starts with a toy in the row to take back";

    GuideUI* ui = overlay();
    ASSERT_NE(ui, nullptr);
    GroundBottomView* bar = game()->bottomView;
    HintItem* booster = GuidedBooster();
    ASSERT_NE(booster, nullptr);
    // Taken before the first tap, so that the increase below is owed to the booster's own button.
    int used = HintLogic::getItemUsedCount(static_cast<int>(booster->type));
    // The OK button leads from the first step to the forced second one and does not use the
    // booster itself.
    TestSupport::Tap(ui->WithButtonOKBtn->gameObject());
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 2);
    EXPECT_TRUE(ui->WithOutButtonPanel->activeSelf());
    Frames(2);
    // Only the lifted booster ends the forced step, and it is used by that tap.
    TestSupport::Tap(ui->MaskBtn->gameObject());
    // Both taps land while the forced step is on: the mask must not end it, and the pause button
    // must not open the pause dialog.
    TestSupport::Tap(bar->pauseBtn->gameObject());
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 2);
    EXPECT_EQ(Screens()->GetUIByName(UIName::PauseUI), nullptr);
    TestSupport::Tap(booster->itemBtn->gameObject());
    EXPECT_GT(HintLogic::getItemUsedCount(static_cast<int>(booster->type)), used);
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(c.guide));
    EXPECT_FALSE(GameCtrl::Instance().isPause);
    EXPECT_TRUE(GameCtrl::Instance().isGamingTouch);
    Frames(5);
    EXPECT_EQ(overlay(), nullptr);
}

// The first step's lifted booster can be tapped before its OK: that use is the level's free one, so
// the guide ends there instead of going on to offer the booster again as free.
TEST_P(BoosterGuidePlayTest, TheBoosterUsedInTheFirstStepIsFreeAndEndsTheGuide) {
    const BoosterCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartTheUnlockLevel());
    ASSERT_EQ(GuideLogic::StepOf(c.guide), 1);
    HintItem* booster = GuidedBooster();
    ASSERT_NE(booster, nullptr);
    auto& player = *DataMng::Instance().PlayerData;
    // Coins and stock are both noted, since a use that is not free could be paid for with either.
    // Both have to be unchanged at the end.
    const int coins = player.Cash, stock = player.getItemNum(booster->type);
    const int used = HintLogic::getItemUsedCount(static_cast<int>(booster->type));
    TestSupport::Tap(booster->itemBtn->gameObject());
    EXPECT_GT(HintLogic::getItemUsedCount(static_cast<int>(booster->type)), used);
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(c.guide)) << "the next step would offer the used booster as free";
    EXPECT_FALSE(GameCtrl::Instance().isPause);
    Frames(5);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(player.Cash, coins);
    EXPECT_EQ(player.getItemNum(booster->type), stock);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoosterGuidePlayTest,
                         ::testing::Values(BoosterCase{"Hint", 3, GuideType::Hint},
                                           BoosterCase{"Undo", 5, GuideType::Undo},
                                           BoosterCase{"Shuffle", 7, GuideType::Shuffle},
                                           BoosterCase{"Freeze", 9, GuideType::Freeze}),
                         [](const auto& info) { return std::string(info.param.name); });

// level is where the guide of the special toy starts, and guide is the one expected there.
struct SpecialToyCase {
    const char* name;
    int level;
    GuideType guide;
    /// The guide of the level after it, which then runs instead (Invalid: not played on).
    GuideType next;
};

class SpecialToyGuidePlayTest : public TutorialPlayTest, public ::testing::WithParamInterface<SpecialToyCase> {};

// Hints can win the level while the guide still waits for its special toy to be tapped.
TEST_P(SpecialToyGuidePlayTest, ALevelWonWithHintsBeforeTheGuidedToyIsTappedEndsItsGuide) {
    const SpecialToyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartAtHome(c.level));
    // Set on the live record after the start and well above the 40 taps the loop allows, so the
    // hints cannot run out before the win.
    DataMng::Instance().PlayerData->HintNum(99);
    GameCtrl::Instance().startPuzzle();
    WaitForTheClock();
    ASSERT_EQ(guide().curType, c.guide);
    ASSERT_NE(overlay(), nullptr);
    HintItem* hint = game()->bottomView->hintItem;
    // The hint button collects the toys, and the guided toy itself is not tapped by the case. That
    // leaves the guide open at the moment of the win.
    for (int guard = 0; guard < 40 && !won; ++guard) {
        TestSupport::Tap(hint->itemBtn->gameObject());
        Settle();
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(guide().curType, GuideType::Invalid) << "the guide outlived its level";
    // Ending with the level is not the same as being played: the guide closes but is not recorded
    // as finished.
    EXPECT_FALSE(guide().IsGuideFinished(c.guide)) << "its progress stays as it was";
    Frames(30);
    EXPECT_EQ(overlay(), nullptr) << "the guide's text stays over the clear screen";

    // The case for level 24 ends here. The one for level 23 goes on into 24, where the clock guide
    // must take over from the lightning guide.
    if (c.next == GuideType::Invalid) return;
    // The next level runs its own guide, not the stale one.
    ASSERT_NO_FATAL_FAILURE(TapNextOnTheClearScreen());
    StepUntil([] { auto* d = Open<LevelStartUI>(UIName::LevelStartUI); return d && d->CanClick(); }, 900);
    ASSERT_NE(Open<LevelStartUI>(UIName::LevelStartUI), nullptr) << Screens()->GetTopUIName();
    TestSupport::Tap(Open<LevelStartUI>(UIName::LevelStartUI)->okBtn->gameObject());
    StepUntil([&c] { return GameCtrl::Instance().PlayingLevel == c.level + 1; }, 900);
    WaitForTheClock();
    ASSERT_EQ(GameCtrl::Instance().PlayingLevel, c.level + 1);
    EXPECT_EQ(guide().curType, c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialToyGuidePlayTest,
                         ::testing::Values(SpecialToyCase{"Lightning", 23, GuideType::Lightning, GuideType::Clock},
                                           SpecialToyCase{"Clock", 24, GuideType::Clock, GuideType::Invalid}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Counts the sends of one event-bus name while it lives.
struct SendCounter {
    // The handler is bound to the address of this object, so a counter has to stay where it was
    // made.
    explicit SendCounter(std::string_view n) : name(n) {
        Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
            name, Orvane::EventManager::YarvEventHandle(this, &SendCounter::On));
    }
    ~SendCounter() {
        // The handle is built again from the same object and method, which is what identifies the
        // entry to remove. Without this the bus would keep calling a counter that is gone.
        Orvane::EventManager::YarvEventManager::Instance().UnRegisterEventMessage(
            name, Orvane::EventManager::YarvEventHandle(this, &SendCounter::On));
    }
    void On(BaseEventParams*) { ++count; }
    std::string name;
    int count = 0;
};

// level is the one whose start dialog carries the guide, so play begins one level below it. stock
// is how many of the booster the player owns, and 0 leads through the sale dialog.
struct LevelStartCase {
    const char* name;
    int level;
    GuideType guide;
    int stock;
};

class LevelStartGuidePlayTest : public TutorialPlayTest, public ::testing::WithParamInterface<LevelStartCase> {};

TEST_P(LevelStartGuidePlayTest, TheUnlockGuideOfTheDialogAfterAClearIsPlayedOnItsLiftedControls) {
    const LevelStartCase& c = GetParam();
    // Level 10 is reached by winning level 9, where the freeze guide would start; it is marked as
    // finished so that level 9 can be played freely.
    StartAtHome(c.level - 1, {GuideType::Freeze}, c.stock);
    GameCtrl::Instance().startPuzzle();
    WaitForTheClock();
    ASSERT_EQ(guide().curType, GuideType::Invalid);
    WinByTaps();
    // Made after the win and before the dialog opens, so it counts the sends of this one dialog.
    SendCounter sent(YarvEventName::GuideLevelStartUI);
    TapNextOnTheClearScreen();
    StepUntil([] { return Open<LevelStartUI>(UIName::LevelStartUI) != nullptr; }, 600);
    auto* dialog = Open<LevelStartUI>(UIName::LevelStartUI);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DataMng::Instance().PlayerData->Level, c.level);

    // The dialog holds its buttons for a second before the guide starts.
    Frames(10);
    EXPECT_FALSE(dialog->guideCanClick);
    TestSupport::Tap(dialog->okBtn->gameObject());
    EXPECT_EQ(Open<LevelStartUI>(UIName::LevelStartUI), dialog) << "play is held";
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(sent.count, 0);
    // Sixty frames are two seconds, enough for what is left of the held second.
    StepUntil([] { return overlay() != nullptr; }, 60);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(dialog->guideCanClick);
    EXPECT_EQ(sent.count, 1);
    ASSERT_EQ(guide().curType, c.guide);
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 1);

    // UnlockTime belongs to the time toggle, and the other guide of these cases to the lightning
    // one. The remaining toggle is the one that has to stay covered.
    LevelSelectItem* item = c.guide == GuideType::UnlockTime ? dialog->timeItem : dialog->lightningItem;
    LevelSelectItem* other = item == dialog->timeItem ? dialog->lightningItem : dialog->timeItem;
    GuideUI* ui = overlay();
    EXPECT_TRUE(Lifted(item->gameObject()));
    EXPECT_TRUE(ui->NoButtonPanel->activeSelf());
    EXPECT_LT(ui->NoButtonPanel->transform()->position().y, item->transform()->position().y)
        << "the message sits below the toggle";
    // Only the lifted toggle takes a tap.
    const SELECT_STATUS otherStatus = other->status;
    // The play button, the close button and the other toggle lie under the mask, so the dialog
    // stays open and the guide stays at step 1.
    for (const GameObject* covered : {dialog->okBtn->gameObject(), dialog->closeBtn->gameObject(), other->gameObject()})
        TestSupport::Tap(covered);
    EXPECT_EQ(Open<LevelStartUI>(UIName::LevelStartUI), dialog);
    EXPECT_EQ(other->status, otherStatus);
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 1);

    TestSupport::Tap(item->gameObject());
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 2);
    EXPECT_TRUE(Lifted(dialog->okBtn->gameObject()));
    EXPECT_FALSE(Lifted(item->gameObject()));
    // With one in stock the tap selects the booster. With none the toggle opens the sale instead,
    // and closing it without buying must leave the guide at step 2.
    if (c.stock > 0) {
        EXPECT_EQ(item->status, SELECT_STATUS::SELECT);
    } else {
        // None owned: the toggle offers the booster for sale above the overlay.
        auto* buy = Open<BuyItemUI>(UIName::BuyItemUI);
        ASSERT_NE(buy, nullptr);
        StepUntil([&] { return buy->CanClick(); }, 60);
        TestSupport::Tap(buy->closeBtn->gameObject());
        StepUntil([] { return Open<BuyItemUI>(UIName::BuyItemUI) == nullptr; }, 60);
    }
    // Read after the sale dialog has closed, so a change from here on could only come from the
    // second tap on the toggle.
    const SELECT_STATUS chosen = item->status;
    TestSupport::Tap(item->gameObject());
    EXPECT_EQ(item->status, chosen) << "the toggle is no longer lifted";
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 2);

    TestSupport::Tap(dialog->okBtn->gameObject());
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(c.guide));
    EXPECT_FALSE(guide().checkHasLevelStartGuide());
    // Selecting the booster has to reach the level: the time guide arms extraTime and the storm
    // guide stormOnLevelStart. With nothing in stock neither guide's flag is set, although the
    // guide still ends.
    const bool armed = c.guide == GuideType::UnlockTime ? GameCtrl::Instance().extraTime
                                                        : GameCtrl::Instance().stormOnLevelStart;
    EXPECT_EQ(armed, c.stock > 0);
    WaitForTheClock();
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, c.level);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(Open<LevelStartUI>(UIName::LevelStartUI), nullptr);
    // Counted again with the level running: the message went out once for the dialog and not a
    // second time on play.
    EXPECT_EQ(sent.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelStartGuidePlayTest,
                         ::testing::Values(LevelStartCase{"StormOwned", 10, GuideType::UnlockStorm, 1},
                                           LevelStartCase{"AddTimeNoneOwned", 14, GuideType::UnlockTime, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// loss is the way the level is lost and guide the one it should bring up. tapTheItem chooses
// between the lifted toggle and a spot outside it for the tap that ends the step.
struct FailCase {
    const char* name;
    FAIL_TYPE loss;
    GuideType guide;
    bool tapTheItem;
};

class FailGuidePlayTest : public TutorialPlayTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailGuidePlayTest, TheFirstLossOfTheRunStartsTheGuideOfItsKindOnTheFailDialog) {
    const FailCase& c = GetParam();
    // UnlockTime is marked as finished because level 14 would otherwise bring up its unlock guide,
    // and the single booster in stock lets the toggle be switched without a sale.
    StartAtHome(14, {GuideType::UnlockTime}, 1);
    GameCtrl::Instance().startPuzzle();
    WaitForTheClock();
    ASSERT_EQ(GameCtrl::Instance().PlayingLevel, 14);
    if (c.loss == FAIL_TYPE::SLOT) {
        // Seven toys fill the row. UnmatchedToy refuses a third of a kind, so no match frees a
        // place on the way.
        for (int n = 0; n < 7; ++n) {
            Toy* t = UnmatchedToy();
            ASSERT_NE(t, nullptr);
            TapOnBoard(t);
            Settle();
        }
    } else {
        // Steps of half a second let the level run out of time quickly: 400 of them cover 200
        // seconds.
        StepUntil([] { return Open<OutOfUI>(UIName::OutOfUI) != nullptr; }, 400, 0.5f);
    }
    DeclineTheContinue();
    StepUntil([] { return Open<LevelFailUI>(UIName::LevelFailUI) != nullptr; }, 300);
    auto* dialog = Open<LevelFailUI>(UIName::LevelFailUI);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GameCtrl::Instance().failType, c.loss);
    EXPECT_EQ(GameCtrl::Instance().failCount, 1);

    Frames(10);
    EXPECT_FALSE(dialog->guideCanClick) << "the dialog holds its buttons for a second";
    EXPECT_EQ(overlay(), nullptr);
    StepUntil([] { return overlay() != nullptr; }, 60);
    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(guide().curType, c.guide);
    EXPECT_EQ(GuideLogic::StepOf(c.guide), 1);
    LevelSelectItem* item = c.guide == GuideType::Addtime ? dialog->timeItem : dialog->slotItem;
    EXPECT_TRUE(Lifted(item->gameObject()));
    EXPECT_LT(overlay()->NoButtonPanel->transform()->position().y, item->transform()->position().y);

    // Kept so that the two kinds of tap can be told apart: a tap on the toggle changes the status,
    // a tap elsewhere ends the step and leaves it alone.
    const SELECT_STATUS before = item->status;
    if (c.tapTheItem) {
        TestSupport::Tap(item->gameObject());
        EXPECT_NE(item->status, before) << "the lifted toggle takes its own tap";
    } else {
        // A tap anywhere ends the step, also on the message over the retry button, which never
        // sees it.
        TestSupport::Tap(dialog->okBtn->gameObject());
        EXPECT_EQ(item->status, before);
        // The tap fell on the retry button's place but only ended the guide, so the dialog must
        // still be the same one.
        EXPECT_EQ(Open<LevelFailUI>(UIName::LevelFailUI), dialog);
    }
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(c.guide));
    Frames(5);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(Lifted(item->gameObject()));

    // With the guide gone the same button works as usual and starts level 14 again. The loss count
    // stays at 1, as a retry is not a new loss.
    TestSupport::Tap(dialog->okBtn->gameObject());
    WaitForTheClock();
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, 14);
    EXPECT_EQ(GameCtrl::Instance().failCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailGuidePlayTest,
                         ::testing::Values(FailCase{"FullRowTapOnTheStorm", FAIL_TYPE::SLOT, GuideType::Storm, true},
                                           FailCase{"TimeOutTapOnTheMask", FAIL_TYPE::TIME, GuideType::Addtime, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
