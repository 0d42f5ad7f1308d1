// The screen templates of home, reward and popup screens; placeholders for those not built yet.
#include "home/HomeScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/DailyRewardUI.h"
#include "home/FlyCashUI.h"
#include "home/LevelChestUI.h"
#include "home/LifeBuyUI.h"
#include "home/MainUI.h"
#include "home/NotificationTurnOnUI.h"
#include "home/OpenBoxUI.h"
#include "home/RateCashUI.h"
#include "home/RateUI.h"
#include "home/RewardInfoUI.h"
#include "home/RewardGridCollectUI.h"
#include "home/StarChestUI.h"
#include "home/UpdateAppUI.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

// Registers the templates in one pass: first the placeholders, then the screens that supply their
// own. RewardCollectUI gets just a placeholder here, while RewardGridCollectUI is in the list and
// also registers its own template further down, so its placeholder comes first. Keep that order
// when adding a screen to both groups. Registering need not build anything: FlyCashUI, for one,
// hands over a builder function under "UI/" plus its name.
void HomeScreens::Register() {
    for (auto name : {
        UIName::RewardCollectUI,
        UIName::RewardGridCollectUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    MainUI::RegisterTemplate();
    DailyRewardUI::RegisterTemplate();
    FlyCashUI::RegisterTemplate();
    RewardInfoUI::RegisterTemplate();
    LifeBuyUI::RegisterTemplates();
    OpenBoxUI::RegisterTemplate();
    LevelChestUI::RegisterTemplate();
    StarChestUI::RegisterTemplate();
    RewardGridCollectUI::RegisterTemplate();
    RateUI::RegisterTemplate();
    RateCashUI::RegisterTemplate();
    RateRewardUI::RegisterTemplate();
    UpdateAppUI::RegisterTemplate();
    UpdateAppRewardUI::RegisterTemplate();
    NotificationTurnOnUI::RegisterTemplate();
    NotificationGuideUI::RegisterTemplate();
}
