// GoldenPassFillBar: texts, mask width and the frame-stepped fills of the pass bar.
#include "pass/GoldenPassFillBar.h"

#include <algorithm>

#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "home/UnlimitedItemShowWidget.h"
#include "levels/ToyAssetsLoader.h"
#include "pass/GoldenPassLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"

namespace {

/// None once the logic owner is gone (the scene is torn down after it).
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

// This is a live reference, not a copy. Code that waits for frames must copy the values it needs
// to stay fixed.
const PassData& Record() { return *DataMng::Instance().PassData; }

// An unset node is skipped, so a bar may leave out some of its parts.
void Show(const Engine::Ref<Engine::GameObject>& node, bool show) {
    if (node) node->SetActive(show);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

constexpr float Exchange = static_cast<float>(GameConfig::GoldenPass::BonusExchangeScore);

} // namespace

// Hides the full-bar effect whenever the bar is enabled, so it appears only when onFilled shows
// it.
void GoldenPassFillBar::OnEnable() { Show(anim, false); }

// The icon keeps its present sprite when the logic, the loader or the portrait is not there.
void GoldenPassFillBar::Init() {
    GoldenPassLogic* logic = Logic();
    if (iconImg && logic && ToyAssetsLoader::Instance())
        if (auto portrait = ToyAssetsLoader::Instance()->GetSprite(logic->GetAcitvityItemID())) {
            iconImg->setSprite(portrait);
            iconImg->setPreserveAspect(true);
        }
    SetWeeklyCountdownText();
}

// Both double-score nodes follow the seconds left and disappear at 0. The text is set once per
// call, so a running countdown needs repeated calls.
void GoldenPassFillBar::SetWeeklyCountdownText() {
    GoldenPassLogic* logic = Logic();
    const int left = logic ? logic->GetDoubleTimeLeft() : 0;
    Show(doubleTimeNode, left > 0);
    Show(doubleNode, left > 0);
    SetText(scoreDoubleTime, UnlimitedItemShowWidget::GetSecondsToSting(left));
}

void GoldenPassFillBar::setStepText(int step) {
    Show(stepNode, true);
    Show(bonusBankNode, false);
    SetText(stepText, std::to_string(step));
}

// The text shows what one exchange pays, not how much the bank holds.
void GoldenPassFillBar::setBonusBank() {
    Show(stepNode, false);
    Show(bonusBankNode, true);
    GoldenPassLogic* logic = Logic();
    SetText(bonusCash, std::to_string(logic ? logic->getBonusExchangeCount() : 0));
}

// The mask's width is the filled share of fillmax: with a fillmax of 400, 30 of 120 gives 100. The
// casts drop fractions, so an animated 37.8 reads as 37. A max of 0 changes the text but leaves
// the width alone.
void GoldenPassFillBar::setProgressFill(float score, float max) {
    SetText(fillText, std::to_string(static_cast<int>(score)) + "/" + std::to_string(static_cast<int>(max)));
    if (fillMask && max > 0)
        fillMask->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, score / max * fillmax);
}

void GoldenPassFillBar::setProgressFillFinish() {
    SetText(fillText, "Finished");
    if (fillMask) fillMask->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, fillmax);
}

// Here stepMax is the number to show: the exchange amount for the bank, otherwise the step.
void GoldenPassFillBar::onFilled(bool isBonus, int stepMax) {
    Show(stepNode, !isBonus);
    Show(bonusBankNode, isBonus);
    SetText(isBonus ? bonusCash : stepText, std::to_string(stepMax));
    // Switching the node off first makes switching it on take effect even if it is still showing
    // from an earlier fill.
    if (anim) {
        anim->SetActive(false);
        anim->SetActive(true);
    }
    GoldenPassLogic* logic = Logic();
    const int bank = Record().BonusCash;
    // Reports how much the bank has grown since the ui snapshot, so 20 then and 35 now gives 15.
    if (isBonus && logic && logic->uiBonus < bank && onFilledAction) onFilledAction(bank - logic->uiBonus);
}

// Only plays the completion effect. The caller has already set the bar's width.
void GoldenPassFillBar::FillWithOutAnim(bool isBonus, int stepMax, bool showAnim) {
    if (showAnim) onFilled(isBonus, stepMax);
}

// Moves the bar from f to t, one update per frame. The start s and distance d stay fixed while e
// runs up to 1, so going from 20 to 80 without a curve stands at 50 when e is 0.5.
Engine::Task<void> GoldenPassFillBar::fillAnim(float f, float t, float max, bool isBonus, int stepMax) {
    // The reference turns empty if the bar is destroyed during a wait. It must be tested after
    // each wait, before a member is touched.
    Engine::Ref<GoldenPassFillBar> self(this);
    const float d = t - f, s = f;
    const float increment = fillFrame > 0 ? 1 / fillFrame : 1;
    float e = 0;
    while (f < t) {
        co_await Engine::NextFrame();
        if (!self) co_return;
        // A curve that never reaches 1 must not keep the fill going.
        e = std::min(1.0f, e + increment);
        f = e >= 1 ? t : std::min(t, s + (fillCurve ? fillCurve(e) : e) * d);
        AudioMng::Instance().PlaySound("progress_bar_fill", 0.02f);
        setProgressFill(f, max);
    }
    // The exact comparison works because doFillAnim passes the same value for t and max when the
    // bar is to fill up. A partial fill ends without the effect.
    if (t == max) onFilled(isBonus, stepMax);
}

// Replays the gain from the ui snapshot to the record. From step 3 with 20 points to step 5 with
// 10, it fills 20 to full, 0 to full, then 0 to 10. It does not update the snapshot, so a second
// call starts from the same place.
Engine::Task<void> GoldenPassFillBar::doFillAnim() {
    Engine::Ref<GoldenPassFillBar> self(this);
    GoldenPassLogic* logic = Logic();
    if (!logic) co_return;
    float fScore = static_cast<float>(logic->uiScore);
    int fStep = logic->uiStep, fBonus = logic->uiBonus;
    const PassData& d = Record();
    // The targets are copied before the first wait, so a change to the record during the animation
    // does not move them.
    const float tScore = static_cast<float>(d.Score);
    const int tStep = d.Step, tBonus = d.BonusCash;
    while (fScore < tScore || fStep < tStep || fBonus < tBonus) {
        const bool bank = logic->isBonusBank(fStep + 1);
        // The maximum belongs to the step being filled, so it must be read before fStep advances
        // below.
        const float max = bank ? Exchange : static_cast<float>(logic->getStepScore(fStep + 1));
        const int exchange = bank ? logic->getBonusExchangeCount() : 1;
        float from = fScore, to = max;
        if (fStep < tStep) {
            fStep += exchange;
            fScore = 0;
        } else if (fBonus < tBonus) {
            // A bank without an exchange count would never reach its target.
            fBonus += std::max(exchange, 1);
            fScore = 0;
        } else {
            // The final round stops at the recorded score. A full bank has its score cleared, so
            // the bar is run to its end instead.
            fScore = tScore;
            to = logic->isBonusFull() ? max : tScore;
        }
        // Asked again after advancing, because the label names the next target, which may have
        // changed from a step to the bank.
        const bool isBonus = logic->isBonusBank(fStep + 1);
        const int label = isBonus ? logic->getBonusExchangeCount() : fStep + 1;
        co_await fillAnim(from, to, max, isBonus, label);
        // An in-process restart replaces the logic.
        logic = Logic();
        if (!self || !logic) co_return;
    }
    // With no points left over, the last round ended on a full bar. This empties it and shows the
    // next target's maximum.
    if (tScore == 0 && !logic->isBonusFull())
        setProgressFill(0, logic->isBonusBank(tStep + 1) ? Exchange : static_cast<float>(logic->getStepScore(tStep + 1)));
    co_await Engine::NextFrame();
    logic = Logic();
    if (self && logic && logic->isBonusFull()) setProgressFillFinish();
}

// Shows the recorded state at once, without stepping through frames. The snapshot serves only to
// decide whether the completion effect plays.
Engine::Task<void> GoldenPassFillBar::DoFill() {
    Engine::Ref<GoldenPassFillBar> self(this);
    GoldenPassLogic* logic = Logic();
    if (!logic) co_return;
    const PassData& d = Record();
    const int step = d.Step + 1;
    bool isBonus = true, show = false;
    int stepMax = logic->getBonusExchangeCount();
    // Cash in the bank means the steps are done, so the bar counts towards the next exchange. The
    // effect plays if the bank grew.
    if (d.BonusCash >= 1) {
        setProgressFill(static_cast<float>(d.Score), Exchange);
        show = d.BonusCash > logic->uiBonus;
    } else if (logic->isBonusBank(step)) {
        // The bank has just opened and is still empty, so the effect depends on the step having
        // risen.
        setProgressFill(static_cast<float>(d.Score), Exchange);
        show = d.Step > logic->uiStep;
    } else {
        setProgressFill(static_cast<float>(d.Score), static_cast<float>(logic->getStepScore(step)));
        isBonus = false;
        stepMax = step;
        show = logic->uiStep < d.Step;
    }
    FillWithOutAnim(isBonus, stepMax, show);
    if (d.Score == 0 && !logic->isBonusFull())
        setProgressFill(0, logic->isBonusBank(step) ? Exchange : static_cast<float>(logic->getStepScore(step)));
    co_await Engine::NextFrame();
    // The logic is fetched again because it may have been replaced during the wait.
    logic = Logic();
    if (self && logic && logic->isBonusFull()) setProgressFillFinish();
}

// Builds the bar's node tree under parent and returns the component. The texts stay empty until
// InitShown or a fill sets them.
GoldenPassFillBar* GoldenPassFillBar::AddTo(Engine::GameObject* parent, Engine::GameObject* icon) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, "FillBar", {40, -20}, {600, 60});
    auto* bar = root->AddComponent<GoldenPassFillBar>();
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(root, "FillBg", {0, 0}, {bar->fillmax, 36}), "ui/bar_bg");
    Engine::Image* fill = ScreenTemplate::AddImage(root, "FillMask", {0, 0}, {bar->fillmax, 36});
    ScreenTemplate::SetSprite(fill, "ui/bar_fill");
    auto* mask = dynamic_cast<Engine::RectTransform*>(fill->transform());
    // Grows to the right from the bar's left end.
    if (mask) mask->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {bar->fillmax, 36}, {-bar->fillmax / 2, 0});
    bar->fillMask = mask;
    bar->fillText = ScreenTemplate::AddText(root, "FillText", "", {0, 0}, {bar->fillmax, 36});
    bar->stepNode = ScreenTemplate::AddObject(root, "StepNode", {210, 0}, {60, 60});
    bar->stepText = ScreenTemplate::AddText(bar->stepNode.get(), "StepText", "", {0, 0}, {60, 60});
    bar->bonusBankNode = ScreenTemplate::AddObject(root, "BonusBankNode", {210, 0}, {80, 60});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(bar->bonusBankNode.get(), "Coin", {-20, 0}, {40, 40}), "ui/coin");
    bar->bonusCash = ScreenTemplate::AddText(bar->bonusBankNode.get(), "BonusCash", "", {20, 0}, {60, 60});
    bar->bonusBankNode->SetActive(false);
    bar->anim = ScreenTemplate::AddObject(root, "FullEffect", {0, 0}, {bar->fillmax, 60});
    bar->anim->SetActive(false);
    // A given icon node is reused and gets an Image if it lacks one. Otherwise the bar makes its
    // own icon.
    if (icon) {
        if (!icon->GetComponent<Engine::Image>()) icon->AddComponent<Engine::Image>();
        bar->iconImg = icon->GetComponent<Engine::Image>();
    } else {
        bar->iconImg = ScreenTemplate::AddImage(root, "IconImg", {-210, 0}, {80, 80});
    }
    bar->doubleTimeNode = ScreenTemplate::AddObject(root, "DoubleTimeNode", {0, 40}, {200, 30});
    bar->scoreDoubleTime = ScreenTemplate::AddText(bar->doubleTimeNode.get(), "ScoreDoubleTime", "", {0, 0}, {200, 30});
    bar->doubleNode = ScreenTemplate::AddObject(root, "DoubleNode", {-170, 30}, {50, 30});
    ScreenTemplate::AddText(bar->doubleNode.get(), "Label", "x2", {0, 0}, {50, 30});
    // Both stay hidden until SetWeeklyCountdownText finds time left.
    bar->doubleTimeNode->SetActive(false);
    bar->doubleNode->SetActive(false);
    return bar;
}

// Draws the ui snapshot rather than the record, so a following doFillAnim continues from what is
// on screen. Only the full-bank test looks at the record.
void GoldenPassFillBar::InitShown(const GoldenPassLogic& logic) {
    Init();
    if (logic.isBonusFull()) {
        setBonusBank();
        setProgressFillFinish();
        return;
    }
    const int next = logic.uiStep + 1;
    float target = static_cast<float>(GameConfig::GoldenPass::BonusExchangeScore);
    if (logic.isBonusBank(next)) {
        setBonusBank();
    } else {
        setStepText(next);
        target = static_cast<float>(logic.getStepScore(next));
    }
    setProgressFill(static_cast<float>(logic.uiScore), target);
}
