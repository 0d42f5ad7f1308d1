// The free-coins offer after the shop: watch a video for coins, or close and go on.
#pragma once
#include <functional>

#include "core/track/RewardTrackEvents.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

class RewardedVideoUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> CashTxt;
    Engine::Ref<Engine::Button> CloseBtn;
    Engine::Ref<Engine::Button> WatchBtn;
    RewardedAdFrom from = RewardedAdFrom::CloseIAPShop;
    int addCashNum = 0;
    /// What follows the offer (the shop's close action); runs at most once.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    /// Keeps the placement and shows the free-coins amount.
    void SetFrom(RewardedAdFrom placement);
    void OnClose();
    /// An earned video opens the result; otherwise the offer stays.
    Engine::Task<void> OnWatch();
    /// Runs and clears closeAction.
    void RunCloseAction();

    /// The shop's close: with coins below the offer limit, a video allowed today and the remote
    /// switch on, opens the offer carrying `shopCloseAction`; otherwise runs it at once. True when
    /// the offer opened.
    static bool OpenAfterShop(std::function<void()> shopCloseAction);
    static void RegisterTemplate();
};
