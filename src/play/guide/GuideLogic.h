// The tutorial controller: which guide runs, which of its steps shows, when it is done for good,
// and each guide's progress in the saved record.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/event/BaseEventParams.h"
#include "data/tables/GuideTable.h"
#include "data/records/ItemType.h"
#include "play/ctrl/GuideGameSelectToyEventParams.h"
#include "play/ctrl/ILevelGuide.h"

class Toy;

/// Attached to the level controller as its tutorial (ILevelGuide) while it lives.
class GuideLogic : public ILevelGuide {
public:
    GuideLogic();
    ~GuideLogic() override;
    GuideLogic(const GuideLogic&) = delete;
    GuideLogic& operator=(const GuideLogic&) = delete;

    // What the level controller and the in-level screen ask of the tutorial (ILevelGuide).
    bool IsAnyGuiding() const override { return isGuiding(); }
    bool IsGuidingType(GuideType type) const override { return isGuidingByGuideType(type); }
    bool IsGuidingHint(ItemType type) const override { return IsGuidingHintType(type); }
    bool IsUndoGuideLevel() const override;
    void SetGuideUIVisible(GuideType type, bool show) override { guideSetUIVisible(type, show); }
    void StopGuideType(GuideType type) override { stopGuide(type); }

    /// The guide that runs now; Invalid when none.
    GuideType curType = GuideType::Invalid;
    /// The running guide paused the level clock at level start; the clock resumes when it finishes.
    bool isGameGuidePause = false;

    /// Pads the saved counters to one per guide, saves them and registers the handlers.
    void Init();
    void registerEvents();

    bool isGuiding() const { return curType != GuideType::Invalid; }
    bool isGuidingByGuideType(GuideType type) const { return isGuiding() && curType == type; }
    /// The booster's guide runs (Shuffle, Hint, Freeze, Undo; false for any other item).
    bool IsGuidingHintType(ItemType itemType) const;
    /// The counter has passed the guide's last step; Num always counts as finished.
    bool IsGuideFinished(GuideType type) const;
    /// During a special-toy guide only the guided toy may be picked.
    bool IsCanPickToyWithGuide(const Toy* toy) const;
    /// The first row that starts a guide at the start of the playing level, and whether that guide
    /// still has steps to show.
    bool IsGuideGameLevel(std::shared_ptr<const GuideElement>& guideElement) const;
    /// The level-start dialog of the player's level has an unlock guide to show.
    bool checkHasLevelStartGuide() const;

    /// Starts or resumes a guide; false when it is finished and nothing started.
    bool checkGuide(GuideType type);
    /// Continues a guide at its saved step.
    void resumeStep(GuideType type);
    /// Starts a guide at its first step, finished or not.
    void restartGuide(GuideType type);
    void restartGuideByType(GuideType type) { restartGuide(type); }
    /// Shows the saved step of a guide on the overlay (opening it when needed).
    void step(GuideType type);

    void FinishCurAndNext(BaseEventParams* payload = nullptr);
    void finishCurStep(BaseEventParams* payload);
    void nextCurStep(BaseEventParams* payload = nullptr);
    /// Shows or hides the overlay while `type` runs.
    void guideSetUIVisible(GuideType type, bool show);
    /// Ends `type` without touching its progress; the clock is left as it is.
    void stopGuide(GuideType type);

    // Event handlers.
    void GuideLevelStartItem(BaseEventParams* payload);
    void GuideLevelFailItem(BaseEventParams* payload);
    void GuideOnMatch(BaseEventParams* payload);
    void GuideGameLevel(BaseEventParams* payload);
    /// The guided booster was used: its guide ends, from whichever step showed.
    void GuideUseHintItem(BaseEventParams* payload);

    /// The saved counter of a guide (0: never started; n: step n shows next).
    static int StepOf(GuideType type);

private:
    static void SetStep(GuideType type, int n);
    /// The largest step of the guide's rows; 0 when it has none.
    static int LastStep(GuideType type);
};
