// The full-screen view a local ad SDK stand-in shows while an ad plays: "Advertisement", the seconds
// left and a close button. It takes every tap, so nothing under it reacts while the ad is on.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Platform {

class AdOverlay : public Engine::Component {
public:
    /// Opens an overlay that counts down `seconds` of unscaled time; `kind` names the format in a
    /// second line ("Interstitial", "Rewarded video").
    static AdOverlay* Open(const std::string& kind, double seconds);
    /// The overlay on screen, if any.
    static AdOverlay* Current();
    /// Removes the overlay.
    void Close();

    /// Set when the close button was pressed; the SDK ends the ad at its next check.
    bool closeRequested = false;
    double SecondsLeft() const;
    /// The text the countdown shows.
    std::string CountdownText() const;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Text> countdown;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    double endTime_ = 0;
};

} // namespace Platform
