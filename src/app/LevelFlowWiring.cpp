// LevelFlowWiring: the level-flow dialogs' provider, answered by the coin display, league and ad logic.
#include "app/LevelFlowWiring.h"

#include "ads/AdLogic.h"
#include "data/records/DataMng.h"
#include "engine/ui/Text.h"
#include "home/FlyCashUI.h"
#include "home/LifeWidget.h"
#include "league/RankIconWidget.h"
#include "league/RankLogic.h"
#include "league/RankScreens.h"
#include "pass/GoldenPassBottomWidget.h"
#include "pass/GoldenPassLogic.h"
#include "shell/LogicMng.h"
#include "shop/OfferWidget.h"
#include "shop/ShopUI.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace App {

namespace {
// Owns the one provider for the whole process. It is empty until Install and again after Remove;
// handing out a reference lets both replace the pointer in place.
std::shared_ptr<LevelFlowProvider>& Provider() {
    static std::shared_ptr<LevelFlowProvider> provider;
    return provider;
}
} // namespace

// Each pass query fetches the logic anew instead of keeping a pointer, since the logic owner can
// be rebuilt. With no pass logic the answer is false, or an empty id from PassItemId.
bool LevelFlowProvider::PassIsUnlock() {
    auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
    return pass && pass->isUnlock();
}

bool LevelFlowProvider::PassHasPass() {
    auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
    return pass && pass->hasPass();
}

std::string LevelFlowProvider::PassItemId() {
    auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
    return pass ? pass->GetAcitvityItemID() : std::string{};
}

// The kind and the action go in before initView, so the view is built with both already set.
// Without a widget, ok is dropped and not run.
void LevelFlowProvider::SetUpPassStrip(Engine::GameObject* strip, OutType type, std::function<void()> ok) {
    GoldenPassBottomWidget* widget = GoldenPassBottomWidget::On(strip);
    if (!widget) return;
    widget->SetOutType(type);
    widget->okAction = std::move(ok);
    // The strip's own rule also looks at the season's status.
    widget->initView();
}

// Only looks the component up, so a strip that was never set up is left as it is.
void LevelFlowProvider::SetPassStripInteractable(Engine::GameObject* strip, bool interactable) {
    if (!strip) return;
    if (auto* widget = strip->GetComponent<GoldenPassBottomWidget>()) widget->SetInteractable(interactable);
}

Engine::Task<void> LevelFlowProvider::ShowInterstitial(InterstitialAdFrom from) {
    auto ad = LogicMng::Live(&LogicMng::AdLogic);
    if (!ad) co_return;
    co_await ad->ShowInterstitial(from);
}

// Without ad logic the task finishes at once with false, so the awaiting dialog goes on as for a
// video that earned nothing.
Engine::Task<bool> LevelFlowProvider::WatchRV(RewardedAdFrom from) {
    auto ad = LogicMng::Live(&LogicMng::AdLogic);
    if (!ad) co_return false;
    co_return co_await ad->WatchRV(from);
}

int LevelFlowProvider::DisplayCash() { return FlyCashUI::CurDisplayCash; }

void LevelFlowProvider::SetDisplayCash(int cash) { FlyCashUI::CurDisplayCash = cash; }

bool LevelFlowProvider::BuyLife(std::function<void()> onClose) { return LifeWidget::BuyLife(std::move(onClose)); }

// The cast gives null both for a null shop and for a screen of another type. The result is then
// false and onClose is not stored, so the caller must not wait for it.
bool LevelFlowProvider::SetShopCloseAction(Orvane::UI::BaseUI* shop, std::function<void()> onClose) {
    auto* screen = dynamic_cast<ShopUI*>(shop);
    if (!screen) return false;
    screen->closeAction = std::move(onClose);
    return true;
}

bool LevelFlowProvider::RankIsGo() {
    auto rank = LogicMng::Live(&LogicMng::RankLogic);
    return rank && rank->CurrentStatus == RankActivityStatus::Go;
}

void LevelFlowProvider::UpdateRankText(Engine::GameObject* rankWidget) {
    if (RankIconWidget* badge = RankIconWidget::On(rankWidget)) badge->updateRankText();
}

// The action is set once Open has returned, so it is not yet in place while the screen opens.
void LevelFlowProvider::OpenRankGameUI(std::function<void()> onClose) {
    auto* screen = dynamic_cast<RankGameUI*>(UIHelp::Open(UIName::RankGameUI));
    if (screen) screen->closeAction = std::move(onClose);
}

bool LevelFlowProvider::BuildOfferWidget(Engine::GameObject* slot) {
    return OfferWidget::AddTo(slot, true) != nullptr;
}

void LevelFlowWiring::Install() {
    Provider() = std::make_shared<LevelFlowProvider>();
    LevelFlow::Attach(Provider());
}

// Detach needs the provider's address, so it comes before the reset; afterwards get() would give
// null.
void LevelFlowWiring::Remove() {
    LevelFlow::Detach(Provider().get());
    Provider().reset();
}

} // namespace App
