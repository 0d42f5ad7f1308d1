// GuideLogic: tutorial start rules, step progress and the saved counters.
#include "play/guide/GuideLogic.h"

#include "board/HintLogic.h"
#include "board/Toy.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "levels/ToyItems.h"
#include "play/ctrl/GameCtrl.h"
#include "play/guide/GuideUI.h"
#include "play/guide/IGuidePass.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Runs the tutorials from table rows and one saved step counter per guide type. Level starts and
// events choose a guide, resumeStep or restartGuide stores its step and sets curType, and step
// shows it in the overlay. Taps and game events then raise the counter through finishCurStep, and
// nextCurStep shows what follows. A counter is 0 before the start, 1 to the last row's step while
// the guide runs, and above that once it is finished. Init must run first, as it sizes the saved
// counters and subscribes to the events.
constexpr int kGuideCount = static_cast<int>(GuideType::Num);

// A table that is not there gives null instead of an exception; callers take that as having no
// guides.
const std::vector<std::shared_ptr<const GuideElement>>* Rows() {
    try {
        return &GameTable::GetTable<GuideTable>()->GetAllElement();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

GuideUI* OpenOverlay() {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    return screens ? dynamic_cast<GuideUI*>(screens->GetUIByName(UIName::GuideUI)) : nullptr;
}

std::string PassItemId() {
    IGuidePass* pass = GuidePass::Get();
    return pass ? pass->GuideWeeklyToyId() : "";
}

bool PassIsActive() {
    IGuidePass* pass = GuidePass::Get();
    return pass && pass->GuidePassRuns();
}

/// The catalogue id the special-toy guide waits for; empty for other guides.
std::string GuidedToyId(GuideType type) {
    switch (type) {
    case GuideType::Lightning: return ToyItems::SpecialItems::Lightning;
    case GuideType::Clock: return ToyItems::SpecialItems::Clock;
    case GuideType::PassItem: return PassItemId();
    default: return "";
    }
}

} // namespace

GuideLogic::GuideLogic() { GameCtrl::Instance().AttachGuide(this); }

// Not through Instance: a tutorial going with the world must not make a new controller.
GuideLogic::~GuideLogic() {
    if (GameCtrl::HasInstance()) GameCtrl::Instance().DetachGuide(this);
}

// The undo guide needs a toy in the row to take back.
bool GuideLogic::IsUndoGuideLevel() const {
    std::shared_ptr<const GuideElement> row;
    return IsGuideGameLevel(row) && row->Type == static_cast<int>(GuideType::Undo);
}

// Guide types added to the enum get the counter 0 in an older, shorter record, and counters
// already saved keep their values.
void GuideLogic::Init() {
    auto& other = *DataMng::Instance().OtherData;
    // Written only when it grew: the start has just saved the record otherwise.
    if (other.GuideSteps.size() < static_cast<size_t>(kGuideCount)) {
        other.GuideSteps.resize(kGuideCount, 0);
        other.Save();
    }
    registerEvents();
}

// Several events share FinishCurAndNext; for the special-toy guides finishCurStep tells by the
// payload whether the event ends the step.
void GuideLogic::registerEvents() {
    auto& bus = YarvEventManager::Instance();
    bus.RegisterEventMessage(YarvEventName::GuideLevelStartUI, YarvEventHandle(this, &GuideLogic::GuideLevelStartItem));
    bus.RegisterEventMessage(YarvEventName::GuideLevelStartUIClickItem,
                             YarvEventHandle(this, &GuideLogic::FinishCurAndNext));
    bus.RegisterEventMessage(YarvEventName::GuideLevelStartUIClickPlay,
                             YarvEventHandle(this, &GuideLogic::FinishCurAndNext));
    bus.RegisterEventMessage(YarvEventName::OnMatchToy, YarvEventHandle(this, &GuideLogic::GuideOnMatch));
    bus.RegisterEventMessage(YarvEventName::GuideLevelFailUI, YarvEventHandle(this, &GuideLogic::GuideLevelFailItem));
    bus.RegisterEventMessage(YarvEventName::GuideGameUI, YarvEventHandle(this, &GuideLogic::GuideGameLevel));
    bus.RegisterEventMessage(YarvEventName::GuideGameSelectToy, YarvEventHandle(this, &GuideLogic::FinishCurAndNext));
    bus.RegisterEventMessage(YarvEventName::GuideUseHintItemInPlaying,
                             YarvEventHandle(this, &GuideLogic::GuideUseHintItem));
}

// Gives 0 both for a guide never started and for a type outside the saved list.
int GuideLogic::StepOf(GuideType type) {
    int i = static_cast<int>(type);
    const auto& steps = DataMng::Instance().OtherData->GuideSteps;
    return i >= 0 && i < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(i)] : 0;
}

// Saves on each call, so progress survives leaving in the middle of a guide.
void GuideLogic::SetStep(GuideType type, int n) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kGuideCount) return;
    auto& other = *DataMng::Instance().OtherData;
    if (other.GuideSteps.size() < static_cast<size_t>(kGuideCount)) other.GuideSteps.resize(kGuideCount, 0);
    other.GuideSteps[static_cast<size_t>(i)] = n;
    other.Save();
}

int GuideLogic::LastStep(GuideType type) {
    int last = 0;
    if (const auto* rows = Rows())
        for (const auto& r : *rows)
            if (r->Type == static_cast<int>(type) && r->Step > last) last = r->Step;
    return last;
}

bool GuideLogic::IsGuidingHintType(ItemType itemType) const {
    switch (itemType) {
    case ItemType::Shuffle: return curType == GuideType::Shuffle;
    case ItemType::Hint: return curType == GuideType::Hint;
    case ItemType::Freeze: return curType == GuideType::Freeze;
    case ItemType::Undo: return curType == GuideType::Undo;
    default: return false;
    }
}

bool GuideLogic::IsGuideFinished(GuideType type) const {
    if (type == GuideType::Num) return true;
    if (type == GuideType::Invalid) return false;
    // A guide without rows has nothing to show: it counts as finished, so it never holds a level.
    int last = LastStep(type);
    // With a last step of 3, counters 0 to 3 are unfinished and 4 is finished.
    return last == 0 || StepOf(type) > last;
}

// Only the three special-toy guides restrict picking: while one runs, just the toy with the guided
// id may be taken, and a toy without item data is refused.
bool GuideLogic::IsCanPickToyWithGuide(const Toy* toy) const {
    if (curType != GuideType::Lightning && curType != GuideType::Clock && curType != GuideType::PassItem) return true;
    if (!toy || !toy->toyItem) return false;
    return toy->toyItem->id == GuidedToyId(curType);
}

// The first start row of the playing level decides, and later rows for that level are not looked
// at. The row is handed out even when its guide is finished and the result is false; without a
// match the argument stays untouched.
bool GuideLogic::IsGuideGameLevel(std::shared_ptr<const GuideElement>& guideElement) const {
    const auto* rows = Rows();
    if (!rows) return false;
    int level = GameCtrl::Instance().PlayingLevel;
    for (const auto& r : *rows)
        if (r->TriggerType == 1 && r->LevelId == level) {
            guideElement = r;
            return !IsGuideFinished(static_cast<GuideType>(r->Type));
        }
    return false;
}

// Asks the same question as GuideLevelStartItem without starting anything, so the two must keep
// the same levels and order. The level must equal the unlock level; a player already past it gets
// no unlock guide.
bool GuideLogic::checkHasLevelStartGuide() const {
    int level = DataMng::Instance().PlayerData->Level;
    if (level == HintLogic::getUnlockLevel(static_cast<int>(ItemType::AddTime)))
        return !IsGuideFinished(GuideType::UnlockTime);
    if (level == HintLogic::getUnlockLevel(static_cast<int>(ItemType::Storm)))
        return !IsGuideFinished(GuideType::UnlockStorm);
    return false;
}

// The toy selection guide starts at step 1 every time, finished or not. Other guides start only
// while unfinished and go on from their saved step.
bool GuideLogic::checkGuide(GuideType type) {
    if (type == GuideType::SelectToy) {
        restartGuide(type);
        return true;
    }
    if (IsGuideFinished(type)) return false;
    resumeStep(type);
    return true;
}

void GuideLogic::resumeStep(GuideType type) {
    // A counter of 0 becomes 1, the first step; a guide left at step 2 shows step 2 again.
    SetStep(type, std::max(1, StepOf(type)));
    curType = type;
    step(type);
}

// Overwrites even a finished counter, so the guide counts as unfinished until it has been played
// through again.
void GuideLogic::restartGuide(GuideType type) {
    SetStep(type, 1);
    curType = type;
    step(type);
}

void GuideLogic::step(GuideType type) {
    int n = StepOf(type);
    GuideUI* overlay = OpenOverlay();
    // An overlay on its way out is opened again, so the new step does not vanish with it.
    if (!overlay || overlay->IsClosing()) overlay = dynamic_cast<GuideUI*>(UIHelp::Open(UIName::GuideUI));
    // Without an overlay the guide still counts as running and its counter is kept, so later
    // events can finish the step.
    if (!overlay) return;
    // Through the logic owner: the overlay may outlive this logic.
    overlay->tapToNext = [] {
        if (LogicMng::HasInstance() && LogicMng::Instance().GuideLogic) LogicMng::Instance().GuideLogic->FinishCurAndNext();
    };
    overlay->PlayStep(type, n);
}

// The order matters: nextCurStep reads the counter that finishCurStep has raised. If the step was
// not accepted, as with a wrong toy, the same step is played again.
void GuideLogic::FinishCurAndNext(BaseEventParams* payload) {
    finishCurStep(payload);
    nextCurStep(payload);
}

void GuideLogic::finishCurStep(BaseEventParams* payload) {
    if (!isGuiding() || IsGuideFinished(curType)) return;
    // These steps end only on a pick of the guided toy; a tap, which brings no payload, or another
    // toy leaves the counter alone.
    if (IsSpecialToyGuide(curType)) {
        auto* picked = dynamic_cast<GuideGameSelectToyEventParams*>(payload);
        if (!picked || !picked->toyData || !picked->toyData->toyItem || picked->toyData->id() != GuidedToyId(curType))
            return;
    }
    int n = StepOf(curType);
    // With a last step of 2, ending step 2 stores 3, which makes the guide finished and sets
    // close.
    SetStep(curType, n + 1);
    bool close = IsGuideFinished(curType);
    // The counter is saved first, so a step that ends while the overlay is gone still counts.
    if (GuideUI* overlay = OpenOverlay()) overlay->FinishStep(curType, n, close);
    if (close) {
        // The timer is resumed only when GuideGameLevel paused it for a guide, so a pause from
        // elsewhere is not lifted here.
        if (isGameGuidePause) {
            GameCtrl::Instance().gameTimerResume();
            isGameGuidePause = false;
        }
        curType = GuideType::Invalid;
    } else if (curType == GuideType::Rank) {
        // Reached after a step that is not the guide's last, so the first-start mark is already
        // gone if the player leaves before the end.
        auto& rank = *DataMng::Instance().RankData;
        rank.IsFirstStart = false;
        rank.Save();
    }
}

void GuideLogic::nextCurStep(BaseEventParams*) {
    if (isGuiding() && !IsGuideFinished(curType)) step(curType);
}

void GuideLogic::guideSetUIVisible(GuideType type, bool show) {
    if (!isGuidingByGuideType(type)) return;
    if (GuideUI* overlay = OpenOverlay()) overlay->setUIVisible(show);
}

// Does not raise the counter, so the guide is not finished by this and checkGuide can resume it at
// the same step.
void GuideLogic::stopGuide(GuideType type) {
    if (!isGuidingByGuideType(type)) return;
    curType = GuideType::Invalid;
    if (GuideUI* overlay = OpenOverlay()) overlay->stopGuide();
}

void GuideLogic::GuideLevelStartItem(BaseEventParams*) {
    int level = DataMng::Instance().PlayerData->Level;
    if (level == HintLogic::getUnlockLevel(static_cast<int>(ItemType::AddTime))) checkGuide(GuideType::UnlockTime);
    else if (level == HintLogic::getUnlockLevel(static_cast<int>(ItemType::Storm))) checkGuide(GuideType::UnlockStorm);
}

void GuideLogic::GuideLevelFailItem(BaseEventParams*) {
    const GameCtrl& ctrl = GameCtrl::Instance();
    // Shows help on the first failure of each round: with a period of 3, on failures 1, 4 and 7.
    if (ctrl.failCount % GameConfig::guideStartItemPerFailCount != 1) return;
    int level = DataMng::Instance().PlayerData->Level;
    // Storm is offered only for a slot failure. Other failures, and slot failures below its unlock
    // level, fall through to the time booster if that is unlocked. Both restart, so a guide seen
    // before is shown again.
    if (level >= HintLogic::getUnlockLevel(static_cast<int>(ItemType::Storm)) && ctrl.failType == FAIL_TYPE::SLOT)
        restartGuide(GuideType::Storm);
    else if (level >= HintLogic::getUnlockLevel(static_cast<int>(ItemType::AddTime)))
        restartGuide(GuideType::Addtime);
}

// The first match row of the level decides. While the guide is unfinished a further match begins
// it again at step 1, not at the saved step.
void GuideLogic::GuideOnMatch(BaseEventParams*) {
    const auto* rows = Rows();
    if (!rows) return;
    int level = GameCtrl::Instance().PlayingLevel;
    for (const auto& r : *rows)
        if (r->TriggerType == 2 && r->LevelId == level) {
            if (r->Type == static_cast<int>(GuideType::OnMatch) && !IsGuideFinished(GuideType::OnMatch))
                restartGuide(GuideType::OnMatch);
            return;
        }
}

// A use in the first step (its booster is lifted there too) takes the level's free one; going on
// to the step that offers the booster as free would charge for it. Only a booster guide's steps all
// end on any payload, so the loop is bounded to those.
void GuideLogic::GuideUseHintItem(BaseEventParams* payload) {
    // Guides not tied to a booster move on by one step as usual; the special-toy ones may refuse
    // the payload, so the loop below would never end for them.
    if (!IsBoosterGuide(curType)) {
        FinishCurAndNext(payload);
        return;
    }
    while (isGuiding() && !IsGuideFinished(curType)) finishCurStep(payload);
}

void GuideLogic::GuideGameLevel(BaseEventParams*) {
    const auto* rows = Rows();
    if (!rows) return;
    int level = GameCtrl::Instance().PlayingLevel;
    for (const auto& r : *rows) {
        // Rows of trigger type 1 need the playing level. Rows of another type qualify only for the
        // pass item guide while the pass runs, whatever the level.
        bool qualifies = r->TriggerType == 1 ? r->LevelId == level
                                             : r->Type == static_cast<int>(GuideType::PassItem) && PassIsActive();
        if (!qualifies) continue;
        // A finished guide on the first qualifying row means no guide at this start.
        checkGuide(static_cast<GuideType>(r->Type));
        break;
    }
    bool keepsTaps = level == 1 || level == 23 || level == 24;
    // Tests the guide now running, not the result of checkGuide, so one begun earlier pauses the
    // timer too. Levels 1, 23 and 24 and the pass item guide leave it running. The flag is what
    // makes finishCurStep resume the timer when the guide closes.
    if (isGuiding() && !keepsTaps && curType != GuideType::PassItem) {
        isGameGuidePause = true;
        GameCtrl::Instance().gameTimerPause();
    }
}

