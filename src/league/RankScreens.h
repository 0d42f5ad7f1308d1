// The league screen (opened from a level screen's rank badge) and the season-result notice.
#pragma once
#include <functional>

#include "core/event/BaseEventParams.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
}

class RankPage;

class RankGameUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<RankPage> rankPage;
    Engine::Ref<Engine::Button> closeBtn;
    /// Set by the opener; runs once when the screen closes.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;
    void initView();
    void onCloseBtnClick();
    void closeUI();
    void OnStatusChange(BaseEventParams* params);

    static void RegisterTemplate();

protected:
    void Awake() override;
};

class RankResultUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> okBtn;

    void Init(BaseEventParams* data) override;
    void initView() {}
    /// Turns the open home screen to its league page and closes.
    void onOkBtnClick();
    void closeUI();

    static void RegisterTemplate();

protected:
    void Awake() override;
};
