// AdLogic: the ad policy: decides the banner when a screen opens or closes.
#include "ads/AdLogic.h"

void AdLogic::Init() {
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        TrackEventType::CheckBanner, Orvane::Track::TrackEventListener(this, &AdLogic::OnCheckBanner),
        Orvane::Track::TrackEventMng::Priority::High);
}
