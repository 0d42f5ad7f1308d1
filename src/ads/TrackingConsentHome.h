// What the home screen's consent step and tracking button ask of the tracking consent.
#pragma once
#include <functional>

class TrackingConsentHome {
public:
    static bool CheckPopAllowTracking();
    static bool CheckPopAllowTrackingReward();
    /// Opens the consent dialog with the opener's two actions.
    static void OpenAllowTracking(std::function<void()> ok, std::function<void()> close);
    /// Opens the reward dialog; once the reward has been handed out the button is refreshed and
    /// `ok` runs, once.
    static void OpenTrackReward(std::function<void()> ok);
    /// Shows or hides the open home page's tracking button.
    static void RefreshTrackingWidget();
};
