// RankGameUI and RankResultUI: their behaviour and their templates.
#include "league/RankScreens.h"

#include "core/event/YarvEventManager.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "home/MainUI.h"
#include "league/RankLogic.h"
#include "league/RankPage.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {
// False also when Live gives no logic, so the close button then stays available.
bool InResult() {
    auto logic = LogicMng::Live(&LogicMng::RankLogic);
    return logic && logic->CurrentStatus == RankActivityStatus::Result;
}
} // namespace

void RankGameUI::Awake() {
    // The click handler holds a Ref and tests it before use, so it does not rely on a raw this
    // pointer.
    BaseUI::Awake();
    Engine::Ref<RankGameUI> self(this);
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->onCloseBtnClick();
    });
}

void RankGameUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

// Can run again on an open screen: it sets the page's flags and callback anew each time before
// handing over to the page.
void RankGameUI::initView() {
    // During a finished season the screen is left only after the collect (or from the offline and error views).
    if (closeBtn) closeBtn->gameObject()->SetActive(!InResult());
    if (!rankPage) return;
    // The flags come before the page's own initView, which starts the load only for a focused
    // page.
    rankPage->isFocus = true;
    rankPage->canClick = true;
    rankPage->notUpdateScore = true;
    Engine::Ref<RankGameUI> self(this);
    // Brings the close button back even in the Result state; with no list there is nothing to
    // collect, and the player would have no way out. The page clears this callback after running
    // it, so it is set on each pass, and before initView, which may already need it.
    rankPage->showNoneAction = [self] {
        if (self && self->closeBtn) self->closeBtn->gameObject()->SetActive(true);
    };
    rankPage->initView();
}

void RankGameUI::onCloseBtnClick() {
    // Closing clears canClick, so a second tap during the close does nothing.
    if (canClick) closeUI();
}

void RankGameUI::closeUI() {
    canClick = false;
    // The action is moved out and the member nulled before the call, so a closeUI reached from
    // inside the action cannot run it twice. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
    Close().Forget();
}

void RankGameUI::RegisterEventMessage() {
    // Unregistering first leaves a single handler however often registration is repeated.
    UnRegisterEventMessage();
    YarvEventManager::Instance().RegisterEventMessage(YarvEventName::StatusChange,
                                                      YarvEventHandle(this, &RankGameUI::OnStatusChange));
}

void RankGameUI::UnRegisterEventMessage() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::StatusChange,
                                                        YarvEventHandle(this, &RankGameUI::OnStatusChange));
}

void RankGameUI::OnStatusChange(BaseEventParams*) {
    // The season can finish, or be collected, while the screen is open, so the button is decided
    // again on each status event.
    if (closeBtn) closeBtn->gameObject()->SetActive(!InResult());
}

void RankGameUI::RegisterTemplate() {
    // The name registered is "UI/" plus the UIName constant. The builder must fill rankPage and
    // closeBtn itself; the methods above skip whichever of them is null.
    Engine::Templates::Register("UI/" + std::string(UIName::RankGameUI), [] {
        ScreenTemplate t(UIName::RankGameUI);
        auto* ui = t.root->AddComponent<RankGameUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 1080, 1920);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ui->rankPage = RankPage::Build(panel);
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {450, 820}, {100, 100}, "ui/button_close");
        return t.root;
    });
}

void RankResultUI::Awake() {
    BaseUI::Awake();
    Engine::Ref<RankResultUI> self(this);
    UIHelp::SetOnClick(okBtn.get(), [self] {
        if (self) self->onOkBtnClick();
    });
}

void RankResultUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

void RankResultUI::onOkBtnClick() {
    // One tap is enough: canClick drops at once, so later taps neither turn the page nor close
    // again.
    if (!canClick) return;
    canClick = false;
    // The page is turned before this notice closes. Without a manager, an open home screen or its
    // pagesPanel the turn is skipped and the notice still closes. Index 2 is the third page,
    // counted from 0.
    if (auto* manager = Orvane::UI::UIManager::Instance.get())
        if (auto* home = dynamic_cast<MainUI*>(manager->GetUIByName(UIName::MainUI)); home && home->pagesPanel)
            home->pagesPanel->setPageByIndex(2);
    closeUI();
}

void RankResultUI::closeUI() { Close().Forget(); }

void RankResultUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RankResultUI), [] {
        ScreenTemplate t(UIName::RankResultUI);
        auto* ui = t.root->AddComponent<RankResultUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "Star League", {0, 340}, {760, 100});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(panel, "Cup", {0, 120}, {240, 240}), "ui/cup");
        ScreenTemplate::AddText(panel, "Notice", "The season has finished. See your final rank!", {0, -100}, {760, 160});
        // The only button in this template, so its handler is the one way out that the notice
        // itself offers.
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -300}, {400, 150}, "ui/button_green", "OK");
        return t.root;
    });
}
