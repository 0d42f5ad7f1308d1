// The keep-streak box after a lost duel: keep the win-streak level for coins or a video, or give it up;
// either way it returns to the leaderboard (joined) or the lobby.
#pragma once
#include <optional>

#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/UIOpenEventParams.h"
#include "versus/IPKDuelSides.h"

class PKStreakLevBar;

class PKTryAgainMsgBoxUIOpenEventParams : public UIOpenEventParams {
public:
    explicit PKTryAgainMsgBoxUIOpenEventParams(std::optional<PKRankUIOpenParams> params)
        : UIOpenEventParams("PKTryAgainMsgBoxUI"), rankUIOpenParams(std::move(params)) {}
    /// The lost duel's outcome as the leaderboard holds it.
    std::optional<PKRankUIOpenParams> rankUIOpenParams;
};

class PKTryAgainMsgBoxUI : public Orvane::UI::BaseUI {
public:
    static constexpr float GiveUpWait = 0.3f;

    Engine::Ref<Engine::GameObject> oneBtnGoup;
    Engine::Ref<Engine::GameObject> doubleBtnGoup;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> retryRvBtn;
    Engine::Ref<Engine::Button> retryCashBtn;
    Engine::Ref<Engine::Button> retryCashBtn2;
    Engine::Ref<Engine::Text> retryCashText;
    Engine::Ref<Engine::Text> retryCashText2;
    Engine::Ref<PKStreakLevBar> levBar;
    std::optional<PKRankUIOpenParams> rankUIOpenParams;
    bool canUseRV = false;
    int cost = 0;

    void Init(BaseEventParams* data) override;
    /// Closes the box and opens the leaderboard when joined, else the lobby.
    void CloseUI();
    /// Gives the level up: the bar plays the loss, then the box returns.
    Engine::Task<void> OnCloseBtnClicked();
    /// Keeps the level for coins, or opens the shop when they are short.
    void OnRetryCashBtnClicked();
    /// Keeps the level for a watched video.
    Engine::Task<void> OnRetryRvBtnClicked();
    /// Keeps the level through the versus event; the leaderboard then shows no streak change.
    void KeepStreakLevel(int price);
    void RegistListeners();
    void UnregistListeners();

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
