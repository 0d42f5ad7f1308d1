// PiggyBankUI: the view from the bank, the bar's fill and the piggy's animation after a won level,
// the decision that follows it, buying the bank and closing.
#include "shop/PiggyBankUI.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/ShopTrackEvents.h"
#include "core/tween/UITweenShortcuts.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/PlayerData.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/ClickGuard.h"
#include "shop/IAPLogic.h"
#include "shop/ShopLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Shows how full the piggy bank is, animates a gain after a level and sells the contents. Init
// fills the view from PlayerData; OpenWith then sets the close action and calls updateViewIsGot,
// where a negative count means a plain opening and any other a gain. A gain hides the buttons,
// plays the piggy and leaves it to checkPiggyBankFull to keep the dialog open or close it.
// openCount ties a running animation to its opening, and canClick blocks taps during a purchase or
// the closing.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void SetActive(const Engine::Ref<Engine::GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

// For component references: switches the whole object that carries the component.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

// The descriptions hold a backslash and an n as two characters, and each pair becomes one real
// line break. A pair at index 5 shrinks to one character, so the search goes on at 6.
std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

} // namespace

void PiggyBankUI::Awake() {
    BaseUI::Awake();
    Engine::Ref<PiggyBankUI> self(this);
    UIHelp::SetOnClick(buyBtn.get(), [self] {
        if (self) Engine::RunOwned(*self, [&] { return self->onOkBtnClick(); }).Forget();
    });
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->onCloseBtnClick();
    });
}

void PiggyBankUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // Makes a PlayPiggyAnim still waiting from an earlier opening see that it is over.
    ++openCount;
    initView();
}

void PiggyBankUI::initView() {
    const PlayerData& player = *DataMng::Instance().PlayerData;
    const int b = player.BankCash;
    constexpr int M = GameConfig::piggyBankMax;
    constexpr int T = GameConfig::piggyBankBuyLimit;
    SetText(cashText, std::to_string(b));
    SetText(maxText, std::to_string(M));
    SetText(limitText, std::to_string(T));
    SetActive(cashNode, b < M);
    SetActive(cashFullNode, b >= M);
    // Picks the text by range: 0 below the buy limit, 1 from the limit up to just under the
    // maximum, 2 at the maximum or above.
    const size_t desc = b < T ? 0 : (b < M ? 1 : 2);
    // A list that is too short leaves the old text standing instead of reading past its end.
    if (desc < descList.size()) SetText(describeText, WithLineBreaks(descList[desc]));
    // This and the next line use opposite conditions, so exactly one of the two buttons shows; a
    // bank exactly at the limit can be bought.
    SetActive(noBuyBtn, b < T);
    SetActive(buyBtn, b >= T);
    if (priceText && effectColor.size() >= 2) {
        // Entry 0 is the shadow for a bank that can be bought, entry 1 for one that cannot yet.
        const Engine::Color shadow = b < T ? effectColor[1] : effectColor[0];
        for (auto* effect : priceText->gameObject()->GetComponents<Engine::Shadow>()) effect->effectColor = shadow;
    }
    const std::string productId(GameConfig::IAPPiggyBankName);
    const std::string local = IAPLogic::GetLocalPrice(productId);
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    auto row = catalogue ? catalogue->ShopElementByProductId(productId) : nullptr;
    // Falls back in steps: the store's localised price, the catalogue's ShowPrice, then an empty
    // text.
    SetText(priceText, !local.empty() ? local : (row ? row->ShowPrice : std::string()));
    // The cast matters: dividing two ints would give 0 for any bank below the maximum.
    if (progressBar) progressBar->setFillAmount(static_cast<float>(b) / M);
    if (limitNode) {
        auto* parent = dynamic_cast<Engine::RectTransform*>(limitNode->parent());
        const float height = parent ? parent->rect().height : 0;
        limitNode->setAnchoredPosition(
            {limitNode->anchoredPosition().x, height * (static_cast<float>(T) / M - 0.5f)});
    }
}

void PiggyBankUI::updateViewIsGot(int getCount) {
    // After a gain the buttons and the text stay hidden until checkPiggyBankFull decides to keep
    // the dialog open. A count of 0 still takes the gain path.
    SetActive(btnNode, getCount < 0);
    SetActive(describeText, getCount < 0);
    if (getCount < 0) {
        OpenPiggyBankUITrackEvent record;
        record.From = OpenPiggyBankUIFrom::MainButton;
        record.Trigger();
        return;
    }
    const PlayerData& player = *DataMng::Instance().PlayerData;
    // Read now, because the animation starts later and should match the bank as it was at this
    // opening.
    const bool isFull = player.IsBankCashFull;
    Engine::RunOwned(*this, [&] { return PlayPiggyAnim(isFull); }).Forget();
    if (!progressBar) return;
    constexpr float M = GameConfig::piggyBankMax;
    // Stops an earlier fill tween, which would otherwise keep writing the same fill amount.
    Tweening::DOKill(progressBar.get());
    // BankCash already includes the gain, so the bar starts at the amount before it: with 150 in
    // the bank and a gain of 30 it runs from 120 / M to 150 / M.
    progressBar->setFillAmount(static_cast<float>(player.BankCash - getCount) / M);
    Tweening::DOFillAmount(progressBar.get(), static_cast<float>(player.BankCash) / M, tweenTime);
}

Engine::Task<void> PiggyBankUI::PlayPiggyAnim(bool isFull) {
    Engine::Ref<PiggyBankUI> self(this);
    // Remembers which opening this run belongs to; a later Init raises openCount and so ends this
    // one.
    const int opening = openCount;
    // Ends too when this opening of the dialog is over, so no later step runs on a closed dialog.
    std::function<bool()> over = [self, opening] {
        return !self || self->openCount != opening || self->IsClosing() || !self->gameObject()->activeInHierarchy();
    };
    // Includes over, so the wait also ends if the dialog goes away before it ever accepts clicks.
    std::function<bool()> ready = [self, over] { return over() || self->CanClick(); };
    co_await AsyncHelp::WaitUntil(ready);
    if (over()) co_return;
    // Without an animator the run goes straight on to the decision.
    if (Engine::Animator* animator = GetAnimator())
        co_await AsyncHelp::PlayAnim(animator, isFull ? "full" : "collect", true);
    // Checked again because the dialog may have closed during the animation, and
    // checkPiggyBankFull would then act on the wrong opening.
    if (over()) co_return;
    checkPiggyBankFull();
}

void PiggyBankUI::checkPiggyBankFull() {
    PlayerData& player = *DataMng::Instance().PlayerData;
    const int b = player.BankCash;
    // Only a bank exactly at the buy limit or at the maximum keeps the dialog open for an offer.
    // Other amounts close it, which also runs closeAction so that the caller can go on.
    if (b != GameConfig::piggyBankBuyLimit && b < GameConfig::piggyBankMax) {
        closeUI();
        return;
    }
    OpenPiggyBankUITrackEvent record;
    record.From = OpenPiggyBankUIFrom::NextButton;
    record.Trigger();
    SetActive(btnNode, true);
    SetActive(describeText, true);
    if (b >= GameConfig::piggyBankMax) {
        // Stored for a full bank only; stopping at the buy limit leaves the saved time unchanged.
        player.ShowBankBtnTime = DateTimeUtil::Now();
        player.Save();
    }
}

Engine::Task<void> PiggyBankUI::onOkBtnClick() {
    if (!canClick) co_return;
    ClickPiggyBankItemTrackEvent record;
    record.Name = std::string(GameConfig::IAPPiggyBankName);
    record.Trigger();
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    // Leaves before canClick is cleared, so the dialog stays usable when there is no shop logic.
    if (!shop) co_return;
    canClick = false;
    ClickGuard clicks(*this);
    Engine::Ref<PiggyBankUI> self(this);
    PlayerData& player = *DataMng::Instance().PlayerData;
    // Taken before the purchase so that the granted amount can be measured afterwards.
    const int cashBefore = player.Cash;
    bool bought = false;
    try {
        bought = co_await shop->buyPiggy();
    } catch (const Engine::TaskCanceled&) {
        // Rethrown so that a cancelled task ends as cancelled; other exceptions are logged and
        // count as not bought.
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("PiggyBankUI: the purchase failed: ") + e.what());
    }
    // After a failed purchase the guard gives the clicks back on the way out.
    if (!self || !bought) co_return;
    // The purchase went through, so clicks stay off until the dialog has closed.
    clicks.Release();
    // The coins the grant moved, which is the bank as the grant found it.
    const int granted = player.Cash - cashBefore;
    // Going from 500 to 900 coins flies 400. With no increase the flight is skipped and the dialog
    // still closes.
    if (granted > 0)
        co_await UIHelp::FlyCash(granted, true, CashBarType::NoPlusButton, cashIcon ? cashIcon->transform() : nullptr,
                                 8);
    if (!self) co_return;
    closeUI();
}

void PiggyBankUI::onCloseBtnClick() {
    if (!canClick) return;
    // A second tap finds canClick false and cannot start another close.
    canClick = false;
    closeUI();
}

void PiggyBankUI::closeUI() {
    canClick = false;
    // Taken out and cleared before the call, so it runs once even if the action leads back into
    // closeUI. Unlike in OfferUI, it runs before the closing starts and does not wait for it.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
    Close().Forget();
}

PiggyBankUI* PiggyBankUI::OpenWith(int getCount, std::function<void()> onClose) {
    auto* ui = dynamic_cast<PiggyBankUI*>(UIHelp::Open(UIName::PiggyBankUI));
    // On failure onClose is dropped without being run, so the caller has to go on by itself when
    // it gets null.
    if (!ui) return nullptr;
    // Set before updateViewIsGot, because the animation started there can end in closeUI, which
    // uses it.
    ui->closeAction = std::move(onClose);
    ui->updateViewIsGot(getCount);
    return ui;
}

void PiggyBankUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::PiggyBankUI), [] {
        ScreenTemplate t(UIName::PiggyBankUI);
        auto* ui = t.root->AddComponent<PiggyBankUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::Animator* animator = t.AddAnimator(0.3f, 0.2f);
        // The state names must match those that PlayPiggyAnim asks for.
        animator->AddState("full", 1.0f);
        animator->AddState("collect", 1.0f);
        // The order follows the index in initView: below the limit, ready to buy, full.
        ui->descList = {
            "Win levels to fill the piggy bank!\\nBreak it open from 200 coins.",
            "The piggy bank can be broken now!\\nFill it up to get more coins.",
            "The piggy bank is full!\\nBreak it now to get all the coins.",
        };
        ui->effectColor = {{0.0f, 0.45f, 0.1f, 1.0f}, {0.35f, 0.35f, 0.35f, 1.0f}};
        Engine::GameObject* panel = t.Panel("Panel", 900, 1200);
        // White labels: the dark panel keeps them readable.
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "PIGGY BANK", {0, 520}, {800, 100});
        Engine::Image* piggy = ScreenTemplate::AddImage(panel, "Piggy", {0, 250}, {360, 300});
        ScreenTemplate::SetSprite(piggy, "shopui/piggy");
        ui->cashIcon = ScreenTemplate::AddImage(panel, "CashIcon", {-120, 40}, {80, 80});
        ScreenTemplate::SetSprite(ui->cashIcon.get(), "ui/coin");
        ui->cashNode = ScreenTemplate::AddObject(panel, "CashNode", {40, 40}, {300, 80});
        ui->cashText = ScreenTemplate::AddText(ui->cashNode.get(), "CashText", "", {0, 0}, {300, 80});
        ui->cashFullNode = ScreenTemplate::AddObject(panel, "CashFullNode", {40, 40}, {300, 80});
        ScreenTemplate::AddText(ui->cashFullNode.get(), "FullText", "FULL", {0, 0}, {300, 80});
        Engine::Image* bar = ScreenTemplate::AddImage(panel, "Bar", {0, -80}, {700, 60});
        ScreenTemplate::SetSprite(bar, "ui/bar_bg");
        ui->progressBar = ScreenTemplate::AddImage(bar->gameObject(), "ProgressBar", {0, 0}, {700, 60});
        ScreenTemplate::SetSprite(ui->progressBar.get(), "ui/bar_fill");
        // initView and updateViewIsGot move the bar through its fill amount, so it is set up as a
        // horizontally filled image.
        ui->progressBar->setType(Engine::Image::Type::Filled);
        ui->progressBar->setFillMethod(Engine::Image::FillMethod::Horizontal);
        Engine::GameObject* limit = ScreenTemplate::AddObject(bar->gameObject(), "LimitNode", {0, 0}, {80, 60});
        ui->limitNode = static_cast<Engine::RectTransform*>(limit->transform());
        ui->limitText = ScreenTemplate::AddText(limit, "LimitText", "", {0, -60}, {120, 50});
        ui->maxText = ScreenTemplate::AddText(bar->gameObject(), "MaxText", "", {380, -60}, {120, 50});
        ui->describeText = ScreenTemplate::AddText(panel, "DescribeText", "", {0, -230}, {800, 140});
        // Parent of both buy buttons, so updateViewIsGot can hide them with one switch while
        // initView chooses between them.
        ui->btnNode = ScreenTemplate::AddObject(panel, "BtnNode", {0, -430}, {460, 140});
        ui->buyBtn = ScreenTemplate::AddButton(ui->btnNode.get(), "BuyBtn", {0, 0}, {440, 130});
        ScreenTemplate::SetSprite(ui->buyBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
        ui->priceText = ScreenTemplate::AddText(ui->buyBtn->gameObject(), "PriceText", "", {0, 0}, {440, 130});
        // initView looks for Shadow components on this text to recolour; without one the colour
        // choice has no effect.
        ui->priceText->gameObject()->AddComponent<Engine::Shadow>();
        // Takes the same place as buyBtn. Awake binds no handler to it, so a tap here starts no
        // purchase.
        ui->noBuyBtn = ScreenTemplate::AddButton(ui->btnNode.get(), "NoBuyBtn", {0, 0}, {440, 130}, "ui/button_grey",
                                                 "Not yet");
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 550}, {100, 100});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {100, 100});
        return t.root;
    });
}
