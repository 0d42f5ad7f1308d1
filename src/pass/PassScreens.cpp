// The screen templates of the battle-pass screens; placeholders for those not built yet.
#include "pass/PassScreens.h"

#include "pass/GoldenPassBuyUI.h"
#include "pass/GoldenPassHelpUI.h"
#include "pass/GoldenPassProgressUI.h"
#include "pass/GoldenPassStartUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void PassScreens::Register() {
    for (auto name : {
        UIName::GoldenPassRewardUI,
        UIName::GoldenPassBonusRewardUI,
        UIName::GoldenPassFinishUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    GoldenPassStartUI::RegisterTemplate();
    GoldenPassHelpUI::RegisterTemplate();
    GoldenPassBuyUI::RegisterTemplate();
    GoldenPassBuyCompletedUI::RegisterTemplate();
    GoldenPassProgressUI::RegisterTemplate();
}
