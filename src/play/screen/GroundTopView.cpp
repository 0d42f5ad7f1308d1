// GroundTopView: writes the texts, colours and markers it is given; its template nodes.
#include "play/screen/GroundTopView.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/screen/GameGoalView.h"
#include "play/screen/StarCollectWidget.h"
#include "play/screen/TargetItem.h"
#include "ui/ScreenTemplate.h"
#include "core/util/QuietRestrict.h"

using namespace Engine;

namespace {
// Writes the values it is handed into the texts, gauge and markers of the level's top bar, and
// builds the node tree that holds them. Build sets the pointers on the component; the update
// methods then write through them and skip a null one, so a bar with some nodes absent still
// works. Countdown text goes through updateTime, which the pauseTimeCount flag can hold back, to
// SetTimeCount, which writes regardless. A combo update also resets the gauge, and a star update
// reaches both the plain text and the collecting widget.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

// Build leaves these three nodes active, so they stay visible until this runs.
void GroundTopView::initView() {
    Show(timeIcon, false);
    if (realTimeBtn) Show(realTimeBtn->gameObject(), false);
    if (realTimeText) Show(realTimeText->gameObject(), false);
}

// While pauseTimeCount is set this returns before the colours too, so a change to or from the
// warning look waits for the first call after ResumeTimeCount.
void GroundTopView::updateTime(const std::string& countdown, bool isWarning) {
    if (pauseTimeCount) return;
    SetTimeCount(countdown);
    if (!timeText) return;
    // Each list is tested on its own: with a one-entry list a warning keeps the earlier colour
    // instead of reading past the end.
    const size_t i = isWarning ? 1 : 0;
    if (i < textColor.size()) timeText->setColor(textColor[i]);
    if (i < effectColor.size())
        for (Shadow* shadow : timeText->gameObject()->GetComponents<Shadow>()) shadow->effectColor = effectColor[i];
}

// Ignores pauseTimeCount, so the clock can be written while updateTime is held back. The colours
// stay as last set.
void GroundTopView::SetTimeCount(const std::string& countdown) {
    if (timeText) timeText->setText(countdown);
}

void GroundTopView::updateRealTime(const std::string&) {}

void GroundTopView::updateLevel(int level) {
    if (levelText) levelText->setText("Level " + std::to_string(level));
}

// The gauge jumps to full from the second hit on: a count of 1 gives "x1" and fill 0, a count of 2
// gives "x2" and fill 1. Draining it afterwards is up to calls of updateComboCountdown.
void GroundTopView::updateCombo(int count) {
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    if (comboText) comboText->setText("x" + std::to_string(count));
    QUIET_RESTRICT_END
    updateComboCountdown(count < 2 ? 0.0f : 1.0f);
}

void GroundTopView::updateComboCountdown(float fill) {
    if (progressBar) progressBar->setFillAmount(fill);
}

// Switches both markers together and nothing else; holding the countdown text is the separate job
// of pauseTimeCount.
void GroundTopView::setFreezeNode(bool isFreeze) {
    Show(timeFreezeNode, isFreeze);
    Show(comboFreezeNode, isFreeze);
}

// The count is the new total, not a gain.
void GroundTopView::updateStar(int count) {
    if (starText) starText->setText(std::to_string(count));
    if (collectWidget) collectWidget->Init(count);
}

// Resets just the star displays; level, time and combo keep what they last showed.
void GroundTopView::clearView() { updateStar(0); }

// Returns the component with its node pointers set, but bgSpriteList stays empty. The caller still
// has to run initView to hide the real-time nodes.
GroundTopView* GroundTopView::Build(GameObject* parent) {
    GameObject* root = ScreenTemplate::AddObject(parent, "TopView", {0, 840}, {1080, 240});
    auto* bar = root->AddComponent<GroundTopView>();
    bar->bg = ScreenTemplate::AddImage(root, "Bg", {0, 0}, {1080, 240});
    ScreenTemplate::SetSprite(bar->bg, "ui/top_bar");
    bar->levelText = ScreenTemplate::AddText(root, "LevelText", "Level 1", {-380, 70}, {260, 60});
    GameObject* clock = ScreenTemplate::AddObject(root, "Clock", {0, 70}, {300, 80});
    bar->timeText = ScreenTemplate::AddText(clock, "TimeText", "0:00", {20, 0}, {200, 70});
    // updateTime looks for Shadow components on this very object; without one, effectColor would
    // have nothing to tint.
    bar->timeText->gameObject()->AddComponent<Shadow>();
    // The order is fixed by updateTime: entry 0 is the normal colour, entry 1 the warning. The
    // shadow colours below follow the same order.
    bar->textColor = {Color::White(), Color{1, 0.25f, 0.2f, 1}};
    bar->effectColor = {Color{0.1f, 0.2f, 0.45f, 0.8f}, Color{0.45f, 0.05f, 0.05f, 0.8f}};
    Image* timeIcon = ScreenTemplate::AddImage(clock, "TimeIcon", {-110, 0}, {70, 70});
    ScreenTemplate::SetSprite(timeIcon, "ui/timer");
    bar->timeIcon = timeIcon->gameObject();
    bar->timeParticle = ScreenTemplate::AddObject(clock, "TimeParticle", {-110, 0}, {120, 120})
                            ->AddComponent<ParticleSystem>();
    // A burst when the clock gains time, not a steady sparkle.
    bar->timeParticle->main.playOnAwake = false;
    bar->timeParticle->main.loop = false;
    // Emission ends after 0.5 s and a particle born last lives 0.6 s more, so a burst is gone
    // about 1.1 s after it starts.
    bar->timeParticle->main.duration = 0.5f;
    bar->timeParticle->main.startLifetime = 0.6f;
    Image* timeFreeze = ScreenTemplate::AddImage(clock, "TimeFreeze", {0, 0}, {300, 80});
    ScreenTemplate::SetSprite(timeFreeze, "ui/ice");
    bar->timeFreezeNode = timeFreeze->gameObject();
    // Hidden here because initView does not touch the freeze markers; setFreezeNode(true) shows
    // this one and the combo's.
    bar->timeFreezeNode->SetActive(false);
    bar->realTimeText = ScreenTemplate::AddText(clock, "RealTimeText", "", {0, -50}, {200, 40});
    bar->realTimeBtn = ScreenTemplate::AddButton(clock, "RealTimeBtn", {0, -50}, {220, 44}, "ui/button_blue");

    GameObject* combo = ScreenTemplate::AddObject(root, "Combo", {380, 70}, {240, 70});
    bar->progressBar = ScreenTemplate::AddImage(combo, "Progress", {0, 0}, {240, 30});
    ScreenTemplate::SetSprite(bar->progressBar, "ui/bar_fill_blue");
    // A fill amount only shows on an image of the Filled type; with another type
    // updateComboCountdown would change nothing visible.
    bar->progressBar->setType(Image::Type::Filled);
    bar->progressBar->setFillMethod(Image::FillMethod::Horizontal);
    bar->progressBar->setFillAmount(0);
    bar->comboText = ScreenTemplate::AddText(combo, "ComboText", "x1", {0, 0}, {120, 60});
    Image* comboFreeze = ScreenTemplate::AddImage(combo, "ComboFreeze", {0, 0}, {240, 70});
    ScreenTemplate::SetSprite(comboFreeze, "ui/ice");
    bar->comboFreezeNode = comboFreeze->gameObject();
    bar->comboFreezeNode->SetActive(false);

    bar->starText = ScreenTemplate::AddText(root, "StarText", "0", {420, -60}, {100, 60});
    GameObject* stars = ScreenTemplate::AddObject(root, "Stars", {-420, -60}, {160, 80});
    auto* widget = stars->AddComponent<StarCollectWidget>();
    widget->CountText = ScreenTemplate::AddText(stars, "Count", "0", {30, 0}, {100, 60});
    widget->Icon = ScreenTemplate::AddImage(stars, "Icon", {-40, 0}, {60, 60});
    ScreenTemplate::SetSprite(widget->Icon, "ui/star");
    widget->iconPoint = widget->Icon->gameObject();
    widget->anim = stars->AddComponent<Animator>();
    // Queued stars fly over the whole bar into the icon.
    widget->CollectItemRoot = ScreenTemplate::AddObject(root, "StarFlights", {0, 0}, {1080, 240});
    Image* flyingStar = ScreenTemplate::AddImage(widget->CollectItemRoot, "Star", {0, 0}, {60, 60});
    ScreenTemplate::SetSprite(flyingStar, "ui/star");
    GameObject* flying = flyingStar->gameObject();
    // Fly fades the star through this group; without it the fades are skipped.
    flying->AddComponent<CanvasGroup>();
    ScreenTemplate::AddObject(flying, "Trail", {0, 0}, {60, 60})->AddComponent<ParticleSystem>();
    // The template itself stays off. Its clones are switched on by onCollectItem, once their scale
    // and alpha are zero.
    flying->SetActive(false);
    widget->CollectItem = flying;
    bar->collectWidget = widget;

    GameObject* goals = ScreenTemplate::AddObject(root, "GoalView", {0, -60}, {700, 120});
    bar->goalView = goals->AddComponent<GameGoalView>();
    for (int i = 0; i < 5; ++i) {
        // Gives -280, -140, 0, 140 and 280: five cards 120 wide with gaps of 20, centred in the
        // 700 wide row. slotX and targetItems share the index.
        float x = -280.0f + 140.0f * static_cast<float>(i);
        bar->goalView->slotX.push_back(x);
        GameObject* card = ScreenTemplate::AddObject(goals, "Target" + std::to_string(i), {x, 0}, {120, 120});
        auto* item = card->AddComponent<TargetItem>();
        // Portrait, count and check hang under Face because TargetItem folds a card by scaling
        // Face alone.
        item->Face = ScreenTemplate::AddObject(card, "Face", {0, 0}, {120, 120});
        item->icon = ScreenTemplate::AddImage(item->Face, "Icon", {0, 10}, {90, 90});
        item->countTxt = ScreenTemplate::AddText(item->Face, "Count", "", {30, -40}, {60, 40});
        Image* check = ScreenTemplate::AddImage(item->Face, "Check", {30, -40}, {50, 50});
        ScreenTemplate::SetSprite(check, "ui/goal_done");
        item->check = check->gameObject();
        Image* back = ScreenTemplate::AddImage(card, "Back", {0, 0}, {120, 120});
        ScreenTemplate::SetSprite(back, "ui/card_back");
        item->Back = back->gameObject();
        // TargetItem::AppearIfNeed acts on an inactive card only, so each card starts that way.
        card->SetActive(false);
        bar->goalView->targetItems.push_back(item);
    }
    return bar;
}
