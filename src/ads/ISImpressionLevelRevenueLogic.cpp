// ISImpressionLevelRevenueLogic: the mediation SDK's impression records onto the tracking bus.
#include "ads/ISImpressionLevelRevenueLogic.h"

#include "core/track/AdTrackEvents.h"
#include "engine/Debug.h"

// Listens for the mediation SDK's impression data and triggers each record on the tracking bus.
// The subscription captures this object and is kept in subs together with the SDK's life token.
void ISImpressionLevelRevenueLogic::RegisterCB() {
    subs.Clear();
    Platform::IMediationSdk& sdk = Platform::MediationSdk::Instance();
    subs.Add(sdk.lifeToken, sdk.onImpressionDataReady,
             [this](Platform::MediationImpressionData data) { ImpressionSuccessEvent(data); });
}

void ISImpressionLevelRevenueLogic::ImpressionSuccessEvent(const Platform::MediationImpressionData& data) {
    Engine::Debug::Log("ISImpressionLevelRevenueLogic: " + data.ToString());
    AdImpressionDataTrackEvent record;
    // These keys are the property names that listeners of the record see; renaming one changes the
    // reported data.
    record.Data = {{"adUnit", data.adUnit},
                   {"adNetwork", data.adNetwork},
                   {"instanceName", data.instanceName},
                   {"country", data.country},
                   {"revenue", data.revenue}};
    record.Trigger();
}
