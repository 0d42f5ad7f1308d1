// The rate-for-coins dialog and the reward dialog that follows a rating.
#pragma once
#include "engine/Task.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

class RateCashUI : public Orvane::UI::BaseUI {
public:
    /// "+" and the coins a rating earns.
    Engine::Text* RateCashTxt = nullptr;
    Engine::Button* CloseBtn = nullptr;
    Engine::Button* RateBtn = nullptr;

    void Init(BaseEventParams* data) override;
    /// Rates, then opens the reward dialog a second later; the popup series waits for it.
    Engine::Task<void> OnRate();

    /// Registers "UI/RateCashUI".
    static void RegisterTemplate();
};

class RateRewardUI : public Orvane::UI::BaseUI {
public:
    Engine::Text* RateCashTxt = nullptr;
    Engine::Button* CloseBtn = nullptr;
    Engine::Button* CollectBtn = nullptr;
    /// The coins granted at this opening.
    int cashNum = 0;

    /// Grants the reward at once: closing without collecting keeps the coins.
    void Init(BaseEventParams* data) override;
    /// Flies the granted coins to the coin bar, then closes.
    Engine::Task<void> OnCollect();

    /// Registers "UI/RateRewardUI".
    static void RegisterTemplate();
};
