// The store-bridge harness: buttons for the rating request and this app's store page. Debug builds only.
#pragma once
#ifndef NDEBUG
#include <vector>

#include "debug/HarnessPanel.h"
#include "engine/Component.h"

class NativeUtilTest : public Engine::Component, public HarnessPanel {
public:
    std::vector<HarnessButton> Buttons() override;

protected:
    void Awake() override;
    void OnDestroy() override { Leave(); }
};
#endif
