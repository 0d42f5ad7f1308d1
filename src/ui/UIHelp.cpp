// The screen facade's operations over the screen manager.
#include "ui/UIHelp.h"

#include "ui/IShopListChoice.h"

#include "core/event/YarvEventManager.h"
#include "engine/Debug.h"
#include "engine/ui/Selectable.h"
#include "shell/YarvEventName.h"
#include "ui/ICashDisplay.h"
#include "ui/ICashFlight.h"
#include "ui/IRewardInfo.h"
#include "ui/NoticeUI.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using Orvane::UI::UIManager;

namespace {

// Offers static calls that open, close and query screens, so that callers need not hold the
// manager. Opening calls build a request and pass it to UIManager::OpenUI, while closing looks the
// stacked screen up by name. Screens with more to do are reached through accessors such as
// CashFlight and RewardInfo once they are open. Opening without a manager logs an error and gives
// null, whereas IsTop and Close stay silent.
UIManager* Manager() {
    UIManager* m = UIManager::Instance.get();
    if (!m) Engine::Debug::LogError("UIHelp: there is no screen manager");
    return m;
}

} // namespace

UIHelp::BaseUI* UIHelp::Open(std::string_view uiName) {
    // The request is a local that ends with this call, so a screen must copy what it needs before
    // OpenUI returns.
    UIOpenEventParams request(uiName);
    return Open(request);
}

UIHelp::BaseUI* UIHelp::Open(UIOpenEventParams& openParam) {
    UIManager* m = Manager();
    return m ? m->OpenUI(&openParam) : nullptr;
}

bool UIHelp::IsTop(std::string_view uiName) {
    UIManager* m = UIManager::Instance.get();
    return m && m->GetTopUIName() == uiName;
}

void UIHelp::Close(std::string_view uiName) {
    UIManager* m = UIManager::Instance.get();
    if (!m) return;
    // The close flow runs on unattended, so the screen can still be stacked when this returns.
    if (BaseUI* ui = m->GetUIByName(uiName)) ui->Close().Forget();
}

void UIHelp::ShowTip(std::string msg) {
    UIOpenEventParams request(UIName::TipUI, 0, std::move(msg), "");
    Open(request);
}

void UIHelp::Prompt(std::string content, std::string title, std::function<void()> onOK, std::string okBtnText) {
    NoticeUIOpenEventParams request;
    request.uiName = UIName::NoticeUI;
    request.Title = std::move(title);
    request.Content = std::move(content);
    request.OnOK = std::move(onOK);
    request.OKText = std::move(okBtnText);
    Open(request);
}

Engine::Task<void> UIHelp::FlyCash(int cashNum, bool isForceUpdate, CashBarType type, Engine::Transform* startPoint,
                                   int flyCount) {
    // As a local of the coroutine the request lives until the awaited flight ends, so the flight
    // can go on reading it.
    FlyCashOpenEventParams request;
    request.uiName = UIName::FlyCashUI;
    request.CashNum = cashNum;
    request.IsForceUpdate = isForceUpdate;
    request.Type = type;
    request.StartPoint = startPoint;
    request.FlyCount = flyCount;
    UIManager* m = Manager();
    if (!m) co_return;
    BaseUI* ui = m->GetUIByName(UIName::FlyCashUI);
    // Opening a stacked screen again would restack it and rerun its Init; the new request reaches
    // it through StartFlight instead.
    if (!ui) ui = m->OpenUI(&request);
    ICashFlight* screen = ui ? CashFlight::Get() : nullptr;
    if (!screen) co_return;
    Engine::Task<void> flight = screen->StartFlight(request);
    // StartFlight may give back an empty task, and only a valid one is awaited.
    if (flight.valid()) co_await flight;
}

void UIHelp::OpenWaiting() { Open(UIName::WaitingUI); }

void UIHelp::CloseWaiting() { Close(UIName::WaitingUI); }

void UIHelp::UpdateLogicCashToDisplay() {
    if (ICashDisplay* display = CashDisplay::Get()) display->ShowPlayerCash();
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::UpdateCashBar);
}

// The product is held by reference across the await, so the caller must keep it alive until the
// task completes.
Engine::Task<void> UIHelp::DisplayRewardInfo(const IapShopElement& data, bool isShowRemoveAd) {
    BaseUI* ui = Open(UIName::RewardInfoUI);
    IRewardInfo* dialog = ui ? RewardInfo::Get() : nullptr;
    if (!dialog) co_return;
    Engine::Task<void> shown = dialog->Present(data, isShowRemoveAd);
    if (shown.valid()) co_await shown;
}

int UIHelp::GetShopListType() {
    auto* shop = ShopListChoice::Get();
    return shop ? shop->GetShopListType() : shopListType_;
}

void UIHelp::SetShopListType(int type) {
    // The shop logic's choice and the one kept here are separate, and neither is copied to the
    // other.
    if (auto* shop = ShopListChoice::Get()) shop->SetShopListType(type);
    else shopListType_ = type;
}

UIHelp::BaseUI* UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom from, int type) {
    if (type >= 0) {
        SetShopListType(type);
    }
    // Read back rather than taken from type: with 2 kept here, type -1 records
    // OpenShopUITrackEvent, while type 0 stores 0 and records OpenSimpleShopUITrackEvent. The
    // record is made before the shop opens, whether or not opening succeeds.
    int choice = GetShopListType();
    if (choice != 0) {
        OpenShopUITrackEvent record;
        record.From = from;
        record.Trigger();
    } else {
        OpenSimpleShopUITrackEvent record;
        record.From = from;
        record.Trigger();
    }
    return Open(UIName::ShopUI);
}

void UIHelp::SetOnClick(Engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
