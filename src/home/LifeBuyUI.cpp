// The lives dialogs' refresh, refill, video life and close.
#include "home/LifeBuyUI.h"

#include <string>
#include <type_traits>

#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/TimerLogic.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Runs the lives dialogs: Init wires the buttons and draws the lives, and Update redraws them
// until isClosing is set. The close button, a refill, a watched video and a full stock of lives
// all leave through closeUI, which hands control back to the opener's action. The video variant
// only adds a button and its task, and one template function builds both dialogs.
void LifeBuyUI::addListeners() {
    Engine::Ref<LifeBuyUI> self(this);
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self && self->CanClick()) self->closeUI();
    });
    UIHelp::SetOnClick(okBtn.get(), [self] {
        if (self && self->CanClick()) self->onExchange();
    });
}

void LifeBuyUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // Wired here rather than at creation, as the template sets the buttons after the component.
    addListeners();
    refresh();
    isClosing = false;
}

void LifeBuyUI::Update() {
    if (!isClosing) refresh();
}

void LifeBuyUI::refresh() {
    PlayerData& player = *DataMng::Instance().PlayerData;
    int cap = player.getCurrentEnergyMax();
    int lives = player.getCurrentLife();
    bool none = lives < 1;
    if (noLifeNode) noLifeNode->SetActive(none);
    if (titleText) titleText->setText(none ? noLifeDesc : moreLifeDesc);
    if (none && exchangeLifeText) exchangeLifeText->setText("+" + std::to_string(cap));
    // The price covers the whole cap, not just the missing lives: at a cap of 5 and 20 coins per
    // life it shows 100, whether 0 or 4 lives are left.
    if (exchangePriceText) exchangePriceText->setText(std::to_string(GameConfig::ExchangePerLifeCash * cap));
    if (countText) countText->setText(std::to_string(lives));
    // Lives can fill up while the dialog is open, and then there is no recovery left to count
    // down, so this branch returns before the countdown text.
    if (player.isLifeFull()) {
        if (countDownText) countDownText->setText("FULL");
        if (!isClosing) closeUI();
        return;
    }
    if (countDownText) countDownText->setText(TimerLogic::formatCountdown(TimerLogic().getRecoverLifeTime()));
}

void LifeBuyUI::closeUI() {
    // The action is moved out and the field cleared before the call, so an action that leads back
    // into closeUI finds nothing to run a second time. An empty action is skipped.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
    Close().Forget();
    isClosing = true;
}

void LifeBuyUI::onExchange() {
    GameCtrl& ctrl = GameCtrl::Instance();
    if (ctrl.checkCanExchangeFullLife()) {
        ctrl.exchangeFullLife();
        closeUI();
        return;
    }
    // Too few coins: the dialog is not closed here and its close action stays pending, so the
    // player can still refill from it later.
    UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom::Energy, 0);
}

void LifeBuyWithRVUI::addListeners() {
    // Init calls addListeners virtually, so this override must run the base wiring itself, or the
    // close and refill buttons would stay dead in the video variant.
    LifeBuyUI::addListeners();
    Engine::Ref<LifeBuyWithRVUI> self(this);
    UIHelp::SetOnClick(rvBtn.get(), [self] {
        if (self && self->CanClick()) Engine::RunOwned(*self, [&] { return self->onWatchRV(); }).Forget();
    });
}

Engine::Task<void> LifeBuyWithRVUI::onWatchRV() {
    // Taps go off before the wait and come back only when no reward was earned. After a reward the
    // dialog closes, so they stay off.
    canClick = false;
    std::shared_ptr<ILevelFlow> flow = LevelFlow::Get();
    // Without the ads no video is ever ready.
    bool earned = flow ? co_await flow->WatchRV(RewardedAdFrom::Life) : false;
    if (earned) {
        GameCtrl::Instance().rvAddLife();
        closeUI();
    } else {
        canClick = true;
    }
}

namespace {

// The two parameters must agree: withVideo only shifts the refill button, while Dialog decides
// whether a video button is made. LifeBuyUI with true would leave the right half of the row empty.
template <class Dialog>
void RegisterDialog(std::string_view name, bool withVideo) {
    // The builder keeps the name as a string_view, so the characters behind it must live as long
    // as the registration.
    Engine::Templates::Register("UI/" + std::string(name), [name, withVideo] {
        ScreenTemplate t(name);
        auto* ui = t.root->AddComponent<Dialog>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        ui->titleText = ScreenTemplate::AddText(panel, "Title", "", {0, 360}, {760, 90});
        Engine::Image* heart = ScreenTemplate::AddImage(panel, "Heart", {0, 180}, {200, 200});
        ScreenTemplate::SetSprite(heart, "common3d/icon_life");
        ui->countText = ScreenTemplate::AddText(heart->gameObject(), "Count", "", {0, 0}, {160, 120});
        ui->countDownText = ScreenTemplate::AddText(panel, "CountDown", "", {0, 30}, {600, 80});
        Engine::GameObject* noLife = ScreenTemplate::AddObject(panel, "NoLife", {0, -60}, {600, 80});
        ui->noLifeNode = noLife;
        // A child of the NoLife node, so it is hidden with it; refresh therefore updates this text
        // only when no life is left.
        ui->exchangeLifeText = ScreenTemplate::AddText(noLife, "Lives", "", {0, 0}, {600, 80});
        // With the video button the two 340-wide buttons are centred at -190 and 190, covering
        // -360 to -20 and 20 to 360, a gap of 40. Alone, the button sits at 0.
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {withVideo ? -190.0f : 0.0f, -250}, {340, 150});
        // The type of ui depends on Dialog, so the compiler needs the template keyword to read
        // GetComponent as a member template.
        ScreenTemplate::SetSprite(ui->okBtn->gameObject()->template GetComponent<Engine::Image>(), "ui/button_green");
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->okBtn->gameObject(), "Coin", {-100, 0}, {70, 70}),
                                  "common3d/icon_coin320");
        ui->exchangePriceText = ScreenTemplate::AddText(ui->okBtn->gameObject(), "Price", "", {40, 0}, {200, 120});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 400}, {90, 90});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
        // rvBtn exists only in LifeBuyWithRVUI. The branch has to be dropped at compile time, as a
        // plain if would not compile for LifeBuyUI.
        if constexpr (std::is_same_v<Dialog, LifeBuyWithRVUI>) {
            ui->rvBtn = ScreenTemplate::AddButton(panel, "RvBtn", {190, -250}, {340, 150});
            ScreenTemplate::AddText(ui->rvBtn->gameObject(), "Label", "+1 Video", {0, 0}, {340, 150});
        }
        return t.root;
    });
}

} // namespace

void LifeBuyUI::RegisterTemplates() {
    RegisterDialog<LifeBuyUI>(UIName::LifeBuyUI, false);
    RegisterDialog<LifeBuyWithRVUI>(UIName::LifeBuyWithRVUI, true);
}
