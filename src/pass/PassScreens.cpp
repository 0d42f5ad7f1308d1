// The screen templates of the battle-pass screens; placeholders for those not built yet.
#include "pass/PassScreens.h"

#include "pass/GoldenPassBonusRewardUI.h"
#include "pass/GoldenPassBuyUI.h"
#include "pass/GoldenPassFinishUI.h"
#include "pass/GoldenPassHelpUI.h"
#include "pass/GoldenPassProgressUI.h"
#include "pass/GoldenPassStartUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Names in the loop get a placeholder, while the classes called after it register their own
// templates. A screen moving from the first group to the second leaves the list when its call is
// added, so it is registered once.
void PassScreens::Register() {
    for (auto name : {
        UIName::GoldenPassRewardUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    GoldenPassStartUI::RegisterTemplate();
    GoldenPassHelpUI::RegisterTemplate();
    GoldenPassBuyUI::RegisterTemplate();
    GoldenPassBuyCompletedUI::RegisterTemplate();
    GoldenPassFinishUI::RegisterTemplate();
    GoldenPassBonusRewardUI::RegisterTemplate();
    GoldenPassProgressUI::RegisterTemplate();
}
