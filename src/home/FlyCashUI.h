// The flying-coins screen: coins fly to a coin bar and the displayed coin count counts up.
#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseUI.h"
#include "ui/FlyCashOpenEventParams.h"
#include "ui/ICashFlight.h"

class CashBarWidget;

class FlyCashUI : public Orvane::UI::BaseUI, public ICashFlight {
public:
    /// The coin count the coin bars display; it may differ from the player's coins while a flight is pending.
    static inline int CurDisplayCash = 0;

    Engine::Ref<CashBarWidget> WithPlusCashBar;
    Engine::Ref<CashBarWidget> NoPlusCashBar;
    /// Template of one coin sprite (inactive).
    Engine::Ref<Engine::GameObject> CashObj;
    int fromCash = 0;
    int toCash = 0;
    /// Flights running on the screen.
    int sameTimeCount = 0;
    /// Uniform in [min, max]; replaceable so that a test can fix the coins' delays and bursts.
    std::function<float(float, float)> randomRange;

    /// Both bars belong to the screen and show the displayed coins.
    void Init(BaseEventParams* data) override;
    /// One flight; the screen closes when the last running flight ends, and each flight's task
    /// completes only once no flight runs.
    Engine::Task<void> Fly(FlyCashOpenEventParams openParam);
    /// `count` coins from `start` to `finish`, each after a real-time delay in [0, totalTime].
    void FlyManyCashes(Engine::Transform* start, Engine::Transform* finish, int count, float totalTime);
    void FlyOneCash(Engine::Vector3 start, Engine::Vector3 finish);

    /// Fly as a flow of this screen.
    Engine::Task<void> StartFlight(FlyCashOpenEventParams request) override;

    static void RegisterTemplate();

protected:
    /// The facade's flights reach the screen while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    float Random(float min, float max);
};
