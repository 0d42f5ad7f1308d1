// Impression revenue of the mediation SDK, forwarded to the analytics as "AdImpressionData".
#pragma once

#include "ads/SdkSubscriptions.h"
#include "platform/MediationSdk.h"

class ISImpressionLevelRevenueLogic {
public:
    /// Subscribes to the mediation SDK's impression event; a second call (the in-process restart)
    /// replaces the earlier subscription, so each impression is reported once.
    void RegisterCB();
    void ImpressionSuccessEvent(const Platform::MediationImpressionData& data);

private:
    Orvane::Ad::SdkSubscriptions subs;
};
