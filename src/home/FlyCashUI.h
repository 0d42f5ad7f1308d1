// The flying-coins screen: coins fly to a coin bar and the displayed coin count counts up.
#pragma once
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/FlyCashOpenEventParams.h"

class FlyCashUI : public Orvane::UI::BaseUI {
public:
    /// The coin count the coin bars display; it may differ from the player's coins while a flight is pending.
    static inline int CurDisplayCash = 0;

    /// The bar with the plus button and the one without, each with its "Icon" and "Count".
    Engine::Ref<Engine::GameObject> CashBar;
    Engine::Ref<Engine::GameObject> CashBarNoPlus;
    Engine::Ref<Engine::GameObject> CoinRoot;

    void Init(BaseEventParams* data) override;
    /// One flight; the screen closes itself when the last running flight ends, and each flight's
    /// task completes only once no flight runs.
    Engine::Task<void> Fly(FlyCashOpenEventParams openParam);
    int RunningFlights() const { return flyingCount_; }

    /// Registers "UI/FlyCashUI" and plugs the flight and the display refresh into the screen facade.
    static void RegisterTemplate();

private:
    void RefreshBars();
    Engine::Text* CountOf(const Engine::Ref<Engine::GameObject>& bar) const;
    int flyingCount_ = 0;
};
