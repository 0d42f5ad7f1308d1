// The duel's quit box: what leaving costs, stay or leave as a loss.
#pragma once
#include <functional>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

class PKQuitMsgBoxUI : public Orvane::UI::BaseUI {
public:
    Engine::Text* coinText = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* leaveBtn = nullptr;
    /// Filled by the opener after opening: hands over the loss and leaves the duel.
    std::function<void()> leaveAction;

    void Init(BaseEventParams* data) override;
    void OnClose();
    void OnLeave();

    static void RegisterTemplate();
};
