// The season start dialog and its popup-queue adapter.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/PopUpUI.h"
#include "ui/BaseUI.h"

/// Announces the running season with its countdown and leads into the progress screen.
class GoldenPassStartUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::GameObject> timeNode;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> okBtn;
    Engine::Ref<Engine::Button> closeBtn;

    void Init(BaseEventParams* data) override;
    void initView();
    void setCountdownText();
    /// Both buttons: opens the progress screen; this dialog closes when that one has.
    Engine::Task<void> onBtnClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Task<void> tick(int run);
    int timerRun_ = 0;
};

/// The start dialog in the popup queue: due once per running season.
class GoldenPassStartPopUpUI : public PopUpUI {
public:
    GoldenPassStartPopUpUI() : PopUpUI(PopUpUIType::GoldenPassStartUI) {}
    bool IsNeedToShow() override;
    void Show() override;
};
