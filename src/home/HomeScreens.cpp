// The screen templates of home, reward and popup screens; placeholders until built.
#include "home/HomeScreens.h"

#include "home/FlyCashUI.h"
#include "home/RewardInfoUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void HomeScreens::Register() {
    for (auto name : {
        UIName::MainUI,
        UIName::DailyRewardUI,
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
    FlyCashUI::RegisterTemplate();
    RewardInfoUI::RegisterTemplate();
}
