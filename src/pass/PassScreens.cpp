// The screen templates of the battle-pass screens; placeholders until built.
#include "pass/PassScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void PassScreens::Register() {
    for (auto name : {
        UIName::GoldenPassStartUI,
        UIName::GoldenPassProgressUI,
        UIName::GoldenPassHelpUI,
        UIName::GoldenPassBuyUI,
        UIName::GoldenPassBuyCompletedUI,
        UIName::GoldenPassRewardUI,
        UIName::GoldenPassBonusRewardUI,
        UIName::GoldenPassFinishUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
