// What the shop lists and the pass purchase ask of the battle pass, which lives in a later folder.
#pragma once
#include <functional>
#include <string>

#include "core/track/PassTrackEvents.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

class IShopPass {
public:
    virtual ~IShopPass() = default;
    /// The player owns the pass ticket.
    virtual bool hasPass() = 0;
    /// The pass is unlocked for the player's level and its season runs or shows its result.
    virtual bool isGoResult() = 0;
    /// The product id of the season's pass group.
    virtual std::string getGroupIAPName() = 0;
    /// Opens the pass purchase dialog from `from` and records the opening; `okAction` runs after a
    /// purchase made there. The base opens the dialog and records only.
    virtual void OpenBuyUI(BattlePassBuyUIFrom from, std::function<void()> /*okAction*/) {
        UIHelp::Open(UIName::GoldenPassBuyUI);
        BattlePassOpenTrackEvent record;
        record.From = from;
        record.Trigger();
    }
};
