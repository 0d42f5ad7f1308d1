// SignInUI: starts the chosen provider's flow and closes; the outcome reaches the opener later.
#include "data/screens/SignInUI.h"

#include "data/cloud/AccountLogic.h"
#include "engine/Prefab.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

void SignInUI::Awake() {
    BaseUI::Awake();
    UIHelp::SetOnClick(appleBtn.get(), [this] { onAppleBtnClick(); });
    UIHelp::SetOnClick(facebookBtn.get(), [this] { onFacebookBtnClick(); });
    UIHelp::SetOnClick(closeBtn.get(), [this] { onCloseBtnClick(); });
}

void SignInUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto account = LogicMng::Live(&LogicMng::AccountLogic);
    if (appleBtn) appleBtn->gameObject()->SetActive(account && account->checkAppleSupported());
}

void SignInUI::onAppleBtnClick() {
    if (!canClick) return;
    canClick = false;
    if (auto account = LogicMng::Live(&LogicMng::AccountLogic)) account->doSignIn(SocialType::Apple);
    closeUI();
}

void SignInUI::onFacebookBtnClick() {
    if (!canClick) return;
    canClick = false;
    if (auto account = LogicMng::Live(&LogicMng::AccountLogic)) account->doSignIn(SocialType::Facebook);
    closeUI();
}

void SignInUI::onCloseBtnClick() {
    if (!canClick) return;
    canClick = false;
    closeUI();
}

void SignInUI::closeUI() {
    canClick = false;
    if (auto action = closeAction) action();
    Close().Forget();
}

void SignInUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::SignInUI), [] {
        ScreenTemplate t(UIName::SignInUI);
        auto* ui = t.root->AddComponent<SignInUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 760);
        ScreenTemplate::AddText(panel, "Title", "SIGN IN", {0, 300}, {700, 100});
        ui->appleBtn = ScreenTemplate::AddButton(panel, "AppleBtn", {0, 80}, {560, 130});
        ScreenTemplate::AddText(ui->appleBtn->gameObject(), "Text", "Sign in with Apple", {0, 0}, {540, 110});
        ui->facebookBtn = ScreenTemplate::AddButton(panel, "FacebookBtn", {0, -120}, {560, 130});
        ScreenTemplate::AddText(ui->facebookBtn->gameObject(), "Text", "Facebook", {0, 0}, {540, 110});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 340}, {90, 90});
        return t.root;
    });
}
