// FirebaseCrashlyticsTracker: "TableGroup", "ScreenName", "Level" and "LevelMd5".
#include "analytics/FirebaseCrashlyticsTracker.h"

#include <cstdint>

#include "analytics/FirebaseSDK.h"
#include "analytics/TrackerSubscription.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/Util.h"
#include "shell/GameConfig.h"

namespace {

// Turns app, screen and level events into custom keys on the shared crash-report wrapper, so that
// a report carries the latest values. Starting a level sets both level keys, and success or quit
// resets them through ClearLevel. The wrapper holds a key back until the readiness check is
// settled, so the handlers do not test for it.
FirebaseSDKCrashlytics& Crashlytics() { return FirebaseSDK::Instance().Crashlytics; }

void ClearLevel() {
    Crashlytics().SetCustomKey("Level", static_cast<int32_t>(0));
    Crashlytics().SetCustomKey("LevelMd5", "");
}

} // namespace

void FirebaseCrashlyticsTracker::Init() {
    // The wrapper's own Init stops on the same condition and never becomes ready there, so keys
    // sent from handlers would only be dropped.
    if (Util::GetIapProvider() == IapProvider::Amazon) return;
    RegisterEvents();
}

void FirebaseCrashlyticsTracker::RegisterEvents() {
    constexpr std::string_view name = "FirebaseCrashlyticsTracker";
    using T = FirebaseCrashlyticsTracker;
    Tracking::Listen(this, name, TrackEventType::AppOpen, &T::OnAppOpen);
    Tracking::Listen(this, name, TrackEventType::Screen, &T::OnScreen);
    Tracking::Listen(this, name, TrackEventType::LevelStart, &T::OnLevelStart);
    Tracking::Listen(this, name, TrackEventType::LevelSucc, &T::OnLevelSucc);
    Tracking::Listen(this, name, TrackEventType::LevelQuit, &T::OnLevelQuit);
}

void FirebaseCrashlyticsTracker::OnAppOpen(const TrackEvent&) {
    Crashlytics().SetCustomKey("TableGroup", static_cast<int32_t>(GameConfig::TableGroup()));
}

void FirebaseCrashlyticsTracker::OnScreen(const TrackEvent& e) {
    // A null record skips the update and leaves the previous screen name in place.
    if (const auto* screen = Tracking::RecordAs<ScreenTrackEvent>(e, "OnScreen Error Type:"))
        Crashlytics().SetCustomKey("ScreenName", TrackHelper::ChangeUI2ScreenName(screen->Name));
}

void FirebaseCrashlyticsTracker::OnLevelStart(const TrackEvent&) {
    // Both values describe the puzzle running at this moment, so it must be set up before
    // LevelStart is triggered.
    Crashlytics().SetCustomKey("Level", static_cast<int32_t>(TrackHelper::GetRunningPuzzleLevel()));
    Crashlytics().SetCustomKey("LevelMd5", TrackHelper::GetRunningPuzzleMd5());
}

void FirebaseCrashlyticsTracker::OnLevelSucc(const TrackEvent&) { ClearLevel(); }

void FirebaseCrashlyticsTracker::OnLevelQuit(const TrackEvent&) { ClearLevel(); }
