// The win-streak strip: static or animated showing of the streak level, and its template.
#include "play/dialogs/SteakBottomWidget.h"

#include "core/util/AudioMng.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/WinContinuityLogic.h"
#include "play/dialogs/SteakProgressBar.h"
#include "shell/LogicMng.h"
#include "ui/AnimationEventsTrigger.h"
#include "ui/ScreenTemplate.h"

using namespace Engine;

// Shows the win-streak level as a crown and a segmented bar, and plays a pending level change
// once. Enabling draws the saved level when nothing is pending; otherwise it draws the old level,
// plays the entrance, and on its completion starts the crown animation and the bar fill towards
// the new level. The crown picture is swapped by an event inside the crown animation, while the
// fill runs as a coroutine of this widget. Disabling stops both halves of the fill and drops the
// entrance callback.
void SteakBottomWidget::Awake() {
    if (animNode) inHash = Animator::StringToHash(InState);
    if (anim) {
        addCrownHash = Animator::StringToHash(AddCrownState);
        clearCrownHash = Animator::StringToHash(ClearCrownState);
    }
}

void SteakBottomWidget::OnEnable() {
    auto logic = LogicMng::Live(&LogicMng::WinContinuityLogic);
    const WinContinuityChangedEventParams* pending = logic ? logic->GetChangedEventParams() : nullptr;
    Ref<SteakBottomWidget> self(this);
    // Set before the first initWinSteak below, so the bar's report of that fill already reaches
    // the text.
    if (fillBar)
        fillBar->fillSeperatorAction = [self](int index) {
            if (self) self->setFillText(index);
        };
    if (!pending) {
        if (anim) anim->setEnabled(false);
        initWinSteak(WinContinuityLogic::CurWinContinuityLevel());
        return;
    }
    int from = pending->from;
    int to = pending->to;
    // The level before the change is drawn first, so the entrance brings in the old state and the
    // change is seen afterwards.
    initWinSteak(from);
    playInAnim();
    // The two levels are captured as copies because the pending change belongs to the logic and is
    // eaten inside this callback.
    auto complete = [self, from, to] {
        if (!self) return;
        if (self->anim) self->anim->setEnabled(true);
        // A new level above 0 counts as a gain and 0 as a lost streak: 1 to 2 runs the add
        // animation, 2 to 0 the fail animation.
        if (to > 0)
            self->steakAddAnim(from, to);
        else
            self->steakFailAnim(from);
        // Eaten only after the entrance has completed; if the strip is disabled earlier, OnDisable
        // drops the callback and the change has not been consumed here.
        if (auto l = LogicMng::Live(&LogicMng::WinContinuityLogic)) l->EatChangedEvent();
        // This stays the last statement: it may destroy the function object that holds this
        // lambda, so no capture may be read after it.
        if (self->nodeAnimEvent) self->nodeAnimEvent->completeAction = nullptr;
    };
    // Without an entrance animation nothing would ever complete it: go on at once.
    if (nodeAnimEvent && animNode)
        nodeAnimEvent->completeAction = complete;
    else
        complete();
}

// The routine and the bar's tween run separately, so stopping the coroutine alone would leave the
// tween moving the fill.
void SteakBottomWidget::OnDisable() {
    if (fill_.valid()) fill_.Stop();
    fill_ = {};
    if (fillBar) fillBar->StopFill();
    if (nodeAnimEvent) nodeAnimEvent->completeAction = nullptr;
}

void SteakBottomWidget::initWinSteak(int count) {
    for (GameObject* crown : crowns)
        if (crown) crown->SetActive(false);
    setCrownImage(count);
    if (fillBar) fillBar->fillSeperatorIndex(count);
}

// Level 0 shows crown 0 without particles or glow. An index past the list hides all crowns, yet
// particles and glow stay on for any index above 0.
void SteakBottomWidget::setCrownImage(int index) {
    for (size_t j = 0; j < crowns.size(); ++j)
        if (crowns[j]) crowns[j]->SetActive(static_cast<int>(j) == index);
    if (cParticle) cParticle->SetActive(index > 0);
    if (glow) glow->SetActive(index > 0);
}

void SteakBottomWidget::setFillText(int index) {
    if (fillBar && fillBar->text) fillBar->text->setText(std::to_string(index) + "/3");
}

void SteakBottomWidget::playInAnim() {
    if (animNode) animNode->Play(inHash, 0, 0);
}

void SteakBottomWidget::steakAddAnim(int from, int to) {
    if (crownAnimEvent) {
        // The list is emptied first, so this action is its sole entry and matches the event index
        // 0 that Build gives the crown states. That event sits at 0.25 s of a 0.5 s state, so the
        // picture changes midway.
        crownAnimEvent->listAction.clear();
        Ref<SteakBottomWidget> self(this);
        crownAnimEvent->listAction.push_back([self, to] {
            if (!self) return;
            self->setCrownImage(to);
            AudioMng::Instance().PlaySound("cloche_upgrade", 0.02f);
        });
    }
    addWinSteak(from, to);
}

void SteakBottomWidget::steakFailAnim(int from) {
    if (crownAnimEvent) {
        crownAnimEvent->listAction.clear();
        Ref<SteakBottomWidget> self(this);
        crownAnimEvent->listAction.push_back([self] {
            if (self) self->setCrownImage(0);
        });
    }
    clearWinSteak(from, 0);
}

// The bar and crown go back to the old level first, so the fill starts from there. Equal levels
// end here with the static picture and no animation.
void SteakBottomWidget::addWinSteak(int fCount, int tCount) {
    initWinSteak(fCount);
    if (fCount == tCount) return;
    if (anim) anim->Play(addCrownHash, 0, 0);
    StartFill(tCount);
}

void SteakBottomWidget::clearWinSteak(int fCount, int tCount) {
    initWinSteak(fCount);
    // A streak that was already 0 has nothing to empty, so neither the crown animation nor the
    // fill starts.
    if (fCount == 0) return;
    if (anim) anim->Play(clearCrownHash, 0, 0);
    StartFill(tCount);
}

void SteakBottomWidget::StartFill(int index) {
    if (!fillBar) return;
    // Just one fill routine may run, or two would write the bar's width in turn; the older
    // routine's tween is killed by the new one when it begins.
    if (fill_.valid()) fill_.Stop();
    fill_ = StartCoroutine(fillBar->fillSeperatorIndexAnim(index), this);
}

SteakBottomWidget* SteakBottomWidget::Build(GameObject* parent, std::string name, float width) {
    GameObject* strip = ScreenTemplate::AddObject(parent, name, {0, 0}, {width, 200});
    auto* w = strip->AddComponent<SteakBottomWidget>();
    w->animNode = strip->AddComponent<Animator>();
    w->animNode->AddState("Idle", 1, true);
    // The state names used here must match what follows "Base Layer." in InState, AddCrownState
    // and ClearCrownState, from which Awake makes the hashes that are played.
    w->animNode->AddState("lianshengdibudonghua", 0.4f);
    // The event sits at the very end of the 0.4 s state, so the pending change goes on once the
    // entrance has played out.
    w->animNode->AddEvent("lianshengdibudonghua", AnimationEvent(0.4f, "OnAnimationCompleted"));
    w->nodeAnimEvent = strip->AddComponent<AnimationEventsTrigger>();

    GameObject* crown = ScreenTemplate::AddObject(strip, "Crown", {-width / 2 + 90, 0}, {160, 160});
    w->anim = crown->AddComponent<Animator>();
    w->anim->AddState("Idle", 1, true);
    for (const char* state : {"lianshengtubiao2", "lianshengtubiao3"}) {
        w->anim->AddState(state, 0.5f);
        w->anim->AddEvent(state, AnimationEvent(0.25f, "OnAnimationEventByIndex", 0));
    }
    w->crownAnimEvent = crown->AddComponent<AnimationEventsTrigger>();
    w->glow = ScreenTemplate::AddImage(crown, "Glow", {0, 0}, {180, 180})->gameObject();
    w->glow->GetComponent<Image>()->setColor({1, 0.9f, 0.5f, 0.4f});
    const Color crownColours[] = {{0.5f, 0.5f, 0.5f, 1}, {0.8f, 0.5f, 0.2f, 1}, {0.75f, 0.75f, 0.8f, 1}, {1, 0.84f, 0.2f, 1}};
    // Four crowns, because the list index is the streak level and the levels run from 0 to 3.
    for (int i = 0; i < 4; ++i) {
        Image* c = ScreenTemplate::AddImage(crown, "Crown" + std::to_string(i), {0, 0}, {130, 130});
        c->setColor(crownColours[i]);
        if (auto a = Resources::LoadSpriteAtlas("Textures/common3d")) c->setSprite(a->GetSprite("icon_crown"));
        w->crowns.push_back(c->gameObject());
    }
    w->cParticle = ScreenTemplate::AddObject(crown, "Particle", {0, 0}, {160, 160});
    w->cParticle->AddComponent<ParticleSystem>();

    float barWidth = width - 240;
    Image* back = ScreenTemplate::AddImage(strip, "Bar", {80, 0}, {barWidth, 44});
    back->setColor({0.12f, 0.15f, 0.22f, 1});
    auto* bar = back->gameObject()->AddComponent<SteakProgressBar>();
    Image* fillImage = ScreenTemplate::AddImage(back->gameObject(), "Fill", {0, 0}, {0, 44});
    fillImage->setColor({1, 0.7f, 0.2f, 1});
    // Left-anchored, so the horizontal size is the filled width from the bar's left edge.
    static_cast<RectTransform*>(fillImage->transform())->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    bar->fill = static_cast<RectTransform*>(fillImage->transform());
    // Two marks cut the bar into three segments. Anchored to the left edge, a mark's x equals the
    // fill width that reaches it: a strip width of 840 gives a bar of 600 with marks at 200 and
    // 400.
    for (int i = 1; i <= 2; ++i) {
        Image* mark = ScreenTemplate::AddImage(back->gameObject(), "Mark" + std::to_string(i), {0, 0}, {6, 44});
        mark->setColor({0.9f, 0.9f, 0.9f, 1});
        static_cast<RectTransform*>(mark->transform())
            ->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {6, 44}, {barWidth * static_cast<float>(i) / 3, 0});
        bar->seperatorList.push_back(static_cast<RectTransform*>(mark->transform()));
    }
    bar->text = ScreenTemplate::AddText(back->gameObject(), "Text", "0/3", {0, 50}, {200, 50});
    w->fillBar = bar;
    return w;
}
