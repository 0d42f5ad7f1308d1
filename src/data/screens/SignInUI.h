// The sign-in screen: a button per provider and a close button.
#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

class SignInUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> appleBtn;
    Engine::Ref<Engine::Button> facebookBtn;
    Engine::Ref<Engine::Button> closeBtn;
    std::function<void()> okAction;
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void closeUI();
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void onAppleBtnClick();
    void onFacebookBtnClick();
    void onCloseBtnClick();
};
