// The win-streak information screen: what each streak level gives, with the current level marked.
#pragma once
#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

class WinContinuityInfoUI : public Orvane::UI::BaseUI {
public:
    Engine::Button* continueBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    /// One arrow per streak level 1 to 3.
    std::array<Engine::GameObject*, 3> arrowArr{};

    /// Both buttons close the screen; only the arrow of the current streak level shows.
    void Init(BaseEventParams* data) override;

    /// Registers "UI/WinContinuityInfoUI".
    static void RegisterTemplate();
};
