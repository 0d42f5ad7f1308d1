// The open request of the flying-coins screen.
#pragma once
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/UIOpenEventParams.h"

/// Which coin bar of the flying-coins screen shows and receives the coins.
enum class CashBarType : int32_t { WithPlusButton = 0, NoPlusButton = 1 };

class FlyCashOpenEventParams : public UIOpenEventParams {
public:
    /// Coins to add to the display.
    int CashNum = 0;
    /// Count the display up to the player's coins instead of adding CashNum.
    bool IsForceUpdate = false;
    CashBarType Type = CashBarType::WithPlusButton;
    /// Where the coins start.
    Engine::Ref<Engine::Transform> StartPoint;
    /// Number of coin sprites.
    int FlyCount = 0;
};
