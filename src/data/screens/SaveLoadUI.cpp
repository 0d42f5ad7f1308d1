// SaveLoadUI: each choice is covered by the waiting screen; the tap guard opens again whatever came of it.
#include "data/screens/SaveLoadUI.h"

#include "data/cloud/AccountLogic.h"
#include "data/cloud/CloudSaveLogic.h"
#include "engine/Prefab.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Offers saving, loading and signing out from one panel. Init shows the mark that fits the
// account, and Awake connects the buttons to handlers that share the canClick guard. Save and Load
// both go through openSelect, which gives the guard back when the comparison screen call has
// finished. Signing out and closing keep it cleared, because they end the screen.
void SaveLoadUI::Awake() {
    BaseUI::Awake();
    UIHelp::SetOnClick(saveBtn.get(), [this] { openSelect(true).Forget(); });
    UIHelp::SetOnClick(loadBtn.get(), [this] { openSelect(false).Forget(); });
    UIHelp::SetOnClick(signOutBtn.get(), [this] { onSignOutBtnClick(); });
    UIHelp::SetOnClick(closeBtn.get(), [this] {
        if (!canClick) return;
        canClick = false;
        closeUI();
    });
}

void SaveLoadUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto account = LogicMng::Live(&LogicMng::AccountLogic);
    // Without a live AccountLogic the type falls back to None, which hides both marks.
    SocialType type = account ? account->GetSocialType() : SocialType::None;
    if (appleNode) appleNode->SetActive(type == SocialType::Apple);
    if (facebookNode) facebookNode->SetActive(type == SocialType::Facebook);
}

// The flag is the only difference between the two buttons and is passed on unchanged. If no
// CloudSaveLogic is live, the waiting screen opens and closes again without an await.
Engine::Task<void> SaveLoadUI::openSelect(bool isSave) {
    if (!canClick) co_return;
    canClick = false;
    Engine::Ref<BaseUI> self(this);
    auto cloud = LogicMng::Live(&LogicMng::CloudSaveLogic);
    UIHelp::OpenWaiting();
    if (cloud) co_await cloud->openCloudDataSelectUI(isSave);
    UIHelp::CloseWaiting();
    // The screen may have been destroyed during the await, so the member is written only while the
    // reference still holds.
    if (self) canClick = true;
}

void SaveLoadUI::onSignOutBtnClick() {
    if (!canClick) return;
    canClick = false;
    if (auto account = LogicMng::Live(&LogicMng::AccountLogic)) account->signOut();
    // Runs after the signOut call, so the callback does not act ahead of it. The local copy
    // protects the function if the callback resets signOutAction.
    if (auto action = signOutAction) action();
    Close().Forget();
}

void SaveLoadUI::closeUI() {
    canClick = false;
    if (auto action = closeAction) action();
    Close().Forget();
}

void SaveLoadUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::SaveLoadUI), [] {
        ScreenTemplate t(UIName::SaveLoadUI);
        auto* ui = t.root->AddComponent<SaveLoadUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        ScreenTemplate::AddText(panel, "Title", "SAVE & LOAD", {0, 370}, {700, 100});
        ui->appleNode = ScreenTemplate::AddImage(panel, "AppleMark", {-300, 370}, {80, 80})->gameObject();
        // Same place as the Apple mark, because Init activates at most one of them.
        ui->facebookNode = ScreenTemplate::AddImage(panel, "FacebookMark", {-300, 370}, {80, 80})->gameObject();
        ui->saveBtn = ScreenTemplate::AddButton(panel, "SaveBtn", {0, 150}, {520, 130});
        ScreenTemplate::AddText(ui->saveBtn->gameObject(), "Text", "Save", {0, 0}, {500, 110});
        ui->loadBtn = ScreenTemplate::AddButton(panel, "LoadBtn", {0, -30}, {520, 130});
        ScreenTemplate::AddText(ui->loadBtn->gameObject(), "Text", "Load", {0, 0}, {500, 110});
        ui->signOutBtn = ScreenTemplate::AddButton(panel, "SignOutBtn", {0, -250}, {520, 130});
        ScreenTemplate::AddText(ui->signOutBtn->gameObject(), "Text", "Sign out", {0, 0}, {500, 110});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 410}, {90, 90});
        return t.root;
    });
}
