// The screen templates of the ad and tracking-consent screens.
#include "ads/AdScreens.h"

#include "ads/AllowTrackingUI.h"
#include "ads/RewardedVideoDoneUI.h"
#include "ads/RewardedVideoUI.h"
#include "ads/TrackRewardUI.h"

void AdScreens::Register() {
    AllowTrackingUI::RegisterTemplate();
    TrackRewardUI::RegisterTemplate();
    RewardedVideoUI::RegisterTemplate();
    RewardedVideoDoneUI::RegisterTemplate();
}
