// The multiplier clear screen: needle sweep, multiplier pick, rewarded video, star flight and template.
#include "play/dialogs/LevelClearStarMultiUI.h"

#include <cstdlib>
#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/tween/Tweens.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/StarPopWidget.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "core/util/QuietRestrict.h"

using namespace Engine;

// Sweeps a needle over multiplier zones and turns its position into a star multiplier. initView
// rebuilds the zone edges and starts the sweep, and slider changes reach updateMultipleSelect,
// which keeps extraMultiple and its label in step with the needle. A watched video hands the
// multiplier to rvAction, counts the star texts up and goes on into the base class's closeUI,
// which the continue button reaches directly. There AwaitStarFlight holds the closing back until
// popRankStarIndex has counted starRankCountLeft down.
void LevelClearStarMultiUI::addListeners() {
    LevelClearBaseUI::addListeners();
    Bind(rvBtn, [](LevelClearBaseUI& ui) { static_cast<LevelClearStarMultiUI&>(ui).onRVBtnClick().Forget(); });
    if (slider) {
        Ref<LevelClearStarMultiUI> self(this);
        slider->onValueChanged.AddListener([self](float v) {
            if (self) self->onSliderValueChange(v);
        });
    }
}

void LevelClearStarMultiUI::OnEnable() {
    LevelClearBaseUI::OnEnable();
    UIHelp::Close(UIName::BuyItemUI);
}

void LevelClearStarMultiUI::OnDisable() {
    // A parked screen's needle must not keep a tween running.
    if (sliderTween) sliderTween->Kill();
    // With the pointer empty, a later PauseSlider does nothing instead of acting on a killed
    // tween.
    sliderTween.reset();
    LevelClearBaseUI::OnDisable();
}

void LevelClearStarMultiUI::OnDestroy() {
    // Does nothing when OnDisable has already dropped the tween; it covers a sweep that is still
    // held at this point.
    if (sliderTween) sliderTween->Kill();
    sliderTween.reset();
    LevelClearBaseUI::OnDestroy();
}

// Runs at each opening, so whatever an earlier one left behind is reset. The edges must be
// complete before sliderMoveAnim, because that picks a multiplier at once.
void LevelClearStarMultiUI::initView() {
    extraMultiple = 0;
    boundsList.clear();
    if (rectRoot) {
        // An edge is the zone's centre plus half its width. The template's zones give -300, -100,
        // 100, 300 and 400, measured from the middle of the track. The children must stand left to
        // right, since the lookup takes the first edge beyond the needle.
        Transform* root = rectRoot->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* zone = dynamic_cast<RectTransform*>(root->GetChild(i)))
                boundsList.push_back(zone->anchoredPosition().x + zone->rect().width / 2);
    }
    ShowWonLevel();
    // Puts back the plain count, as an earlier opening may have left the multiplied one in the
    // texts.
    SetStarTexts(GameCtrl::Instance().currentStar);
    sliderMoveAnim();
    ShowLeagueAndStreak();
}

void LevelClearStarMultiUI::SetStarTexts(int count) {
    for (Text* t : starTexts)
        if (t) t->setText(std::to_string(count));
}

// The needle starts at a random place in the lower part of the track. The first sweep is shortened
// to the distance left: from 0.4 with a tweenTime of 1 it takes 0.6 s. After that the two other
// sweep methods call each other through Sweep's `next`, at full length.
void LevelClearStarMultiUI::sliderMoveAnim() {
    if (!slider) return;
    float start = Engine::Random::Range(0.0f, 0.6f);
    slider->SetValueWithoutNotify(start);
    // The value was set without notifying, so the listener has not run and the multiplier has to
    // be picked by hand.
    updateMultipleSelect();
    // Sweep only overwrites the pointer; without the kill an older tween would go on moving the
    // same needle.
    if (sliderTween) sliderTween->Kill();
    Sweep(1, (1 - start) * tweenTime, &LevelClearStarMultiUI::sliderMoveAnimToZero);
}

void LevelClearStarMultiUI::sliderMoveAnimToZero() { Sweep(0, tweenTime, &LevelClearStarMultiUI::sliderMoveAnimToOne); }

void LevelClearStarMultiUI::sliderMoveAnimToOne() { Sweep(1, tweenTime, &LevelClearStarMultiUI::sliderMoveAnimToZero); }

void LevelClearStarMultiUI::Sweep(float end, float duration, void (LevelClearStarMultiUI::*next)()) {
    if (!slider) return;
    Ref<Slider> s(slider);
    Ref<LevelClearStarMultiUI> self(this);
    // The getter reads the live value, so a sweep begins wherever the needle stands and needs no
    // start argument.
    sliderTween = Tweening::Tweens::To(std::function<float()>([s] { return s ? s->value() : 0.0f; }),
                                       std::function<void(float)>([s](float v) {
                                           // This setter notifies, which is what makes the
                                           // multiplier and its label follow the needle on each
                                           // step.
                                           if (s) s->setValue(v);
                                       }),
                                       end, duration)
                      ->SetEase(Tweening::Ease::InOutSine)
                      ->SetLifeCheck([s] { return static_cast<bool>(s); });
    sliderTween->OnComplete([self, next] {
        if (self) ((*self).*next)();
    });
}

void LevelClearStarMultiUI::onSliderValueChange(float) { updateMultipleSelect(); }

// Maps the value 0..1 to a position around the track's middle and finds the zone there. On the 800
// wide track a value of 0.6 gives x 80, which is below the edge at 100, so zone 2 and its x5 are
// picked. A missing slider or track counts as 0.
void LevelClearStarMultiUI::updateMultipleSelect() {
    float value = slider ? slider->value() : 0;
    float width = sliderArea ? sliderArea->rect().width : 0;
    float x = (value - 0.5f) * width;
    size_t zone = 0;
    if (!boundsList.empty()) {
        // The last zone is the default because no edge lies beyond the needle at the far end:
        // value 1 gives x 400, which is not below 400. A needle exactly on an inner edge belongs
        // to the zone on its right.
        zone = boundsList.size() - 1;
        for (size_t i = 0; i < boundsList.size(); ++i)
            if (x < boundsList[i]) {
                zone = i;
                break;
            }
    }
    // A template with fewer multipliers than zones takes its last multiplier rather than reading past it.
    if (multipleList.empty())
        extraMultiple = 0;
    else
        extraMultiple = multipleList[zone < multipleList.size() ? zone : multipleList.size() - 1];
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    if (multipleText) multipleText->setText("x" + std::to_string(extraMultiple));
    QUIET_RESTRICT_END
}

void LevelClearStarMultiUI::PauseSlider() {
    // Paused and not killed, so the needle stays where the pick was made.
    if (sliderTween) sliderTween->Pause();
}

void LevelClearStarMultiUI::OnLeave() { PauseSlider(); }

// The needle is halted first, so the pick matches the place where the player sees it stop and
// extraMultiple stays put while the video runs.
void LevelClearStarMultiUI::stopAndSelectMultiple() {
    PauseSlider();
    updateMultipleSelect();
}

Task<void> LevelClearStarMultiUI::onRVBtnClick() {
    if (!canClick) co_return;
    checkOpenRank = false;
    // Cleared before the wait, so neither a second tap nor the continue and close buttons can act
    // while the video is up.
    canClick = false;
    stopAndSelectMultiple();
    Ref<LevelClearStarMultiUI> self(this);
    bool earned = false;
    // No provider: no video, so nothing earned.
    if (auto flow = LevelFlow::Get()) {
        try {
            earned = co_await flow->WatchRV(RewardedAdFrom::MoreStar);
        } catch (const std::exception& e) {
            // A broken or cancelled ad flow counts as a video not watched: the screen stays usable.
            Debug::LogError(std::string("LevelClearStarMultiUI: rewarded video failed: ") + e.what());
        }
    }
    // The video can outlast the screen, so nothing of it may be touched before this check.
    if (!self) co_return;
    // The buttons work again, but the needle stays paused, so another try offers the same
    // multiplier.
    if (!earned) {
        canClick = true;
        co_return;
    }
    int multiple = extraMultiple;
    if (auto action = std::move(rvAction)) {
        // Cleared before the call, as in EndWith, so the reward is handed out once per filled
        // action.
        rvAction = nullptr;
        action(multiple);
    }
    // Read after the reward action has run, so the count-up starts right only if that action
    // leaves currentStar at the plain count. With 3 stars and x5 the texts run from 3 to 15.
    int from = GameCtrl::Instance().currentStar;
    // Shared because the getter and setter outlive this scope inside the tween and must see the
    // same running value. The texts get it cut to a whole number.
    auto shown = std::make_shared<float>(static_cast<float>(from));
    Tweening::Tweens::To(std::function<float()>([shown] { return *shown; }),
                         std::function<void(float)>([self, shown](float v) {
                             *shown = v;
                             if (self) self->SetStarTexts(static_cast<int>(v));
                         }),
                         static_cast<float>(from * multiple), addTweenTime)
        ->SetLifeCheck([self] { return static_cast<bool>(self); });
    // With the default times this waits 1.6 s: the count-up and a short rest on the final number.
    // Only then may closeUI start the flight, which reads its count from the text.
    co_await AsyncHelp::Delay(addTweenTime + delayTime);
    if (self) co_await self->closeUI();
}

Task<void> LevelClearStarMultiUI::AwaitStarFlight() {
    popStarAnim();
    Ref<LevelClearStarMultiUI> self(this);
    // Named, not a temporary of the await: the compiler mishandles non-trivial temporaries there.
    std::function<bool()> landed = [self] { return !self || self->starRankCountLeft < 1; };
    co_await AsyncHelp::WaitUntil(std::move(landed));
}

void LevelClearStarMultiUI::popStarAnim() {
    // Reset first, so that an absent widget or a flight without stars leaves nothing to wait for.
    starRankCountLeft = 0;
    if (!starPop) return;
    Ref<LevelClearStarMultiUI> self(this);
    // Set before the flight starts, so that no landing goes uncounted.
    starPop->rankAction = [self](int index) {
        if (self) self->popRankStarIndex(index);
    };
    // The number comes from the label and not from GameCtrl, so after a video the multiplied count
    // flies. A missing text counts as 0.
    int shown = starTexts.empty() || !starTexts[0] ? 0 : std::atoi(starTexts[0]->text().c_str());
    int flying = starPop->startPopAnim(shown);
    // A result of 0 or below keeps the count at 0, and the screen closes without waiting for a
    // landing.
    if (flying > 0) starRankCountLeft = flying;
}

void LevelClearStarMultiUI::popRankStarIndex(int) {
    --starRankCountLeft;
    // The badge is redrawn once, when the last star lands, and not for each star.
    if (auto flow = LevelFlow::Get(); starRankCountLeft == 0 && rankWidget && flow) flow->UpdateRankText(rankWidget);
}

void LevelClearStarMultiUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::LevelClearStarMultiUI), [] {
        ScreenTemplate t(UIName::LevelClearStarMultiUI);
        t.AddAnimator(0.3f, 0.2f);
        auto* ui = t.root->AddComponent<LevelClearStarMultiUI>();
        const float starsY = 400;
        GameObject* panel = AddPanel(*ui, t, 1400, 610, starsY);
        GameObject* count = ScreenTemplate::AddObject(panel, "StarCount", {0, 230}, {300, 100});
        Image* countIcon = ScreenTemplate::AddImage(count, "Icon", {-70, 0}, {80, 80});
        if (!ScreenTemplate::SetSprite(countIcon, "ui/star")) countIcon->setColor({1, 0.84f, 0.2f, 1});
        ui->starTexts.push_back(ScreenTemplate::AddText(count, "Text", "0", {50, 0}, {160, 100}));

        // The meter: zones left to right, their multipliers in the same order.
        GameObject* meter = ScreenTemplate::AddObject(panel, "Meter", {0, 60}, {800, 90});
        // Track, zones and needle are all 800 wide and centred on the meter, so the needle's x and
        // the zone edges can be compared directly.
        ui->sliderArea = static_cast<RectTransform*>(meter->transform());
        ui->rectRoot = ScreenTemplate::AddObject(meter, "Zones", {0, 0}, {800, 90});
        ui->multipleList = {2, 3, 5, 3, 2};
        // Centres and widths must tile the track from -400 to 400 without gaps. Only right edges
        // are compared, so a gap would count towards the zone to its right.
        const float zoneX[] = {-350, -200, 0, 200, 350};
        const float zoneWidth[] = {100, 200, 200, 200, 100};
        for (size_t i = 0; i < ui->multipleList.size(); ++i) {
            Image* zone = ScreenTemplate::AddImage(ui->rectRoot, "Zone" + std::to_string(i), {zoneX[i], 0},
                                                   {zoneWidth[i], 90});
            // A higher multiplier gets a stronger red: 0.65 for x2, 0.75 for x3 and 0.95 for x5.
            float shade = 0.45f + 0.1f * static_cast<float>(ui->multipleList[i]);
            zone->setColor({shade, 0.45f, 0.25f, 1});
            zone->setRaycastTarget(false);
            // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
            QUIET_RESTRICT_BEGIN
            ScreenTemplate::AddText(zone->gameObject(), "Label", "x" + std::to_string(ui->multipleList[i]), {0, 0},
                                    {zoneWidth[i], 90});
            QUIET_RESTRICT_END
        }
        // The needle only sweeps: it has no graphic to press or drag.
        GameObject* needle = ScreenTemplate::AddObject(meter, "Slider", {0, 0}, {800, 90});
        GameObject* handleArea = ScreenTemplate::AddObject(needle, "HandleArea", {0, 0}, {800, 90});
        static_cast<RectTransform*>(handleArea->transform())->Stretch();
        Image* handle = ScreenTemplate::AddImage(handleArea, "Handle", {0, 0}, {16, 130});
        ScreenTemplate::SetSprite(handle, "ui/white");
        handle->setRaycastTarget(false);
        ui->slider = needle->AddComponent<Slider>();
        ui->slider->setHandleRect(static_cast<RectTransform*>(handle->transform()));
        ui->multipleText = ScreenTemplate::AddText(panel, "Multiple", "x2", {0, -60}, {300, 90});

        AddLeagueAndStreak(*ui, panel, starsY, -250);

        GameObject* popRoot = ScreenTemplate::AddObject(t.root, "StarPop", {0, 0}, {1080, 1920});
        ui->starPop = popRoot->AddComponent<StarPopWidget>();
        ui->starPop->from = count;
        // Needs the league button, so AddLeagueAndStreak has to run before this block.
        ui->starPop->toRank = ui->rankBtn->gameObject();
        ui->starPop->CollectItemRoot = popRoot;
        ui->starPop->starCount = ScreenTemplate::AddText(count, "Plus", "+0", {0, 80}, {200, 70});
        Image* item = ScreenTemplate::AddImage(popRoot, "StarItem", {0, 0}, {70, 70});
        if (!ScreenTemplate::SetSprite(item, "ui/star")) item->setColor({1, 0.84f, 0.2f, 1});
        item->setRaycastTarget(false);
        item->gameObject()->AddComponent<CanvasGroup>();
        item->gameObject()->SetActive(false);
        ui->starPop->CollectItem = item->gameObject();

        ui->rvBtn = ScreenTemplate::AddButton(panel, "RvBtn", {0, -460}, {460, 130});
        ui->rvBtn->gameObject()->GetComponent<Image>()->setColor({0.95f, 0.62f, 0.15f, 1});
        ScreenTemplate::AddText(ui->rvBtn->gameObject(), "Label", "Watch video", {0, 0}, {460, 130});
        AddNextAndClose(*ui, panel, {0, -610}, {360, 100}, {400, 660});
        return t.root;
    });
}
