// The flying-coins screen: coins fly to a coin bar and the displayed coin count counts up.
#pragma once
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/ICashFlight.h"

class FlyCashUI : public Orvane::UI::BaseUI, public ICashFlight {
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

    /// Fly as a flow of this screen.
    Engine::Task<void> StartFlight(FlyCashOpenEventParams request) override;

    static void RegisterTemplate();

protected:
    /// The facade's flights reach the screen while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshBars();
    Engine::Text* CountOf(const Engine::Ref<Engine::GameObject>& bar) const;
    int flyingCount_ = 0;
};
