// The ads harness: initialises the ads facade for the build's store and offers buttons for the
// banner, the interstitial and the rewarded video. Debug builds only.
#pragma once
#ifndef NDEBUG
#include <vector>

#include "debug/HarnessPanel.h"
#include "engine/Component.h"
#include "engine/Task.h"

class AdMng;

class AdMngTest : public Engine::Component, public HarnessPanel {
public:
    /// Set when the component starts.
    AdMng* adMng = nullptr;

    std::vector<HarnessButton> Buttons() override;
    Engine::Task<void> OnShowInterstitial();
    Engine::Task<void> OnShowRewarded();

protected:
    /// Stack traces off; the mediation SDK runs its integration check.
    void Awake() override;
    void OnDestroy() override { Leave(); }
    /// The facade initialised with the store's ad configuration, the music unmuted.
    void Start() override;
};
#endif
