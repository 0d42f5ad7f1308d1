// The attribution service's callback receiver: a component on its own kept scene object.
#pragma once
#include <string>

#include "engine/Component.h"
#include "platform/AppsFlyerPort.h"

class AppsFlyerObjectScript : public Engine::Component, public Platform::AppsFlyer::IConversionReceiver {
public:
    /// Hands the data to the registry's attribution tracker.
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Start() override;
    void OnDestroy() override;
};
