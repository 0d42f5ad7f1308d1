// Insets a UI rectangle at the top and bottom on very tall screens (height / width above 2).
#pragma once
#include "engine/Component.h"

namespace Orvane {

class ScreenAdjustor : public Engine::Cloneable<ScreenAdjustor> {
public:
    /// The inset in units at each end.
    static constexpr float Inset = 86.4f;

protected:
    void Awake() override;
};

} // namespace Orvane
