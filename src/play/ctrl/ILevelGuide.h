// What the level controller and the in-level screen ask of the tutorial.
#pragma once
#include "data/records/ItemType.h"
#include "data/tables/GuideTable.h"

/// The tutorial logic attaches itself to the controller while it lives (GameCtrl::AttachGuide).
class ILevelGuide {
public:
    virtual ~ILevelGuide() = default;
    /// A guide step is showing.
    virtual bool IsAnyGuiding() const = 0;
    virtual bool IsGuidingType(GuideType type) const = 0;
    /// The running guide is about the booster `type`.
    virtual bool IsGuidingHint(ItemType type) const = 0;
    /// An unfinished undo guide is bound to the playing level.
    virtual bool IsUndoGuideLevel() const = 0;
    /// Shows or hides the hand of the guide of that kind.
    virtual void SetGuideUIVisible(GuideType type, bool show) = 0;
    virtual void StopGuideType(GuideType type) = 0;
};
