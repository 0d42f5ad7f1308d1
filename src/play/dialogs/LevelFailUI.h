// The fail dialog: retry with optional pre-level boosters, or go home.
#pragma once
#include "play/ctrl/LevelDialogs.h"
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/dialogs/DifficultDynamicUI.h"
#include "play/dialogs/LevelSelectItem.h"

class LevelFailUI : public DifficultDynamicUI, public ILevelFailDialog {
public:
    void SetWays(std::function<void()> quit, std::function<void()> retry) override {
        quitGame = std::move(quit);
        retryGame = std::move(retry);
    }
    Engine::Text* levelText = nullptr;
    /// Shown when the failed level cost a life.
    Engine::GameObject* lifeNode = nullptr;
    /// Shown when unlimited lives ran at its start.
    Engine::GameObject* noLifeNode = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    LevelSelectItem* timeItem = nullptr;
    LevelSelectItem* slotItem = nullptr;
    Engine::GameObject* winContinuityGO = nullptr;
    /// The coin counter; its "+" opens the shop.
    Engine::GameObject* cashBar = nullptr;
    Engine::Button* cashAddBtn = nullptr;
    /// The displayed coins; follows "UpdateCashInView" and "UpdateCashBar".
    Engine::Text* cashText = nullptr;
    /// Filled by the opener: leave the level for home (the callback clears itself).
    std::function<void()> quitGame;
    /// Filled by the opener: restart the level; stays set.
    std::function<void()> retryGame;
    bool guideCanClick = false;
    int initRun_ = 0;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;
    void setCanClick(bool v);
    void onOkBtnClick();
    void onCloseBtnClick();

    /// The toggle the tutorial names on an open fail dialog: "AddTime" or "Storm"; null for any
    /// other name or when `dialog` is no fail dialog.
    static Engine::GameObject* GuideControl(Orvane::UI::BaseUI* dialog, const std::string& name);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    Engine::Task<void> InitFlow();
    void OnUpdateCashInView(BaseEventParams* payload);
    void OnUpdateCashBar(BaseEventParams* payload);
};
