// The update prompt, closable only for a suggested update, and the reward for having updated.
#pragma once
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

class UpdateAppUI : public Orvane::UI::BaseUI {
public:
    /// Hidden for a forced update: that prompt never closes.
    Engine::Button* CloseBtn = nullptr;
    /// Opens the store page; the prompt stays.
    Engine::Button* UpdateBtn = nullptr;

    void Init(BaseEventParams* data) override;

    /// Registers "UI/UpdateAppUI".
    static void RegisterTemplate();
};

class UpdateAppRewardUI : public Orvane::UI::BaseUI {
public:
    Engine::Text* ContentTxt = nullptr;
    /// "+" and the reward's coins.
    Engine::Text* UpdateCashTxt = nullptr;
    /// The only way out: the dialog has no close button.
    Engine::Button* CollectBtn = nullptr;

    void Init(BaseEventParams* data) override;
    /// Grants the reward, closes, and flies the coins.
    void OnCollect();

    /// Registers "UI/UpdateAppRewardUI".
    static void RegisterTemplate();
};
