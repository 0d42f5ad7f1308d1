// AppsFlyerObjectScript: conversion data to the tracker, everything else to the service's log.
#include "analytics/AppsFlyerObjectScript.h"

#include "analytics/TrackMng.h"
#include "engine/GameObject.h"

namespace AF = Platform::AppsFlyer;

// Keeps the receiver's object across scene loads, so callbacks that arrive late still find it;
// conversion data goes on to the tracker, the other three callbacks to the log.
void AppsFlyerObjectScript::Start() { Engine::DontDestroyOnLoad(gameObject()); }

// initSDK was given a plain pointer to this component, so it is withdrawn before the object goes.
void AppsFlyerObjectScript::OnDestroy() { AF::Instance().withdrawReceiver(this); }

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
    TrackMng::Instance().appsFlyerTracker.didReceiveConversionData(conversionData);
}

void AppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
    AF::Instance().AFLog("onConversionDataFail", error);
}

void AppsFlyerObjectScript::onAppOpenAttribution(const std::string& attributionData) {
    AF::Instance().AFLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
    AF::Instance().AFLog("onAppOpenAttributionFailure", error);
}
