// The in-level screen: start sequence, match reactions, end hand-over, pools of effects and bolts.
#include "play/GameUI.h"

#include <algorithm>

#include "board/GroundMgr.h"
#include "board/GroundTouchArea.h"
#include "board/GroundView.h"
#include "board/Lightning.h"
#include "board/MatchLogic.h"
#include "board/TargetView.h"
#include "board/Toy.h"
#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/event/YarvEventManager.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/ToyItems.h"
#include "play/GameCtrl.h"
#include "play/GameGoalView.h"
#include "play/TargetItem.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventManager;

namespace {

// Asks an optional hook: an unset one yields the fallback, so the screen can run without a
// controller. Both branches must share a common type, which is why callers pass a typed fallback
// such as an empty vector.
template <class F, class... A>
auto Call(const F& f, auto fallback, A&&... a) {
    return f ? f(std::forward<A>(a)...) : fallback;
}
template <class F, class... A>
void Do(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// Null is accepted, so a screen built without some part still works. For a GameObject pointer this
// overload is preferred to the template below, which goes through a component to its object.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Show(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetAnchoredY(GameObject* go, float y) {
    if (!go) return;
    // Only a RectTransform has an anchored position; an object with a plain transform is left
    // where it is. The x value is kept.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        Vector2 p = rt->anchoredPosition();
        rt->setAnchoredPosition({p.x, y});
    }
}

} // namespace

void GameUI::Sound(const std::string& name) { AudioMng::Instance().PlaySound(name, 0.02f); }

std::string GameUI::CollectSound() { return "Collect" + std::to_string(Engine::Random::Range(1, 4)); }

void GameUI::OnEnable() {
    Orvane::UI::BaseUI::OnEnable();
    initView();
}

void GameUI::Init(BaseEventParams* data) {
    Orvane::UI::BaseUI::Init(data);
    // Init does not wait for the start sequence: it is launched and forgotten, and goes on while
    // the screen is already up.
    Engine::RunOwned(*this, [this] { startGame().Forget(); });
    Input::setMultiTouchEnabled(false);
}

void GameUI::OnResume() { Orvane::UI::BaseUI::OnResume(); }

void GameUI::initView() {
    // The service is static and can outlive this screen, so it holds a Ref and tests it at the
    // call instead of capturing a bare `this`. It is set before the early returns below, so a
    // retry can reach the screen even without a board.
    GameCtrl::services.GameUIRestartGame = [self = Ref<GameUI>(this)] {
        if (self) self->restartGame().Forget();
    };
    if (!GroundMgr::Instance) return;
    GroundMgr::Instance->OnGameStart();
    groundView = GroundMgr::Instance->GetGroundView();
    if (!groundView) return;
    if (toyRawImage) {
        groundView->toyRawImage = toyRawImage;
        // The touch area must point at the same board that draws into the image, or taps would go
        // to another board.
        if (auto* touch = toyRawImage->gameObject()->GetComponent<GroundTouchArea>()) touch->board = groundView;
    }
    groundView->gameComplete = [this] { onGameComplete(); };
    groundView->gameFail = [this] { onGameSlotFail(); };
    // onGameMatch takes its list by value, so the coroutine keeps its own copy after the
    // callback's list is gone. Changing that parameter to a reference would leave it dangling
    // across a co_await.
    groundView->matchAction = [this](const std::vector<Toy*>& list, Vector3 pos) {
        Engine::RunOwned(*this, [&] { onGameMatch(list, pos).Forget(); });
    };
}

// Runs once per opening of the screen, whereas restartGame also serves retries. The rule hooks are
// set before restartGame is awaited, because that is where the board receives its toys and can
// begin to report.
Task<void> GameUI::startGame() {
    Debug::Log("GameUI-->startGame");
    if (MatchLogic* rules = MatchLogic::instance) {
        rules->selectToyAction = [](const ToyDataPtr& toy) {
            Do(level.resetOutlineHint);
            Do(level.selectToy, toy);
        };
        // Set to an empty action on purpose of the hook being callable; match reactions run from
        // the board's matchAction instead.
        rules->matchToyAction = [] {};
        rules->goalChangedAction = [this] {
            if (goalView) Engine::RunOwned(*goalView, [this] { goalView->UpdateCount().Forget(); });
        };
        rules->checkWarnOutOfSlotsAction = [this](bool on) { on ? SpaceWarnAppear() : SpaceWarnDisappear(); };
    }
    SetAnchoredY(warnRectTrans, -60);
    co_await restartGame();
    // Reached only when the whole start sequence has finished without an exception; a retry
    // through restartGame does not pass here.
    Time::setTargetFrameRate(30);
}

// Prepares one attempt, in order: reset board, wait for popups, drop toys, fill the goals, play
// the intro and the boosters, then start the clock. Each step is awaited, so none of the
// animations costs the player level time.
Task<void> GameUI::restartGame() {
    Debug::Log("GameUI-->restartGame");
    if (GroundMgr::Instance) {
        GroundMgr::Instance->OnGameStart();
        groundView = GroundMgr::Instance->GetGroundView();
    }
    if (groundView) groundView->initGame();
    refreshView();
    readyForExtraTimeAnim(ItemAddTime);
    // No toy may fall while a level-start popup is up.
    co_await AsyncHelp::WaitUntil([] { return Call(level.isPopupFinish, true); });
    if (groundView) {
        co_await AsyncHelp::Delay(0.2f);
        auto toys = Call(level.levelToys, std::vector<ToyDataPtr>{});
        // Throwing ends the sequence here, so the clock never starts on a board without its toys.
        if (!groundView->startGame(toys)) throw std::runtime_error("GameUI: the board refused the level");
        Do(level.resetOutlineHint);
    }
    if (goalView) goalView->Init();
    if (anim) co_await AsyncHelp::PlayAnim(anim, "GameUIStart", true);
    co_await AddWinContinuityItems();
    // Only shows the added seconds; nothing in this animation changes the clock.
    if (Call(level.extraTime, false)) co_await extraTimeAnim(ItemAddTime);
    if (Call(level.stormOnLevelStart, false)) co_await stormAnim(stormDestroyCount);
    // Must stay behind the last awaited animation, or time would run while the player is still
    // watching the opening. The guide event follows, so a guide begins on a level that is already
    // running.
    Do(level.gameTimerStart);
    YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideGameUI);
}

void GameUI::refreshView() {
    Show(congratulateNode, false);
    SpaceWarnDisappear();
    UpdateWeeklyInfo();
}

// One frame of the clock. During a freeze the level clock is not advanced and the freeze's own
// countdown runs instead.
void GameUI::onGameCountdown() {
    if (!Call(level.isFreezing, false)) {
        Do(level.clockFrame, Time::deltaTime());
        // Read after the clock has moved, so the frame that uses up the time also ends the level.
        // The limit is below 1, not 0: at 1.0 play goes on, at 0.9 it is over. Without a reader
        // the fallback of 1e9 never ends the level.
        if (Call(level.realLeftTime, 1e9f) < 1) onGameTimeOver();
    } else {
        Do(level.freezingCountdown);
    }
}

void GameUI::onGameTimeOver() {
    // Pausing comes first: Update skips the countdown while paused, so the time-out is not
    // reported again on the next frames, and the last-chance step finds play already stopped.
    pauseGame();
    Do(level.lastChanceTime);
}

void GameUI::pauseGame() {
    // Lets go of a toy still held under the finger before the clock stops, so the pick does not
    // carry over into the pause.
    if (groundView) groundView->clearPickToy();
    Do(level.gameTimerPause);
}

void GameUI::resumeGame() { Do(level.gameTimerResume); }

void GameUI::putbackTargetToys() {
    // The row is emptied before the clock resumes, so play continues with room for new toys.
    if (groundView) groundView->putbackSlotToys();
    resumeGame();
}

// The warning strip is moved, not toggled: 0 is its shown position and -60 its resting one, the
// same value startGame gives it.
void GameUI::SpaceWarnAppear() {
    SetAnchoredY(warnRectTrans, 0);
}

void GameUI::SpaceWarnDisappear() {
    SetAnchoredY(warnRectTrans, -60);
}

void GameUI::UpdateWeeklyInfo() {
    int score = Call(level.goldenPassScore, 0);
    // A score of 0 hides the icon, and the count with it, since the text is a child of the icon.
    Show(weeklyIcon, score > 0);
    if (weeklyCount) weeklyCount->setText(std::to_string(score));
}

// Reacts to what left the row. A list of one toy is a special item and is told apart by its id;
// any other size is an ordinary match and gets the plain sound and effect.
Task<void> GameUI::onGameMatch(std::vector<Toy*> toyList, Vector3 slotPos) {
    if (toyList.size() == 1 && toyList[0] && toyList[0]->toyItem) {
        const ToyItem* item = toyList[0]->toyItem.get();
        if (item->id == ToyItems::SpecialItems::Lightning) {
            Sound(CollectSound());
            PlayLightningMatchEffect(slotPos);
            Sound("LightningBoltCollect");
            // Awaited, so OnMatchToy goes out only after the storm is over. The toy pointers are
            // not read again after this wait, as the toys may be gone by then.
            co_await stormAnim(lightningStormCount);
        } else if (item->id == ToyItems::SpecialItems::Clock) {
            Sound(CollectSound());
            PlayClockMatchEffect(slotPos);
            Do(level.addExtraTime, ClockAddTime);
        } else if (ToyItems::IsWeeklyItem(item)) {
            Sound("WeeklyItemCollect");
            PlayWeeklyMatchEffect(slotPos);
            // The score is raised before the refresh, so the first weekly toy already shows the
            // icon when the collect effect and its animation play on it.
            Do(level.addGoldenPassScore);
            UpdateWeeklyInfo();
            PlayEffect(weeklyCollectEffect, weeklyCollectEffectPool,
                       weeklyIcon ? weeklyIcon->transform()->position() : Vector3{});
            if (weeklyIconAnim) weeklyIconAnim->Play("collect");
        }
    } else {
        Sound(CollectSound());
        playMatchEffect(slotPos);
    }
    // Sent for every kind of match, including a single toy with none of the ids above.
    YarvEventManager::Instance().SendEventMessage(YarvEventName::OnMatchToy);
}

void GameUI::onGameComplete() { Do(level.finish); }

void GameUI::onGameSlotFail() {
    // Stops the clock before the last-chance step, so the player's time does not run down while
    // deciding.
    pauseGame();
    Do(level.lastChanceSlot);
}

void GameUI::congratulateComplete() {
    if (!congratulateNode) return;
    congratulateNode->SetActive(true);
    Sound("level_clear");
}

void GameUI::Frozen() {
    // The objects are switched on before their animators play. The overlay's animator sits on the
    // frozenImage object itself, so it needs that object active.
    Show(frozenImage, true);
    Show(frozenIconAnimator, true);
    if (frozenFGAnimator) frozenFGAnimator->Play("FadeIn", 0, 0.0f);
    if (frozenIconAnimator) frozenIconAnimator->Play("FadeIn", 0, 0.0f);
}

void GameUI::Thaw() {
    Sound("FreezeTimeEnd");
    if (frozenFGAnimator) frozenFGAnimator->Play("FadeOut", 0, 0.0f);
    if (frozenIconAnimator) frozenIconAnimator->Play("FadeOut", 0, 0.0f);
    Show(frozenImage, false);
    Show(frozenIconAnimator, false);
}

// Takes the bolt that has waited longest and builds a new one only when none is free. The pool
// therefore grows to the largest number in use at once: three bolts flying together make three,
// and later storms reuse them.
Lightning* GameUI::PopLightning() {
    Lightning* l = nullptr;
    if (lightningPool.empty()) {
        GameObject* go = Engine::Instantiate(Templates::Find(lightningTemplate),
                                             toyRawImage ? toyRawImage->transform() : transform());
        l = go->GetComponent<Lightning>();
        if (!l) throw std::runtime_error("GameUI: the lightning template has no bolt");
        // Set once, when the bolt is built; it stays in place through each reuse and brings the
        // bolt back to this pool.
        l->pushLightning = [this](Lightning* b) { PushLightning(b); };
    } else {
        l = lightningPool.front();
        lightningPool.erase(lightningPool.begin());
    }
    l->gameObject()->SetActive(true);
    return l;
}

void GameUI::PushLightning(Lightning* l) {
    // A bolt returned twice is kept once. Listed twice, it could be handed out for two strikes at
    // the same time.
    if (!l || std::find(lightningPool.begin(), lightningPool.end(), l) != lightningPool.end()) return;
    lightningPool.push_back(l);
    l->gameObject()->SetActive(false);
}

// Clears whatever an earlier extra-time animation left on screen, since a retry can begin in the
// middle of one. The seconds play no part here.
void GameUI::readyForExtraTimeAnim(int) {
    Show(extraTimeBg, false);
    Show(extraTimeImage, false);
    Show(extraTimeText, false);
    Show(extraTimeEffect, false);
}

// Shows the badge for delayTime, the icon alone for moveTime, then the closing effect for
// delayTime again. `speed` multiplies the waits, so a larger value makes it slower: at 2 the total
// is twice 2 * delayTime + moveTime.
Task<void> GameUI::extraTimeAnim(int seconds) {
    if (extraTimeText) extraTimeText->setText("+" + std::to_string(seconds));
    Show(extraTimeBg, true);
    Show(extraTimeImage, true);
    Show(extraTimeText, true);
    Sound("ExtraTime");
    co_await AsyncHelp::Delay(delayTime * speed);
    Show(extraTimeText, false);
    Show(extraTimeBg, false);
    co_await AsyncHelp::Delay(moveTime * speed);
    Show(extraTimeImage, false);
    Show(extraTimeEffect, true);
    Sound("extraTimeDing");
    co_await AsyncHelp::Delay(delayTime * speed);
    Show(extraTimeEffect, false);
}

Task<void> GameUI::stormAnim(int count) {
    MatchLogic* rules = MatchLogic::instance;
    if (!rules || !groundView) co_return;
    // The rules take the toys out first and the board then animates exactly that list. The list
    // lives in the coroutine's frame, so it stays valid for the whole awaited storm.
    auto list = rules->RemoveByStorm(count);
    // All are marked before the first bolt falls, so a toy still waiting for its strike can
    // already be recognised as taken.
    for (auto& r : list) r->isChosenByLightning = true;
    // Bolts are fetched through the callback as the storm needs them. With nothing to remove, the
    // wait is skipped and the caller goes on at once.
    if (!list.empty()) co_await groundView->Storm(list, [this] { return PopLightning(); });
}

// Plays a copy of `effect` at a world position and returns it to `pool` after effectTime. The
// original is only the pattern for copies and never enters the pool itself.
void GameUI::PlayEffect(GameObject* effect, std::vector<GameObject*>& pool, Vector3 wPos) {
    if (!effect) return;
    GameObject* copy = nullptr;
    if (!pool.empty()) {
        copy = pool.front();
        pool.erase(pool.begin());
    } else {
        copy = Engine::Instantiate(effect, effect->transform()->parent());
    }
    // Placed before it is switched on, so a reused copy does not flash up at its previous
    // position.
    copy->transform()->setPosition(wPos);
    copy->SetActive(true);
    Ref<GameObject> ref(copy);
    // The copy and the pool are passed as parameters, not captured: parameters are stored in the
    // coroutine's frame, while captures would die with this temporary lambda at the first wait.
    [](Ref<GameObject> go, std::vector<GameObject*>* into) -> Task<void> {
        co_await AsyncHelp::Delay(effectTime);
        // The copy can be destroyed during the wait; then there is nothing to hide or give back.
        if (!go) co_return;
        go->SetActive(false);
        into->push_back(go.get());
    }(ref, &pool)
                                                                   .Forget();
}

// Each effect has its own pool because a pooled copy is a clone of one particular effect; sharing
// a pool would play the wrong one.
void GameUI::playMatchEffect(Vector3 wPos) { PlayEffect(matchEffect, effectPool, wPos); }
void GameUI::PlayLightningMatchEffect(Vector3 wPos) { PlayEffect(lightMatchEffect, lightningEffectPool, wPos); }
void GameUI::PlayClockMatchEffect(Vector3 wPos) { PlayEffect(clockMatchEffect, clockEffectPool, wPos); }
void GameUI::PlayWeeklyMatchEffect(Vector3 wPos) { PlayEffect(weeklyMatchEffect, weeklyEffectPool, wPos); }

Task<void> GameUI::AddWinContinuityItems() {
    auto items = Call(level.winContinuityItems, std::vector<ToyDataPtr>{});
    if (items.empty() || !groundView) co_return;
    Show(steakImage, true);
    if (steakAnim) steakAnim->Play("Show", 0, 0.0f);
    groundView->InitWinContiniutyItems(items);
    // The two waits add up to one second, the length of the "Show" state, with the sound in
    // between: at 0.3 the sound comes after 0.3 s and the banner goes 0.7 s later.
    // winContinuitySoundTime must stay between 0 and 1.
    co_await AsyncHelp::Delay(winContinuitySoundTime);
    Sound("booster_collect");
    co_await AsyncHelp::Delay(1.0f - winContinuitySoundTime);
    Show(steakImage, false);
}

Task<void> GameUI::AddOutOfRewardLightnings(int count) {
    if (count <= 0 || !groundView) co_return;
    // The items are made before the wait and dropped in the middle of it. A count of zero or less
    // has already returned, without any delay.
    auto items = Call(level.outOfRewardLightnings, std::vector<ToyDataPtr>{}, count);
    co_await AsyncHelp::Delay(0.5f);
    // Tested again because frames have passed since the check at the top.
    if (groundView) groundView->DropSpecialItems(items);
    co_await AsyncHelp::Delay(0.5f);
}

bool GameUI::IsTargetViewMoving() const { return groundView && groundView->IsTargetViewMoving(); }

void GameUI::Update() {
    // Time passes only while a level runs, is not paused and no guide is showing. An unset
    // isGaming counts as false, so an unwired screen never counts down; an unset isGuiding does
    // not hold the clock back.
    if (Call(level.isGaming, false) && !Call(level.isPause, false) && !Call(level.isGuiding, false))
        onGameCountdown();
    // A free storm for trying levels out: debug builds only, and only while the level runs.
    if (keyStormEnabled && Input::GetKeyUp(KeyCode::Q) && Call(level.isGaming, false) && !Call(level.isPause, false))
        stormAnim(lightningStormCount).Forget();
}

// Registers builders for the bolt and for the whole screen. Members are wired here by hand, so a
// part added to the screen must be both created and assigned in the builder; the methods above
// skip parts that are null.
void GameUI::RegisterTemplate() {
    // A bolt: a flash and a cloud whose stop hands the bolt back to the screen's pool.
    Templates::Register("Prefabs/Lightning", [] {
        auto* go = GameObject::CreateWith<RectTransform>("Lightning");
        auto* bolt = go->AddComponent<Lightning>();
        bolt->bolt = GameObject::Create("Bolt", go->transform())->AddComponent<ParticleSystem>();
        auto* cloud = GameObject::Create("Cloud", go->transform());
        cloud->SetActive(false);
        auto* ps = cloud->AddComponent<ParticleSystem>();
        ps->main.duration = 0.2f;
        // The cloud must not loop: it is its stop, reported through the Callback action, that
        // sends the bolt back. A looping cloud would never stop, and every strike would need a new
        // bolt.
        ps->main.loop = false;
        ps->main.startLifetime = 0.2f;
        ps->main.stopAction = ParticleSystem::StopAction::Callback;
        cloud->AddComponent<LightningCloud>();
        bolt->cloud = ps;
        return go;
    });
    Templates::Register("UI/" + std::string(UIName::GameUI), [] {
        ScreenTemplate t(UIName::GameUI);
        auto* ui = t.root->AddComponent<GameUI>();
        ui->IsPlaySound = false;
        auto* animObj = ScreenTemplate::AddObject(t.root, "Anim", {0, 0}, {1080, 1920});
        ui->anim = animObj->AddComponent<Animator>();
        ui->anim->AddState("Idle", 1, true);
        ui->anim->AddState("GameUIStart", 0.5f);
        ui->anim->AddState("GameUIReset", 0.3f);
        auto* raw = ScreenTemplate::AddObject(t.root, "ToyRawImage", {0, 0}, {1080, 1920});
        ui->toyRawImage = raw->AddComponent<RawImage>();
        raw->AddComponent<GroundTouchArea>();
        auto* target = ScreenTemplate::AddObject(t.root, "TargetRawImage", {0, -640}, {1080, 200});
        ui->targetRawImage = target->AddComponent<RawImage>();
        ui->topView = ScreenTemplate::AddObject(t.root, "TopView", {0, 840}, {1080, 240});
        auto* goals = ScreenTemplate::AddObject(ui->topView, "GoalView", {0, -60}, {700, 120});
        ui->goalView = goals->AddComponent<GameGoalView>();
        for (int i = 0; i < 5; ++i) {
            // Five cards centred on 0, 140 apart: -280, -140, 0, 140, 280. slotX and targetItems
            // are filled in the same pass, so one index fits both.
            float x = -280.0f + 140.0f * static_cast<float>(i);
            ui->goalView->slotX.push_back(x);
            auto* card = ScreenTemplate::AddObject(goals, "Target" + std::to_string(i), {x, 0}, {120, 120});
            auto* item = card->AddComponent<TargetItem>();
            item->Face = ScreenTemplate::AddObject(card, "Face", {0, 0}, {120, 120});
            item->icon = ScreenTemplate::AddImage(item->Face, "Icon", {0, 10}, {90, 90});
            item->countTxt = ScreenTemplate::AddText(item->Face, "Count", "", {30, -40}, {60, 40});
            item->check = ScreenTemplate::AddImage(item->Face, "Check", {30, -40}, {50, 50})->gameObject();
            item->Back = ScreenTemplate::AddImage(card, "Back", {0, 0}, {120, 120})->gameObject();
            // Cards start hidden, so a level with fewer than five goals shows no empty ones.
            card->SetActive(false);
            ui->goalView->targetItems.push_back(item);
        }
        ui->bottomView = ScreenTemplate::AddObject(t.root, "BottomView", {0, -860}, {1080, 200});
        ui->slotRoot = ScreenTemplate::AddObject(target, "SlotRoot", {0, 0}, {980, 140});
        ui->slot8Root = ScreenTemplate::AddObject(target, "Slot8Root", {0, 0}, {1040, 140});
        ui->extraSlot = ScreenTemplate::AddObject(target, "ExtraSlot", {0, 150}, {420, 140});
        ui->slotRoot2 = ScreenTemplate::AddObject(target, "SlotRoot2", {0, 0}, {980, 140});
        ui->slot8Root2 = ScreenTemplate::AddObject(target, "Slot8Root2", {0, 0}, {1040, 140});
        ui->congratulateNode = ScreenTemplate::AddObject(t.root, "Congratulate", {0, 200}, {800, 300});
        ui->congratulateNode->SetActive(false);
        auto* effects = ScreenTemplate::AddObject(t.root, "Effects", {0, 0}, {1080, 1920});
        // Each effect is built inactive, as a pattern: PlayEffect clones it beside itself and
        // switches on only the clone.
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
        ui->extraTimeBg = ScreenTemplate::AddImage(ui->extraTimeNode, "Bg", {0, 0}, {300, 120})->gameObject();
        ui->extraTimeImage = ScreenTemplate::AddImage(ui->extraTimeNode, "Icon", {-80, 0}, {100, 100});
        // The text is a placeholder; extraTimeAnim sets the real number before showing it.
        ui->extraTimeText = ScreenTemplate::AddText(ui->extraTimeNode, "Text", "+30", {60, 0}, {160, 100});
        ui->extraTimeEffect = ScreenTemplate::AddObject(ui->extraTimeNode, "Effect", {0, 0}, {200, 200});
        ui->warnRectTrans = ScreenTemplate::AddImage(t.root, "WarnRect", {0, 700}, {1080, 60})->gameObject();
        ui->frozenImage = ScreenTemplate::AddImage(t.root, "Frozen", {0, 0}, {1080, 1920});
        ui->frozenImage->gameObject()->SetActive(false);
        ui->frozenFGAnimator = ui->frozenImage->gameObject()->AddComponent<Animator>();
        ui->frozenFGAnimator->AddState("FadeIn", 0.3f);
        ui->frozenFGAnimator->AddState("FadeOut", 0.3f);
        auto* icon = ScreenTemplate::AddImage(t.root, "FrozenIcon", {0, 300}, {200, 200})->gameObject();
        icon->SetActive(false);
        ui->frozenIconAnimator = icon->AddComponent<Animator>();
        ui->frozenIconAnimator->AddState("FadeIn", 0.3f);
        ui->frozenIconAnimator->AddState("FadeOut", 0.3f);
        auto* steak = ScreenTemplate::AddObject(t.root, "WinStreak", {0, 300}, {400, 200});
        ui->steakAnim = steak->AddComponent<Animator>();
        // Keep this length in step with the one second that AddWinContinuityItems waits before
        // hiding the image.
        ui->steakAnim->AddState("Show", 1);
        ui->steakImage = ScreenTemplate::AddImage(steak, "Image", {0, 0}, {400, 200});
        ui->steakImage->gameObject()->SetActive(false);
        ui->steakCorwnImage = ScreenTemplate::AddImage(steak, "Crown", {0, 80}, {120, 120});
        ui->weeklyIcon = ScreenTemplate::AddImage(t.root, "WeeklyIcon", {-420, 640}, {100, 100});
        ui->weeklyIcon->gameObject()->SetActive(false);
        ui->weeklyIconAnim = ui->weeklyIcon->gameObject()->AddComponent<Animator>();
        ui->weeklyIconAnim->AddState("Idle", 1, true);
        ui->weeklyIconAnim->AddState("collect", 0.4f);
        ui->weeklyCount = ScreenTemplate::AddText(ui->weeklyIcon->gameObject(), "Count", "0", {0, -60}, {100, 40});
        return t.root;
    });
}

// Connects the screen's hooks to the controller. The lambdas keep the address of the controller
// that exists now, so after a reset has replaced it this must run again before the hooks are used.
void GameUI::WireController() {
    auto* c = &GameCtrl::Instance();
    Level& l = level;
    l.isPopupFinish = [c] { return c->IsPopupFinish; };
    l.isGaming = [c] { return c->isGaming; };
    l.isPause = [c] { return c->isPause; };
    l.isFreezing = [c] { return c->isFreezing; };
    l.extraTime = [c] { return c->extraTime; };
    l.stormOnLevelStart = [c] { return c->stormOnLevelStart; };
    l.playingLevel = [c] { return c->PlayingLevel; };
    l.levelToys = [c] { return c->getLevelToysData(); };
    l.selectToy = [c](const ToyDataPtr& toy) { c->selectToy(toy); };
    l.outOfRewardLightnings = [c](int n) { return c->AddSpecialItems(SpecialItemType::Lightning, n); };
    l.gameTimerStart = [c] { c->gameTimerStart(); };
    l.gameTimerPause = [c] { c->gameTimerPause(); };
    l.gameTimerResume = [c] { c->gameTimerResume(); };
    l.clockFrame = [c](float dt) { c->timeMgr.OnGameUpdate(dt); };
    l.freezingCountdown = [c] { c->onFreezingCountdown(); };
    // onGameCountdown ends the level on this value, not on leftTime below; the two come from
    // different clock readings and must not be swapped.
    l.realLeftTime = [c] { return static_cast<float>(c->timeMgr.GetGameRealLeftTime()); };
    l.leftTime = [c] { return static_cast<float>(c->timeMgr.GetGameLeftTime()); };
    l.addExtraTime = [c](int s) { c->timeMgr.AddExtraTime(s, false); };
    l.addGoldenPassScore = [c] { c->AddGoldenPassScore(); };
    l.goldenPassScore = [c] { return c->goldenPassScore; };
}
