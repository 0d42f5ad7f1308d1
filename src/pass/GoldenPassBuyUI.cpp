// GoldenPassBuyUI, GoldenPassBuyCompletedUI.
#include "pass/GoldenPassBuyUI.h"

#include <utility>

#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/PlayerData.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "pass/GoldenPassLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/IAPLogic.h"
#include "shop/ShopLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

namespace {

// Sells the ticket in one dialog and confirms it in a second one. OpenFrom opens the first and
// attaches the caller's actions; a successful purchase passes okAction on to the completed dialog,
// which runs it when dismissed, while closing without buying runs closeAction. In both dialogs
// canClick lets one click through at a time. The countdown is a task that ends once timerRun_ has
// moved on from the number it was started with.
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

/// "{0}" and "{1}" replaced by the two values; other text stays.
std::string FormatTwo(const std::string& format, int first, int second) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // Needs two more characters after the brace, so an unfinished "{0" at the end stays as
        // text. "{0}/{1}" with 8 and 5 gives "8/5".
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += std::to_string(format[i + 1] == '0' ? first : second);
            // Together with the loop's own step this skips the whole three-character placeholder.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace

void GoldenPassBuyUI::Awake() {
    BaseUI::Awake();
    // The click handlers hold this Ref and test it, so a click that arrives after the dialog is
    // destroyed does nothing.
    Engine::Ref<GoldenPassBuyUI> self(this);
    UIHelp::SetOnClick(buyBtn.get(), [self] {
        if (self) self->onBtnClick().Forget();
    });
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->onCloseBtnClick().Forget();
    });
}

void GoldenPassBuyUI::OnDisable() {
    // Outdates the running countdown, which ends at its next wake-up instead of writing to a
    // disabled dialog.
    ++timerRun_;
    BaseUI::OnDisable();
}

// Opened by name alone there are no parameters: both reason nodes stay hidden and `from` is left
// for OpenFrom to set.
void GoldenPassBuyUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    if (auto* open = dynamic_cast<GoldenPassBuyUIOpenEventParams*>(data)) {
        if (spaceNode) spaceNode->SetActive(open->from == BattlePassBuyUIFrom::OutOfSpace);
        if (addTimeNode) addTimeNode->SetActive(open->from == BattlePassBuyUIFrom::OutOfTime);
        from = open->from;
    } else {
        if (spaceNode) spaceNode->SetActive(false);
        if (addTimeNode) addTimeNode->SetActive(false);
    }
    initView();
}

void GoldenPassBuyUI::initView() {
    // A new number ends the countdown of an earlier initView, so repeated calls do not leave
    // several running.
    ++timerRun_;
    if (lifeText) {
        const int cap = DataMng::Instance().PlayerData ? DataMng::Instance().PlayerData->getCurrentEnergyMax() : 0;
        lifeText->setText(FormatTwo(lifeStr, GameConfig::GoldenPass::LifeMax(), cap));
    }
    // Sets the time at once, since the task started below waits a second before its first update.
    setCountdownText();
    initPriceText();
    tick(timerRun_).Forget();
}

// Loops until the dialog is destroyed or the run number changes; both are checked after each wait,
// before the dialog is touched.
Engine::Task<void> GoldenPassBuyUI::tick(int run) {
    Engine::Ref<GoldenPassBuyUI> self(this);
    for (;;) {
        co_await Engine::WaitForSeconds(1);
        if (!self || self->timerRun_ != run) co_return;
        self->setCountdownText();
    }
}

void GoldenPassBuyUI::setCountdownText() {
    GoldenPassLogic* logic = Logic();
    if (!logic || !logic->activity) return;
    const GActivityStatus status = logic->activity->status;
    // With status None the node is hidden. Only Result and Go write the text; other states keep
    // what it showed.
    if (timeNode) timeNode->SetActive(status != GActivityStatus::None);
    if (!timeText) return;
    if (status == GActivityStatus::Result)
        timeText->setText("Finished");
    else if (status == GActivityStatus::Go)
        timeText->setText(DisplayUtil::GetSecondsToSting(logic->getActivityLeftTime()));
}

void GoldenPassBuyUI::initPriceText() {
    GoldenPassLogic* logic = Logic();
    auto* catalogue = ShopCatalogue::Get();
    if (!priceText || !logic || !catalogue) return;
    // The row is looked up by product id, but the local price is asked for by the row's Name, so
    // the two keys must not be swapped.
    const std::string product = logic->getGroupIAPName();
    auto row = catalogue->ShopElementByProductId(product);
    if (!row) {
        Engine::Debug::LogError("GoldenPassBuyUI: no catalogue row for " + product);
        return;
    }
    const std::string local = IAPLogic::GetLocalPrice(row->Name);
    // The store's local price wins; when it is empty the catalogue's own ShowPrice is shown.
    priceText->setText(local.empty() ? row->ShowPrice : local);
}

namespace {

/// Gives the dialog its clicks back on every way out that is not a purchase, a fault included.
struct ClickGate {
    Engine::Ref<GoldenPassBuyUI> ui;
    // Set after a purchase, so that the dialog cannot be clicked again while it closes.
    bool keepClosed = false;
    ~ClickGate() {
        if (!keepClosed && ui) ui->SetCanClick();
    }
};

} // namespace

Engine::Task<void> GoldenPassBuyUI::onBtnClick() {
    // The close button tests the same flag, so the dialog cannot be closed by its button while a
    // purchase is under way.
    if (!canClick) co_return;
    canClick = false;
    Engine::Ref<GoldenPassBuyUI> self(this);
    // From here on, a missing shop, a failed purchase or an exception gives the clicks back
    // through the destructor.
    ClickGate gate{self};
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    if (!shop) {
        Engine::Debug::LogError("GoldenPassBuyUI: no shop to buy the pass");
        co_return;
    }
    const bool bought = co_await shop->buyGoldenPass();
    // The dialog may have been destroyed during the purchase, so self is tested before its members
    // are used.
    if (!bought || !self) co_return;
    gate.keepClosed = true;
    auto* done = dynamic_cast<GoldenPassBuyCompletedUI*>(UIHelp::Open(UIName::GoldenPassBuyCompletedUI));
    // The caller's action does not run at the purchase itself; it waits until the player dismisses
    // the completed dialog.
    if (done) done->okAction = self->okAction;
    if (GoldenPassLogic* logic = Logic()) logic->trackPassBuy(self->from);
    self->Close().Forget();
}

Engine::Task<void> GoldenPassBuyUI::onCloseBtnClick() {
    if (!canClick) co_return;
    canClick = false;
    // Moved to a local first, so the action runs at most once and stays alive even if it destroys
    // this dialog. That is also why self is tested again before closing.
    std::function<void()> close = std::move(closeAction);
    closeAction = nullptr;
    okAction = nullptr;
    Engine::Ref<GoldenPassBuyUI> self(this);
    if (close) close();
    if (self) self->Close().Forget();
}

// Returns null when the pass screen asks although the ticket is held, or when no dialog opened.
// The ticket test applies to that one origin only; the others open regardless.
GoldenPassBuyUI* GoldenPassBuyUI::OpenFrom(BattlePassBuyUIFrom from, std::function<void()> okAction,
                                           std::function<void()> closeAction, bool withParams) {
    GoldenPassLogic* logic = Logic();
    if (from == BattlePassBuyUIFrom::BattlePassUI && logic && logic->hasPass()) return nullptr;
    Orvane::UI::BaseUI* opened = nullptr;
    if (withParams) {
        GoldenPassBuyUIOpenEventParams open(from);
        opened = UIHelp::Open(open);
    } else {
        opened = UIHelp::Open(UIName::GoldenPassBuyUI);
    }
    auto* ui = dynamic_cast<GoldenPassBuyUI*>(opened);
    if (ui) {
        ui->okAction = std::move(okAction);
        ui->closeAction = std::move(closeAction);
        // Needed for the opening without parameters, where Init has no origin to read.
        ui->from = from;
    }
    // Recorded even when the dialog failed to open, but not after the early return for a ticket
    // already held.
    BattlePassOpenTrackEvent record;
    record.From = from;
    record.Trigger();
    return ui;
}

void GoldenPassBuyUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassBuyUI), [] {
        ScreenTemplate t(UIName::GoldenPassBuyUI);
        auto* ui = t.root->AddComponent<GoldenPassBuyUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 1100);
        ScreenTemplate::AddText(panel, "Title", "Golden Pass", {0, 460}, {760, 100});
        // Shares its position with AddTimeNode below; Init shows at most one of the two.
        ui->spaceNode = ScreenTemplate::AddObject(panel, "SpaceNode", {0, 340}, {760, 80});
        ScreenTemplate::AddText(ui->spaceNode.get(), "Text", "Out of space? The pass keeps you playing!", {0, 0},
                                {760, 80});
        ui->addTimeNode = ScreenTemplate::AddObject(panel, "AddTimeNode", {0, 340}, {760, 80});
        ScreenTemplate::AddText(ui->addTimeNode.get(), "Text", "Out of time? The pass keeps you playing!", {0, 0},
                                {760, 80});
        ScreenTemplate::AddText(panel, "Desc", "Unlock the golden track: more rewards at every step.", {0, 200},
                                {760, 160});
        ui->lifeText = ScreenTemplate::AddText(panel, "LifeText", "", {0, 40}, {760, 80});
        ui->timeNode = ScreenTemplate::AddObject(panel, "TimeNode", {0, -80}, {400, 60});
        ui->timeText = ScreenTemplate::AddText(ui->timeNode.get(), "TimeText", "", {0, 0}, {400, 60});
        ui->buyBtn = ScreenTemplate::AddButton(panel, "BuyBtn", {0, -360}, {400, 140});
        ui->priceText = ScreenTemplate::AddText(ui->buyBtn->gameObject(), "PriceText", "", {0, 0}, {400, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 500}, {90, 90});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
        return t.root;
    });
}

void GoldenPassBuyCompletedUI::Awake() {
    BaseUI::Awake();
    Engine::Ref<GoldenPassBuyCompletedUI> self(this);
    // Both buttons share this handler, so leaving through the X also runs okAction.
    auto click = [self] {
        if (self) self->onBtnClick().Forget();
    };
    UIHelp::SetOnClick(okBtn.get(), click);
    UIHelp::SetOnClick(closeBtn.get(), click);
}

void GoldenPassBuyCompletedUI::Init(BaseEventParams* data) { BaseUI::Init(data); }

Engine::Task<void> GoldenPassBuyCompletedUI::onBtnClick() {
    if (!canClick) co_return;
    // Not set back here, so a second tap during closing cannot run the action again.
    canClick = false;
    Engine::Ref<GoldenPassBuyCompletedUI> self(this);
    // Taking the action out before calling it keeps it alive if it destroys this dialog, and self
    // is tested again afterwards for the same reason.
    std::function<void()> ok = std::move(okAction);
    okAction = nullptr;
    if (ok) ok();
    if (self) self->Close().Forget();
}

void GoldenPassBuyCompletedUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassBuyCompletedUI), [] {
        ScreenTemplate t(UIName::GoldenPassBuyCompletedUI);
        auto* ui = t.root->AddComponent<GoldenPassBuyCompletedUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 800);
        ScreenTemplate::AddText(panel, "Title", "Golden Pass unlocked!", {0, 300}, {760, 100});
        ScreenTemplate::AddText(panel, "Desc", "The golden track is yours for this season.", {0, 80}, {760, 200});
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -250}, {360, 140});
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Label", "OK", {0, 0}, {360, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 350}, {90, 90});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
        return t.root;
    });
}
