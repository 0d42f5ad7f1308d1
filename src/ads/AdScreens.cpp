// The screen templates of the ad and tracking-consent screens; placeholders until built.
#include "ads/AdScreens.h"

#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void AdScreens::Register() {
    for (auto name : {
        UIName::AllowTrackingUI,
        UIName::TrackRewardUI,
        UIName::RewardedVideoUI,
        UIName::RewardedVideoDoneUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
