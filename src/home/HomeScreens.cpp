// The screen templates of home, reward and popup screens; placeholders for those not built yet.
#include "home/HomeScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/DailyRewardUI.h"
#include "home/FlyCashUI.h"
#include "home/MainUI.h"
#include "home/RewardInfoUI.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void HomeScreens::Register() {
    for (auto name : {
        UIName::LevelChestUI,
        UIName::StarChestUI,
        UIName::OpenBoxUI,
        UIName::RewardCollectUI,
        UIName::RewardGridCollectUI,
        UIName::LifeBuyUI,
        UIName::LifeBuyWithRVUI,
        UIName::RateUI,
        UIName::RateCashUI,
        UIName::RateRewardUI,
        UIName::UpdateAppUI,
        UIName::UpdateAppRewardUI,
        UIName::NotificationGuideUI,
        UIName::NotificationTurnOnUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    MainUI::RegisterTemplate();
    DailyRewardUI::RegisterTemplate();
    FlyCashUI::RegisterTemplate();
    RewardInfoUI::RegisterTemplate();
}
