// The box shown while the network is lost during a duel: it counts the duel's remaining seconds
// down and leaves the duel at the end or from its close button.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

class YarvTimer;

class PKDisconnectedMsgBoxUIOpenParams : public UIOpenEventParams {
public:
    PKDisconnectedMsgBoxUIOpenParams(int32_t left, std::function<void()> quit)
        : UIOpenEventParams(UIName::PKDisconnectedMsgBoxUI), leftSeconds(left), onQuit(std::move(quit)) {}
    int32_t leftSeconds = 0;
    std::function<void()> onQuit;
};

class PKDisconnectedMsgBoxUI : public Orvane::UI::BaseUI {
public:
    Engine::Button* closeBtn = nullptr;
    Engine::Text* timeCountText = nullptr;
    /// "{0}" stands for the seconds left.
    std::string timeCountFormat = "{0}";
    std::function<void()> OnQuit;
    std::shared_ptr<YarvTimer> timer;
    int32_t leftSeconds = 0;

    void Init(BaseEventParams* data) override;
    void OnAfterOpen() override;
    /// One second less, shown (never below 0).
    void CountDown();
    void OnClose();
    /// Closes the box without leaving the duel; the countdown stops at once.
    void CloseBox();

    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    void CancelTimer();
    /// Stops the countdown, closes the box and runs `OnQuit` once.
    void Quit();
};
