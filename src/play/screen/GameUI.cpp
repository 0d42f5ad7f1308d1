// The in-level screen: start sequence, match reactions, end hand-over, pools of effects and bolts.
#include "play/screen/GameUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/GroundMgr.h"
#include "board/GroundTouchArea.h"
#include "board/GroundView.h"
#include "board/HintItem.h"
#include "board/HintLogic.h"
#include "board/IBoardHost.h"
#include "board/Lightning.h"
#include "board/MatchLogic.h"
#include "board/OutlineCameraComponent.h"
#include "board/TargetView.h"
#include "board/Toy.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "core/tween/UITweenShortcuts.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "data/records/ItemType.h"
#include "data/records/LevelStatLogic.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "play/dialogs/ILevelFlow.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/ILevelPlay.h"
#include "play/ctrl/LevelDialogs.h"
#include "play/screen/GameGoalView.h"
#include "play/screen/GroundBottomView.h"
#include "play/screen/GroundTopView.h"
#include "play/screen/StarCollectWidget.h"
#include "play/screen/TargetItem.h"
#include "play/ctrl/TimerLogic.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventManager;

namespace {

// Runs a level on screen, from its start sequence to the hand-over at its end. initView ties the
// board's callbacks to this screen, and startGame ties those of the match rules; from there
// matches, wins and failures are passed on to the level controller behind LevelPlay(). RunStart
// drives restartGame, which prepares the board, waits for assets and popups, plays the intro and
// the starting boosters, and then starts the clock that Update advances frame by frame. The longer
// sequences are coroutines, so they test again after a wait what may have gone meanwhile, and
// startAttempt makes an older start give way to a newer one.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Show(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetAnchoredY(GameObject* go, float y) {
    if (!go) return;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        Vector2 p = rt->anchoredPosition();
        rt->setAnchoredPosition({p.x, y});
    }
}

void SlideAnchoredY(GameObject* go, float y) {
    if (!go) return;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        // A slide still under way is dropped first. Otherwise a warning raised and withdrawn
        // within 0.3 seconds would leave two tweens pulling the strip in opposite directions.
        Tweening::DOKill(rt);
        Tweening::DOAnchorPos(rt, {rt->anchoredPosition().x, y}, 0.3f);
    }
}

} // namespace

void GameUI::Sound(const std::string& name) { AudioMng::Instance().PlaySound(name, 0.02f); }

// Range leaves out its upper bound, as the random index in AddWinContinuityItems also relies on,
// so the result is Collect1, Collect2 or Collect3.
std::string GameUI::CollectSound() { return "Collect" + std::to_string(Engine::Random::Range(1, 4)); }

void GameUI::OnEnable() {
    Orvane::UI::BaseUI::OnEnable();
    initView();
}

void GameUI::OnDisable() {
    Orvane::UI::BaseUI::OnDisable();
    // The counterpart of AttachLevelScreen in initView, which OnEnable runs; the two have to stay
    // paired.
    DetachLevelScreen(this);
}

// A replay enters at RunStart and not at startGame, so the callbacks that startGame sets on the
// match rules are not assigned again.
void GameUI::RestartGame() { RunStart().Forget(); }

// Asks the screen that the UI manager holds under the GameUI name, not this object. Without one
// the row counts as still; PauseForBuy and ResumeAfterBuy look the screen up in the same way and
// then do nothing.
bool GameUI::IsRowMoving() const {
    GameUI* ui = Current();
    return ui && ui->IsTargetViewMoving();
}

void GameUI::PauseForBuy() {
    if (GameUI* ui = Current()) ui->pauseGame();
}

void GameUI::ResumeAfterBuy() {
    if (GameUI* ui = Current()) ui->resumeGame();
}

void GameUI::OpenBuyItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) {
    // A dynamic_cast of null is null too, so a dialog that did not open and one without this
    // interface end alike: onClose runs at once and onBuy is dropped.
    auto* dialog = dynamic_cast<ILevelBuyItemDialog*>(UIHelp::Open(UIName::BuyItemUI));
    if (!dialog) {
        // No dialog to close later: the level must not stay paused.
        onClose();
        return;
    }
    dialog->OfferItem(type, std::move(onBuy), std::move(onClose));
}

// Acts for Shuffle, Hint and Undo. Any other type passes through without touching the board; a
// freeze shows through Frozen and Thaw instead.
void GameUI::BoardItemEffect(ItemType type) {
    if (!groundView) return;
    if (type == ItemType::Shuffle) groundView->shuffleToys();
    else if (type == ItemType::Hint) groundView->findToyMatch();
    else if (type == ItemType::Undo) groundView->Undo();
}

void GameUI::ClearBoard() {
    if (groundView) groundView->clearView();
}

// An empty result means there is no star counter at all, which the caller can tell from 0, a
// counter with nothing queued or in the air.
std::optional<int> GameUI::StarsFlying() {
    auto* widget = gameObject()->GetComponentInChildren<StarCollectWidget>(true);
    if (!widget) return std::nullopt;
    return widget->CollectCount;
}

void GameUI::PlayReset() {
    if (anim) anim->Play("GameUIReset");
}

void GameUI::RefreshAllToysScale(float multiplier) {
    if (!groundView) return;
    // Built from the base values on each call and not from a toy's present scale, so calling this
    // twice with 1.2 gives the same size as calling it once.
    const float scale = Toy::modeScale * multiplier * Toy::CurGroundRatio;
    for (auto& toy : groundView->toys)
        if (toy) toy->transform()->setLocalScale({scale, scale, scale});
}

void GameUI::Init(BaseEventParams* data) {
    Orvane::UI::BaseUI::Init(data);
    Engine::RunOwned(*this, [this] { startGame().Forget(); });
    Input::setMultiTouchEnabled(false);
}

void GameUI::OnResume() { Orvane::UI::BaseUI::OnResume(); }

// Wires as much as is there. The booster items get their host first, but without a GroundMgr or a
// ground view the method returns before the callbacks of the board and of the bottom bar are set.
// The callbacks are assigned, not added, so enabling the screen again replaces them and does not
// double them.
void GameUI::initView() {
    AttachLevelScreen(this);
    if (bottomView)
        for (HintItem* item : {bottomView->hintItem, bottomView->shuffleItem, bottomView->freezeItem, bottomView->undoItem})
            if (item) item->host = this;
    if (!GroundMgr::Instance) return;
    GroundMgr::Instance->OnGameStart();
    groundView = GroundMgr::Instance->GetGroundView();
    if (!groundView) return;
    if (toyRawImage) {
        groundView->toyRawImage = toyRawImage;
        if (auto* touch = toyRawImage->gameObject()->GetComponent<GroundTouchArea>()) touch->board = groundView;
    }
    // The row keeps the board's own slot anchors (it is filmed in the board's world); it shows here.
    if (groundView->targetView && targetRawImage) groundView->targetView->targetRawImage = targetRawImage;
    groundView->gameComplete = [this] { onGameComplete(); };
    groundView->gameFail = [this] { onGameSlotFail(); };
    groundView->matchAction = [this](const std::vector<Toy*>& list, Vector3 pos) {
        // The list arrives by reference, but onGameMatch takes it by value, so the coroutine keeps
        // its own copy for the time after the board's call has returned.
        Engine::RunOwned(*this, [&] { onGameMatch(list, pos).Forget(); });
    };
    if (bottomView) {
        bottomView->pauseGame = [this] { pauseGame(); };
        bottomView->pauseBackGame = [this] { resumeGame(); };
        bottomView->freezeTimeAction = [this](bool on) {
            if (topView) topView->setFreezeNode(on);
        };
    }
}

Task<void> GameUI::startGame() {
    Debug::Log("<color=green>GameUI-->startGame</color>");
    if (MatchLogic* rules = MatchLogic::instance) {
        // The Ref guards only the outline reset. The selection itself is passed to the level
        // controller even when this screen no longer exists.
        rules->selectToyAction = [self = Ref<GameUI>(this)](const ToyDataPtr& toy) {
            if (self) self->resetOutlineHint();
            LevelPlay().selectToy(toy);
        };
        rules->matchToyAction = [this] {
            if (bottomView && bottomView->hintItem) bottomView->hintItem->resetHintAnim();
        };
        rules->goalChangedAction = [this] {
            // The update is owned by the goal row and not by this screen, so it cannot go on
            // working on cards whose row has been destroyed.
            if (goalView) Engine::RunOwned(*goalView, [this] { goalView->UpdateCount().Forget(); });
        };
        rules->checkWarnOutOfSlotsAction = [this](bool on) { on ? SpaceWarnAppear() : SpaceWarnDisappear(); };
    }
    // The template builds the strip at 0, its shown place. Without this jump, the
    // SpaceWarnDisappear call in refreshView would let the player watch it slide away over 0.3
    // seconds at the first start.
    SetAnchoredY(warnRectTrans, -60);
    if (!co_await RunStart()) co_return;
    Time::setTargetFrameRate(30);
}

// Turns a standard exception from the start sequence into a log line, a startFailed call and
// false. True means that nothing was thrown, not that the level runs: an attempt that gave way to
// a newer one returns normally and so yields true as well.
Task<bool> GameUI::RunStart() {
    std::string why;
    try {
        co_await restartGame();
        co_return true;
    } catch (const Engine::TaskCanceled&) {
        // This handler has to stay ahead of the general one. A cancelled start is not a failed
        // one, and reporting it through startFailed would ask the controller to take the player
        // out of the level.
        throw;
    } catch (const std::exception& e) {
        why = e.what();
    }
    // Taps and the clock stay off: the controller must take the player out of the level.
    Engine::Debug::LogError("GameUI: the level could not start: " + why);
    LevelPlay().startFailed(why);
    co_return false;
}

Task<void> GameUI::restartGame() {
    Debug::Log("<color=green>GameUI-->restartGame</color>");
    // A start left waiting (its level start failed before the popups closed) gives way to this one.
    const int attempt = ++startAttempt;
    // Asked after each wait below, since another start may have begun meanwhile. If attempt 1 is
    // waiting for the popups when a restart makes startAttempt 2, attempt 1 wakes, finds 1 != 2
    // and leaves without starting the board a second time. Any wait added to this method needs the
    // same test after it.
    auto superseded = [this, attempt] { return attempt != startAttempt; };
    if (GroundMgr::Instance) {
        GroundMgr::Instance->OnGameStart();
        groundView = GroundMgr::Instance->GetGroundView();
    }
    if (groundView) groundView->initGame();
    refreshView();
    // Has to follow refreshView, which writes the countdown with the current time; this call
    // overwrites it with the level's original time when extra seconds are due.
    readyForExtraTimeAnim(ItemAddTime);
    if (ToyAssetsLoader* loader = ToyAssetsLoader::Instance()) co_await loader->PreLoadAssetsIfNeeded();
    if (superseded()) co_return;
    // No toy may fall while a level-start popup is up.
    co_await AsyncHelp::WaitUntil([] { return LevelPlay().isPopupFinish(); });
    if (superseded()) co_return;
    if (groundView) {
        co_await AsyncHelp::Delay(0.2f);
        if (superseded()) co_return;
        auto toys = LevelPlay().levelToys();
        // The exception ends in RunStart's handler, so a refused level is reported through
        // startFailed and never reaches the intro or the clock.
        if (!groundView->startGame(toys)) throw std::runtime_error("GameUI: the board refused the level");
        initOutlineHint();
        if (bottomView && bottomView->hintItem) bottomView->hintItem->resetHintAnim();
    }
    // Init only launches the deal and returns, so the cards are dealt while GameUIStart plays. The
    // deal needs about 1.4 seconds, and nothing here waits for it.
    if (goalView) goalView->Init();
    // Counted before the streak toys are added and before a storm can strike, so the figure
    // describes the level as dealt. The division drops any remainder: 91 toys give 30.
    if (auto stat = LogicMng::Live(&LogicMng::LevelStatLogic); stat && groundView)
        stat->SetTrackInfoToyCount(static_cast<int>(groundView->toys.size()) / 3);
    if (anim) co_await AsyncHelp::PlayAnim(anim, "GameUIStart", true);
    if (superseded()) co_return;
    // The undo tutorial needs a toy in the row to take back.
    if (groundView && LevelPlay().isUndoGuideLevel()) co_await groundView->SelectToyForGuide();
    if (superseded()) co_return;
    co_await AddWinContinuityItems();
    if (superseded()) co_return;
    // Awaited, so a storm due at the start strikes only after the added seconds have flown into
    // the countdown.
    if (LevelPlay().extraTime()) co_await extraTimeAnim(ItemAddTime);
    if (superseded()) co_return;
    if (LevelPlay().stormOnLevelStart()) co_await stormAnim(stormDestroyCount);
    // A storm that struck the last goals has won the level: no clock for it.
    if (superseded() || (groundView && groundView->gameOver)) co_return;
    // The clock comes last, after the intro, the streak toys, the extra seconds and the storm. The
    // guide event follows it and is therefore sent only for a start that ran to its end.
    LevelPlay().gameTimerStart();
    YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideGameUI);
}

void GameUI::refreshView() {
    if (topView) {
        topView->initView();
        topView->updateLevel(LevelPlay().playingLevel());
        refreshTimerCountdown();
        topView->updateCombo(LevelPlay().currentCombo());
        // The star counter starts from the player's stars, not from the cleared bar's 0.
        if (DataMng::Instance().PlayerData) topView->updateStar(DataMng::Instance().PlayerData->StarCount);
    }
    if (bottomView) bottomView->initView();
    Show(congratulateNode, false);
    SpaceWarnDisappear();
    InitWeeklyInfo();
}

// More than a getter: with less than one real second left it also ends the level's time, which
// pauses the game and offers the last chance. The text comes from leftTime while the end is judged
// by realLeftTime, so the two can differ. The cast drops fractions, so 59.9 seconds are shown as
// 59.
std::string GameUI::getGameCountDownText() {
    if (LevelPlay().realLeftTime() < 1) onGameTimeOver();
    return TimerLogic::formatCountdown(static_cast<int>(LevelPlay().leftTime()));
}

std::string GameUI::getRealCountDownText() {
    return TimerLogic::formatCountdown(static_cast<int>(LevelPlay().realLeftTime()));
}

void GameUI::refreshTimerCountdown() {
    // Kept as a statement of its own because it can run the time-over path. As an argument of the
    // call below, its order against the other two readings would be unspecified.
    std::string shown = getGameCountDownText();
    WriteCountdown(shown, getRealCountDownText(), LevelPlay().isCountDownWarning());
}

void GameUI::WriteCountdown(const std::string& shown, const std::string& real, bool warning) {
    if (!topView) return;
    topView->updateTime(shown, warning);
    topView->updateRealTime(real);
}

// One frame of the clock. During a freeze only the freeze's own countdown advances, and the time
// labels stay as they were last written.
void GameUI::onGameCountdown(BaseEventParams*) {
    if (!LevelPlay().isFreezing()) {
        LevelPlay().clockFrame(Time::deltaTime());
        refreshTimerCountdown();
    } else {
        LevelPlay().freezingCountdown();
    }
}

void GameUI::onGameTimeOver(BaseEventParams*) {
    // The pause comes before the offer, as Update leaves the countdown alone while the level is
    // paused. Otherwise the next frame would still find less than a second left and come here
    // again.
    pauseGame();
    LevelPlay().lastChanceTime();
}

void GameUI::pauseGame() {
    // resumeGame reverses the two calls that follow but not this one: a pick dropped by the pause
    // is not taken up again.
    if (groundView) groundView->clearPickToy();
    LevelPlay().gameTimerPause();
    LevelPlay().guideSelectToyVisible(false);
}

void GameUI::resumeGame() {
    LevelPlay().gameTimerResume();
    LevelPlay().guideSelectToyVisible(true);
}

void GameUI::initOutlineHint() { resetOutlineHint(); }

// Works for levels from toysOutlineMinLevel to toysOutlineMaxLevel, both included; outside that
// range the outline is left untouched. It runs at the start of the level and again on each toy
// selection.
void GameUI::resetOutlineHint() {
    int playing = LevelPlay().playingLevel();
    if (playing < GameConfig::toysOutlineMinLevel || playing > GameConfig::toysOutlineMaxLevel) return;
    if (groundView && groundView->outlineComponent) groundView->outlineComponent->clearOutlineHintTarget();
}

void GameUI::putbackTargetToys() {
    if (groundView) groundView->putbackSlotToys();
    // Ends the pause as well, after the toys have gone back, so a caller needs no resume of its
    // own.
    resumeGame();
}

void GameUI::SpaceWarnAppear() { SlideAnchoredY(warnRectTrans, 0); }

void GameUI::SpaceWarnDisappear() { SlideAnchoredY(warnRectTrans, -60); }

void GameUI::InitWeeklyInfo() {
    std::string id = LevelPlay().passItemId();
    // An icon keeps the sprite it has when there is no pass item, no loader or no portrait; the
    // score below is refreshed in any case.
    if (weeklyIcon && !id.empty() && ToyAssetsLoader::Instance())
        if (auto portrait = ToyAssetsLoader::Instance()->GetSprite(id)) weeklyIcon->setSprite(portrait);
    UpdateWeeklyInfo();
}

void GameUI::UpdateWeeklyInfo() {
    int score = LevelPlay().goldenPassScore();
    // The count label is built as a child of the icon, so hiding the icon at score 0 hides the
    // number with it.
    Show(weeklyIcon, score > 0);
    if (weeklyCount) weeklyCount->setText(std::to_string(score));
}

// A list of one toy is a special item that acts by itself; anything else is an ordinary match with
// a sound and a burst. The item pointer belongs to the toy, which may be gone after a wait, so
// nothing reads it past a co_await. OnMatchToy is sent at the end, which for a lightning means
// after its storm is over.
Task<void> GameUI::onGameMatch(std::vector<Toy*> toyList, Vector3 slotPos) {
    if (toyList.size() == 1 && toyList[0] && toyList[0]->toyItem) {
        const ToyItem* item = toyList[0]->toyItem.get();
        if (item->id == ToyItems::SpecialItems::Lightning) {
            Sound(CollectSound());
            PlayLightningMatchEffect(slotPos);
            Sound("LightningBoltCollect");
            co_await stormAnim(lightningStormCount);
        } else if (item->id == ToyItems::SpecialItems::Clock) {
            Sound(CollectSound());
            PlayClockMatchEffect(slotPos);
            // Read before the seconds are added, because the animation counts up from the old
            // time.
            const float from = LevelPlay().leftTime();
            LevelPlay().addExtraTime(ClockAddTime);
            co_await clockExtraTimeAnim(from, ClockAddTime);
        } else if (ToyItems::IsWeeklyItem(item)) {
            Sound("WeeklyItemCollect");
            PlayWeeklyMatchEffect(slotPos);
            LevelPlay().addGoldenPassScore();
            UpdateWeeklyInfo();
            PlayWeeklyCollectEffect();
            if (weeklyIconAnim) weeklyIconAnim->Play("collect");
        }
    } else {
        Sound(CollectSound());
        playMatchEffect(slotPos);
    }
    YarvEventManager::Instance().SendEventMessage(YarvEventName::OnMatchToy);
}

void GameUI::onGameComplete() {
    LevelPlay().finish();
    // The level is over, so the hint is cancelled here and not merely reset as it is after a tap
    // or a match.
    if (bottomView && bottomView->hintItem) bottomView->hintItem->cancelHintAnim();
}

void GameUI::onGameSlotFail() {
    pauseGame();
    LevelPlay().lastChanceSlot();
}

void GameUI::congratulateComplete() {
    if (!congratulateNode) return;
    congratulateNode->SetActive(true);
    Sound("level_clear");
}

void GameUI::Frozen() {
    Show(frozenImage, true);
    Show(frozenIconAnimator, true);
    // The overlay covers the whole canvas, whatever the screen's shape.
    Orvane::UI::UIManager* manager = Orvane::UI::UIManager::Instance.get();
    // Without a manager or a canvas the frost keeps the 1080 by 1920 it was built with.
    if (frozenImage && manager && manager->uicanvas) {
        auto* canvas = dynamic_cast<RectTransform*>(manager->uicanvas->transform());
        auto* rt = dynamic_cast<RectTransform*>(frozenImage->transform());
        if (canvas && rt) {
            Rect r = canvas->rect();
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.width);
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.height);
        }
    }
    if (frozenFGAnimator) frozenFGAnimator->Play("FadeIn", 0, 0.0f);
    if (frozenIconAnimator) frozenIconAnimator->Play("FadeIn", 0, 0.0f);
}

void GameUI::Thaw() {
    if (bottomView && bottomView->freezeItem) bottomView->freezeItem->playOverAnim();
    Engine::RunOwned(*this, [this] { ThawAnim().Forget(); });
}

Task<void> GameUI::ThawAnim() {
    Sound("FreezeTimeEnd");
    if (frozenIconAnimator) frozenIconAnimator->Play("FadeOut", 0, 0.0f);
    if (frozenFGAnimator) co_await AsyncHelp::PlayAnim(frozenFGAnimator, "FadeOut", true);
    // A new freeze may have begun during the fade. Frozen has then shown the overlay again, and
    // hiding it here would leave that freeze without its frost.
    if (LevelPlay().isFreezing()) co_return;
    Show(frozenImage, false);
    Show(frozenIconAnimator, false);
}

// Takes the bolt that has rested longest, or builds one when the pool is empty. A new bolt gets
// its way back to the pool once, here, and keeps it through later uses. A template without a
// Lightning component throws, so callers never receive null.
Lightning* GameUI::PopLightning() {
    Lightning* l = nullptr;
    if (lightningPool.empty()) {
        GameObject* go = Engine::Instantiate(Templates::Find(lightningTemplate),
                                             toyRawImage ? toyRawImage->transform() : transform());
        l = go->GetComponent<Lightning>();
        if (!l) throw std::runtime_error("GameUI: the lightning template has no bolt");
        l->pushLightning = [this](Lightning* b) { PushLightning(b); };
    } else {
        l = lightningPool.front();
        lightningPool.erase(lightningPool.begin());
    }
    l->gameObject()->SetActive(true);
    return l;
}

void GameUI::PushLightning(Lightning* l) {
    // A bolt already in the pool is not added again: listed twice, it would be handed out for two
    // strikes at the same time.
    if (!l || std::find(lightningPool.begin(), lightningPool.end(), l) != lightningPool.end()) return;
    lightningPool.push_back(l);
    l->gameObject()->SetActive(false);
}

void GameUI::readyForExtraTimeAnim(int) {
    // The countdown first shows the level's time without the booster's seconds.
    if (topView && LevelPlay().extraTime()) {
        topView->updateTime(TimerLogic::formatCountdown(static_cast<int>(LevelPlay().oriDisplayDuration())), false);
        topView->updateRealTime(TimerLogic::formatCountdown(static_cast<int>(LevelPlay().oriRealDuration())));
    }
    // The parts are hidden whether or not extra time is due, so a replay started in the middle of
    // the flight leaves none of them on screen.
    Show(extraTimeBg, false);
    Show(extraTimeImage, false);
    Show(extraTimeText, false);
    Show(extraTimeEffect, false);
}

Task<void> GameUI::extraTimeAnim(int seconds) {
    Show(extraTimeBg, false);
    Show(extraTimeImage, false);
    Show(extraTimeText, false);
    Show(extraTimeEffect, false);
    if (extraTimeImage)
        if (auto icon = HintLogic::GetElementIconSprite(static_cast<int>(ItemType::AddTime))) extraTimeImage->setSprite(icon);
    if (extraTimeText) extraTimeText->setText("+" + std::to_string(seconds));
    Show(extraTimeBg, true);
    Show(extraTimeImage, true);
    Show(extraTimeText, true);
    Sound("ExtraTime");
    const float hold = delayTime * static_cast<float>(speed);
    const float flight = moveTime * static_cast<float>(speed);
    if (extraTimeNode) {
        // An earlier flight left the node at the countdown or may still be moving it, so it is
        // stopped and set back to the height of 146 at which the template places it.
        Tweening::DOKill(extraTimeNode->transform());
        extraTimeNode->transform()->setLocalPosition({0, 146, 0});
    }
    co_await AsyncHelp::Delay(hold);
    Show(extraTimeText, false);
    Show(extraTimeBg, false);
    if (extraTimeNode) {
        // The seconds fly into the countdown.
        Vector3 to = extraTimeNode->transform()->position();
        if (topView && topView->timeText) {
            Transform* time = topView->timeText->transform();
            to = time->position();
            if (auto* rt = dynamic_cast<RectTransform*>(time)) {
                Rect r = rt->rect();
                // A transform's position is its pivot, which need not be its middle. A rect that
                // begins at x 0 and is 200 wide has its centre at 100, and TransformPoint turns
                // that point into the world position to fly to.
                to = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
            }
        }
        Ref<GameUI> self(this);
        // The flight runs by itself while the method waits below, so its end is handled in a
        // callback, which holds a Ref in case the screen has gone by then.
        Tweening::DOMove(extraTimeNode->transform(), to, flight)
            ->SetEase(Tweening::Ease::InBack)
            ->OnComplete([self] {
                if (!self) return;
                Show(self->extraTimeImage, false);
                Show(self->extraTimeEffect, true);
                // The countdown now holds the added seconds.
                if (self->topView) self->refreshTimerCountdown();
                Sound("extraTimeDing");
            });
    }
    // This wait begins together with the flight, so the effect stays visible for hold minus
    // flight; hold has to be the longer of the two.
    co_await AsyncHelp::Delay(hold);
    Show(extraTimeEffect, false);
}

Task<void> GameUI::clockExtraTimeAnim(float from, int seconds) {
    if (!topView) co_return;
    topView->PauseTimeCount();
    if (topView->timeParticle) topView->timeParticle->Play();
    // Whole seconds, as the label shows them: with 42.7 left and 15 added, the text runs from 42
    // to 57 within one second.
    const int base = static_cast<int>(from);
    // Shared by the getter and the setter, because the tween goes on after this method has
    // returned. Nothing is awaited here, so the caller does not wait for the count to finish
    // either.
    auto shown = std::make_shared<int>(0);
    Ref<GroundTopView> bar(topView);
    Ref<GameUI> self(this);
    Tweening::Tweens::To([shown] { return *shown; },
                         [shown, bar, base](int v) {
                             *shown = v;
                             if (bar) bar->SetTimeCount(TimerLogic::formatCountdown(base + v));
                         },
                         seconds, 1.0f)
        ->SetTarget(topView)
        ->OnComplete([bar, self] {
            if (!bar) return;
            bar->ResumeTimeCount();
            // The count ends on the seconds it started from while the clock ran on: write what is
            // left now, or a paused level keeps showing more time than it has. Not through
            // refreshTimerCountdown, whose time-over check must not run on a won or paused level.
            if (self)
                self->WriteCountdown(TimerLogic::formatCountdown(static_cast<int>(LevelPlay().leftTime())),
                                     self->getRealCountDownText(), LevelPlay().isCountDownWarning());
        });
}

Task<void> GameUI::stormAnim(int count) {
    MatchLogic* rules = MatchLogic::instance;
    if (!rules || !groundView) co_return;
    // The rules give up the toys first, and the board plays the strikes afterwards. Goal counts
    // and win checks are thus already correct while the bolts are still falling.
    auto list = rules->RemoveByStorm(count);
    // Off the board's physics, so that no tap picks a toy about to be struck.
    for (auto& r : list)
        if (Toy* t = groundView->FindToy(r->index)) t->setSelect(MatchType::Simple);
    if (list.empty()) co_return;
    // Struck goal toys leave their goals: the cards follow, and when they were the last ones the
    // level is won here, as no settle of the row may come to find it.
    const bool goals = std::any_of(list.begin(), list.end(), [](const ToyDataPtr& r) { return r->isGoal; });
    if (goals && goalView) Engine::RunOwned(*goalView, [this] { goalView->UpdateCount().Forget(); });
    // The storm takes time, and the board may be destroyed during it; the Ref lets the check below
    // notice that.
    Ref<GroundView> board(groundView);
    co_await groundView->Storm(list, [this] { return PopLightning(); });
    // Everything is asked afresh after the wait, including MatchLogic::instance in place of the
    // earlier pointer. The gameOver test keeps a level that ended during the storm from being won
    // a second time.
    if (goals && board && !board->gameOver && BoardHost::IsGaming() && MatchLogic::instance &&
        MatchLogic::instance->checkWin())
        board->onMatchOver();
}

// Plays a copy of the effect at a world point and never the original, which stays the pattern for
// further copies. A pooled copy is used again; when none is free a new one is made, so the pool
// grows to the largest number that ever ran at once.
void GameUI::PlayEffect(GameObject* effect, std::vector<GameObject*>& pool, Vector3 wPos) {
    if (!effect) return;
    GameObject* copy = nullptr;
    if (!pool.empty()) {
        copy = pool.front();
        pool.erase(pool.begin());
    } else {
        copy = Engine::Instantiate(effect, effect->transform()->parent());
    }
    copy->transform()->setPosition(wPos);
    copy->SetActive(true);
    Ref<GameObject> ref(copy);
    // The pool is a member of this screen, and the copies live beside their original inside it.
    // Testing the copy first therefore also keeps a late return from writing into the pool of a
    // destroyed screen.
    [](Ref<GameObject> go, std::vector<GameObject*>* into) -> Task<void> {
        co_await AsyncHelp::Delay(effectTime);
        if (!go) co_return;
        go->SetActive(false);
        into->push_back(go.get());
    }(ref, &pool)
                                                                   .Forget();
}

void GameUI::playMatchEffect(Vector3 wPos) {
    // The row's toys stand raised by the row view's layout offset; the burst goes at the slot.
    if (groundView && groundView->targetView) wPos = wPos - groundView->targetView->layoutOffsetY;
    PlayEffect(matchEffect, effectPool, wPos);
}
void GameUI::PlayLightningMatchEffect(Vector3 wPos) { PlayEffect(lightMatchEffect, lightningEffectPool, wPos); }
void GameUI::PlayClockMatchEffect(Vector3 wPos) { PlayEffect(clockMatchEffect, clockEffectPool, wPos); }
void GameUI::PlayWeeklyMatchEffect(Vector3 wPos) { PlayEffect(weeklyMatchEffect, weeklyEffectPool, wPos); }
void GameUI::PlayWeeklyCollectEffect() {
    PlayEffect(weeklyCollectEffect, weeklyCollectEffectPool, weeklyIcon ? weeklyIcon->transform()->position() : Vector3{});
}

std::vector<GameUI::Landing> GameUI::WinContinuityLayout(size_t n) {
    // Marks a landing whose depth is to stay as it is. It has to be tested with std::isnan, since
    // a NaN never equals anything, itself included.
    constexpr float keep = std::numeric_limits<float>::quiet_NaN();
    switch (n) {
    case 2: return {{-2.6f, keep, -1}, {2.6f, keep, 1}};
    case 4: return {{-2, -2, -1}, {2, -2, 1}, {-2, 2, -1}, {2, 2, 1}};
    case 6: return {{-2, -2, -1}, {2, -2, 1}, {-2, 2, -1}, {2, 2, 1}, {-2.6f, keep, -15}, {2.6f, keep, 15}};
    default: {
        // A streak gives 1+1, 2+2 or 3+3 toys; any other count is spread on one line.
        std::vector<Landing> line;
        // Three toys land at -2.6, 0 and 2.6. A single toy would make the divisor 0, so 1 is used
        // and it lands at -2.6.
        for (size_t i = 0; i < n; ++i)
            line.push_back({-2.6f + 5.2f * static_cast<float>(i) / static_cast<float>(n > 1 ? n - 1 : 1), keep, 0});
        return line;
    }
    }
}

Task<void> GameUI::AddWinContinuityItems() {
    auto items = LevelPlay().winContinuityItems();
    if (items.empty() || !groundView) co_return;
    int streak = LevelPlay().winContinuityLevel();
    // The streak itself is the index, and the template fills places 0 to 3. A streak beyond them,
    // or a crown without a sprite, keeps the image already set.
    if (steakCorwnImage && streak >= 0 && static_cast<size_t>(streak) < crowns.size() && crowns[static_cast<size_t>(streak)])
        steakCorwnImage->setSprite(crowns[static_cast<size_t>(streak)]);
    if (MatchLogic::instance) MatchLogic::instance->AddToys(items);
    GameObject* banner = steakAnim ? steakAnim->gameObject() : nullptr;
    Show(banner, true);
    // The banner is laid out for 1080 pixels and shrinks on narrower screens.
    if (banner && Screen::width() > 0 && Screen::width() <= 1079)
        banner->transform()->setLocalScale(Vector3::One() * (static_cast<float>(Screen::width()) / 1080.0f));
    if (steakImage) {
        Show(steakImage, true);
        Color c = steakImage->color();
        c.a = 0;
        steakImage->setColor(c);
        Tweening::DOFade(steakImage, 0.7f, 0.1f);
    }
    if (steakAnim) steakAnim->Play("CrownAnim", 0, 0.0f);
    groundView->InitWinContiniutyItems(items);
    PlayWinContinuitySound();

    std::vector<Ref<Toy>> flying;
    for (const auto& r : items)
        if (Toy* t = groundView->FindToy(r->index)) flying.emplace_back(t);
    std::vector<Ref<Toy>> left = flying;
    const float scale = Toy::ModeScale();
    for (const Landing& at : WinContinuityLayout(flying.size())) {
        if (left.empty()) break;
        // Drawn without putting back: a toy leaves the list once it has a landing, so four toys
        // fill the four places in random order and no two share one.
        size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(left.size())));
        Toy* toy = left[pick].get();
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        if (!toy) continue;
        Transform* tr = toy->transform();
        Tweening::DOLocalMoveX(tr, at.x, winContinuityFly)->SetEase(Tweening::Ease::InOutBack);
        if (!std::isnan(at.z)) Tweening::DOLocalMoveZ(tr, at.z, winContinuityFly)->SetEase(Tweening::Ease::InOutBack);
        Tweening::DOScale(tr, scale, winContinuityFly);
        Tweening::DOLocalRotate(tr, {0, 0, at.r}, winContinuityFly);
    }
    // From here on each toy swells to 1.4 times its size for 0.4 seconds and shrinks back in 0.25.
    // The Refs are tested again after each wait, as a toy may be removed meanwhile.
    co_await AsyncHelp::Delay(winContinuityHold);
    for (auto& t : flying)
        if (t) Tweening::DOScale(t->transform(), 1.4f * scale, 0.4f);
    co_await AsyncHelp::Delay(0.4f);
    for (auto& t : flying)
        if (t) Tweening::DOScale(t->transform(), scale, 0.25f);
    if (steakImage) Tweening::DOFade(steakImage, 0, 0.35f);
    co_await AsyncHelp::Delay(0.25f);
    Show(steakImage, false);
    Show(banner, false);
    // The toys fall onto the board spinning: a downward push off their centre, signs at random.
    auto sign = [] { return Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f; };
    for (auto& t : flying) {
        if (!t) continue;
        t->changeLayer("Default");
        if (!t->rigidBody) continue;
        // A kinematic body ignores forces, so the toy has to be given back to the physics before
        // it is pushed.
        t->rigidBody->setIsKinematic(false);
        Vector3 force{160 * sign(), -1600, 160 * sign()};
        Vector3 point = t->transform()->position() + Vector3{sign(), sign(), sign()};
        t->rigidBody->AddForceAtPosition(force, point);
    }
}

// Waits in a task of its own, so the sound falls into the middle of the fly-in without holding up
// AddWinContinuityItems.
void GameUI::PlayWinContinuitySound() {
    Engine::RunOwned(*this, [this] {
        [](Ref<GameUI> self, float wait) -> Task<void> {
            co_await AsyncHelp::Delay(wait);
            if (self) Sound("booster_collect");
        }(Ref<GameUI>(this), winContinuitySoundTime)
                                                     .Forget();
    });
}

void GameUI::AddOutOfRewardLightnings(int count) {
    if (count <= 0 || !groundView) return;
    auto items = LevelPlay().outOfRewardLightnings(count);
    if (items.empty()) return;
    // Into the rules at once: the board finds the dropped toys by the indices the rules give them.
    if (MatchLogic::instance) MatchLogic::instance->AddToys(items);
    // The list is moved into the coroutine's own parameter and so outlives this method, which
    // returns before the toys drop.
    Engine::RunOwned(*this, [&] { DropOutOfRewardLightnings(std::move(items)).Forget(); });
}

Task<void> GameUI::DropOutOfRewardLightnings(std::vector<ToyDataPtr> items) {
    co_await AsyncHelp::Delay(0.5f);
    // The rules have already held these toys for half a second when they appear on the board. The
    // view is tested only now, as it may have gone during the wait.
    if (groundView) groundView->DropSpecialItems(items);
    co_await AsyncHelp::Delay(0.5f);
}

// Null when there is no manager, no screen of that name or one of another type, so each caller has
// to test the result.
GameUI* GameUI::Current() {
    Orvane::UI::UIManager* manager = Orvane::UI::UIManager::Instance.get();
    return manager ? dynamic_cast<GameUI*>(manager->GetUIByName(UIName::GameUI)) : nullptr;
}

bool GameUI::IsTargetViewMoving() const { return groundView && groundView->IsTargetViewMoving(); }

void GameUI::Update() {
    // Any touch or press counts as activity and restarts the hint animation's wait, even when it
    // hits no toy.
    if ((Input::touchCount() > 0 || Input::GetMouseButtonDown(0)) && bottomView && bottomView->hintItem)
        bottomView->hintItem->resetHintAnim();
    // Time passes only through this call, so outside play, during a pause and while a guide runs,
    // both the level clock and the freeze countdown stand still.
    if (LevelPlay().isGaming() && !LevelPlay().isPause() && !LevelPlay().isGuiding())
        onGameCountdown();
    // A free storm for trying levels out: debug builds only, and only while the level runs.
    if (AppConfig::IsDebug() && Input::GetKeyUp(KeyCode::Q) && LevelPlay().isGaming() && !LevelPlay().isPause())
        stormAnim(lightningStormCount).Forget();
}

void GameUI::RegisterTemplate() {
    // A bolt: a flash and a cloud whose stop hands the bolt back to the screen's pool.
    Templates::Register("Prefabs/Lightning", [] { return Lightning::Create()->gameObject(); });
    Templates::Register("UI/" + std::string(UIName::GameUI), [] {
        ScreenTemplate t(UIName::GameUI);
        auto* ui = t.root->AddComponent<GameUI>();
        ui->IsPlaySound = false;
        auto* animObj = ScreenTemplate::AddObject(t.root, "Anim", {0, 0}, {1080, 1920});
        ui->anim = animObj->AddComponent<Animator>();
        // States are played by name elsewhere in this file, so a name changed here has to change
        // there too. The lengths matter as well: restartGame waits for GameUIStart before it goes
        // on to the boosters.
        ui->anim->AddState("Idle", 1, true);
        ui->anim->AddState("GameUIStart", 0.5f);
        ui->anim->AddState("GameUIReset", 0.3f);
        auto* raw = ScreenTemplate::AddObject(t.root, "ToyRawImage", {0, 0}, {1080, 1920});
        ui->toyRawImage = raw->AddComponent<RawImage>();
        raw->AddComponent<GroundTouchArea>();
        auto* target = ScreenTemplate::AddObject(t.root, "TargetRawImage", {0, -640}, {1080, 200});
        ui->targetRawImage = target->AddComponent<RawImage>();
        // The row's picture lies over the board's; taps go through it to the board.
        ui->targetRawImage->setRaycastTarget(false);
        ui->topView = GroundTopView::Build(t.root);
        // The goal row is built as part of the top bar; this is a second pointer to the same
        // object, not another row.
        ui->goalView = ui->topView->goalView;
        ui->bottomView = GroundBottomView::Build(t.root);
        ui->slotRoot = ScreenTemplate::AddObject(target, "SlotRoot", {0, 0}, {980, 140});
        ui->slot8Root = ScreenTemplate::AddObject(target, "Slot8Root", {0, 0}, {1040, 140});
        ui->extraSlot = ScreenTemplate::AddObject(target, "ExtraSlot", {0, 150}, {420, 140});
        ui->slotRoot2 = ScreenTemplate::AddObject(target, "SlotRoot2", {0, 0}, {980, 140});
        ui->slot8Root2 = ScreenTemplate::AddObject(target, "Slot8Root2", {0, 0}, {1040, 140});
        // A ribbon over the emptied board while the won level's last stars fly.
        ui->congratulateNode = ScreenTemplate::AddObject(t.root, "Congratulate", {0, 200}, {800, 300});
        Image* ribbon = ScreenTemplate::AddImage(ui->congratulateNode, "Ribbon", {0, 0}, {800, 180});
        ribbon->setColor({0.2f, 0.55f, 0.85f, 0.95f});
        ribbon->setRaycastTarget(false);
        Text* word = ScreenTemplate::AddText(ui->congratulateNode, "Word", "Level Complete!", {0, 0}, {760, 160});
        word->setFontSize(64);
        ui->congratulateNode->SetActive(false);
        auto* effects = ScreenTemplate::AddObject(t.root, "Effects", {0, 0}, {1080, 1920});
        // The objects made here stay inactive as patterns. PlayEffect places its copies next to
        // them under Effects and switches those on and off.
        auto effect = [&](std::string_view name) {
            auto* e = ScreenTemplate::AddObject(effects, name, {0, 0}, {200, 200});
            e->AddComponent<ParticleSystem>();
            e->SetActive(false);
            return e;
        };
        ui->matchEffect = effect("MatchEffect");
        ui->lightMatchEffect = effect("LightMatchEffect");
        ui->clockMatchEffect = effect("ClockMatchEffect");
        ui->weeklyMatchEffect = effect("WeeklyMatchEffect");
        ui->weeklyCollectEffect = effect("WeeklyCollectEffect");
        ui->extraTimeNode = ScreenTemplate::AddObject(t.root, "ExtraTime", {0, 146}, {300, 120});
        Image* extraTimeBg = ScreenTemplate::AddImage(ui->extraTimeNode, "Bg", {0, 0}, {300, 120});
        ScreenTemplate::SetSprite(extraTimeBg, "ui/panel_dark");
        ui->extraTimeBg = extraTimeBg->gameObject();
        ui->extraTimeImage = ScreenTemplate::AddImage(ui->extraTimeNode, "Icon", {-80, 0}, {100, 100});
        ui->extraTimeText = ScreenTemplate::AddText(ui->extraTimeNode, "Text", "+30", {60, 0}, {160, 100});
        ui->extraTimeEffect = ScreenTemplate::AddObject(ui->extraTimeNode, "Effect", {0, 0}, {200, 200});
        // The strip slides within a clipped band under the top bar: hidden at -60, shown at 0.
        GameObject* warnArea = ScreenTemplate::AddObject(t.root, "WarnArea", {0, 700}, {1080, 60});
        warnArea->AddComponent<RectMask2D>();
        Image* warn = ScreenTemplate::AddImage(warnArea, "WarnRect", {0, 0}, {1080, 60});
        warn->setRaycastTarget(false);
        ScreenTemplate::SetSprite(warn, "ui/panel_header");
        ui->warnRectTrans = warn->gameObject();
        // The frost lies over the whole screen while the level goes on: taps pass through it.
        ui->frozenImage = ScreenTemplate::AddImage(t.root, "Frozen", {0, 0}, {1080, 1920});
        ui->frozenImage->setRaycastTarget(false);
        ScreenTemplate::SetSprite(ui->frozenImage, "ui/frost");
        ui->frozenImage->gameObject()->SetActive(false);
        ui->frozenFGAnimator = ui->frozenImage->gameObject()->AddComponent<Animator>();
        ui->frozenFGAnimator->AddState("FadeIn", 0.3f);
        ui->frozenFGAnimator->AddState("FadeOut", 0.3f);
        Image* frozenIcon = ScreenTemplate::AddImage(t.root, "FrozenIcon", {0, 300}, {200, 200});
        frozenIcon->setRaycastTarget(false);
        ScreenTemplate::SetSprite(frozenIcon, "common3d/icon_freeze");
        auto* icon = frozenIcon->gameObject();
        icon->SetActive(false);
        ui->frozenIconAnimator = icon->AddComponent<Animator>();
        ui->frozenIconAnimator->AddState("FadeIn", 0.3f);
        ui->frozenIconAnimator->AddState("FadeOut", 0.3f);
        auto* steak = ScreenTemplate::AddObject(t.root, "WinStreak", {0, 300}, {400, 200});
        ui->steakAnim = steak->AddComponent<Animator>();
        ui->steakAnim->AddState("CrownAnim", 1.5f);
        steak->SetActive(false);
        ui->steakImage = ScreenTemplate::AddImage(steak, "Image", {0, 0}, {400, 200});
        ScreenTemplate::SetSprite(ui->steakImage, "ui/ribbon");
        ui->steakImage->gameObject()->SetActive(false);
        ui->steakCorwnImage = ScreenTemplate::AddImage(steak, "Crown", {0, 80}, {120, 120});
        ScreenTemplate::SetSprite(ui->steakCorwnImage, "common3d/icon_crown");
        // One crown per streak step: none, bronze, silver, gold.
        for (int i = 0; i < 4; ++i) ui->crowns.push_back(ScreenTemplate::FindSprite("common3d/icon_crown" + std::to_string(i)));
        ui->weeklyIcon = ScreenTemplate::AddImage(t.root, "WeeklyIcon", {-420, 640}, {100, 100});
        ui->weeklyIcon->gameObject()->SetActive(false);
        ui->weeklyIconAnim = ui->weeklyIcon->gameObject()->AddComponent<Animator>();
        ui->weeklyIconAnim->AddState("Idle", 1, true);
        ui->weeklyIconAnim->AddState("collect", 0.4f);
        ui->weeklyCount = ScreenTemplate::AddText(ui->weeklyIcon->gameObject(), "Count", "0", {0, -60}, {100, 40});
        // The offer badge, when the shop provides one.
        auto* offerSlot = ScreenTemplate::AddObject(t.root, "OfferWidget", {420, 590}, {110, 110});
        // Without a level flow the slot remains in place, empty.
        if (auto flow = LevelFlow::Get()) flow->BuildOfferWidget(offerSlot);
        return t.root;
    });
}

