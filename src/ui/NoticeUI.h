// The message dialog (title, text, OK and close buttons) opened by UIHelp::Prompt.
#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/UIOpenEventParams.h"

class NoticeUIOpenEventParams : public UIOpenEventParams {
public:
    std::string Title;
    std::string Content;
    /// May be empty.
    std::function<void()> OnOK;
    std::string OKText;
};

class NoticeUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> TitleMsg;
    Engine::Ref<Engine::Text> ShowMsg;
    Engine::Ref<Engine::Button> Close;
    Engine::Ref<Engine::Button> OkBtn;
    std::function<void()> onOK;
    Engine::Ref<Engine::Text> OkBtnText;

    void Init(BaseEventParams* data) override;

    /// Registers the template "UI/NoticeUI".
    static void RegisterTemplate();

private:
    void InitNotice(NoticeUIOpenEventParams* request);
    void Addlisner();
    void OnOkClick();
    /// Counts Inits, so that a prompt opened by the OK action is not closed by that same tap.
    int initCount_ = 0;
};
