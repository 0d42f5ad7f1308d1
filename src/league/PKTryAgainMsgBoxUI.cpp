// PKTryAgainMsgBoxUI: the keep-streak box's offers, its returns and its template.
#include "league/PKTryAgainMsgBoxUI.h"

#include <string>

#include "ads/AdLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/PKActivityData.h"
#include "data/records/PlayerData.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "league/PKActivityLogic.h"
#include "league/PKStreakLevBar.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Offers a player who lost a duel the chance to keep the win-streak level, and then returns to the
// league screens. Init copies the duel's outcome, asks the versus logic for a price and shows one
// of two button groups or neither. A cash or video keep goes through KeepStreakLevel, which sets
// newStreak back to oldStreak, while the close handler plays the drop. The handlers share canClick
// and rankUIOpenParams, and CloseUI passes the edited outcome to the leaderboard.
PKActivityLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().PKActivityLogic.get() : nullptr; }

// False when the manager or the versus logic is missing as well as when the event is not running,
// so callers need one test.
bool SeasonGo() {
    PKActivityLogic* logic = Logic();
    return logic && logic->isGo();
}

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

void PKTryAgainMsgBoxUI::OnEnable() {
    BaseUI::OnEnable();
    RegistListeners();
}

void PKTryAgainMsgBoxUI::OnDisable() {
    UnregistListeners();
    BaseUI::OnDisable();
}

void PKTryAgainMsgBoxUI::RegistListeners() {
    Engine::Ref<PKTryAgainMsgBoxUI> self(this);
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->OnCloseBtnClicked().Forget();
    });
    UIHelp::SetOnClick(retryRvBtn.get(), [self] {
        if (self) self->OnRetryRvBtnClicked().Forget();
    });
    // The two cash buttons sit in different groups, but both pay the same stored cost.
    for (auto* button : {retryCashBtn.get(), retryCashBtn2.get()})
        UIHelp::SetOnClick(button, [self] {
            if (self) self->OnRetryCashBtnClicked();
        });
}

void PKTryAgainMsgBoxUI::UnregistListeners() {
    for (auto* button : {closeBtn.get(), retryRvBtn.get(), retryCashBtn.get(), retryCashBtn2.get()})
        if (button) button->onClick.RemoveAllListeners();
}

void PKTryAgainMsgBoxUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto* params = dynamic_cast<PKTryAgainMsgBoxUIOpenEventParams*>(data);
    if (!params) {
        Engine::Debug::LogError("PKTryAgainMsgBoxUIOpenEventParams is null!");
        return;
    }
    rankUIOpenParams = params->rankUIOpenParams;
    // Without an outcome there is no streak to price, so the box returns at once and CloseUI
    // passes a null outcome on.
    if (!rankUIOpenParams) {
        CloseUI();
        return;
    }
    const int level = rankUIOpenParams->oldStreak;
    if (levBar) levBar->Init(level);
    PKActivityLogic* logic = Logic();
    // A missing logic gives the same pair as a missing price: no video and a cost of -1.
    std::tie(canUseRV, cost) = logic ? logic->GetStreakLevelKeepCost(level, -1) : std::pair{false, -1};
    // Without a price there is no keep to offer, least of all a free one: only giving up remains.
    const bool priced = cost >= 0;
    // With cost 150 and the video allowed, the double group shows; without the video, the single
    // one. With cost -1 both stay hidden and the close button is the way out.
    const bool video = priced && GameConfig::Ad::IsRVOpen::PKKeepStreakLevel() && canUseRV;
    Show(oneBtnGoup, priced && !video);
    Show(doubleBtnGoup, priced && video);
    for (auto* text : {retryCashText.get(), retryCashText2.get()})
        if (text) text->setText(std::to_string(cost));
}

void PKTryAgainMsgBoxUI::OnRetryCashBtnClicked() {
    if (!canClick) return;
    // If the season ended while the box was open, nothing is charged and the box closes with the
    // loss as it stands.
    if (SeasonGo() && cost >= 0) {
        // Being short of cash leaves the box open behind the shop, so the player can return and
        // press again. A balance equal to the cost is enough.
        if (DataMng::Instance().PlayerData->Cash < cost) {
            UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom::PKStreakReviveWithoutCash, 0);
            return;
        }
        KeepStreakLevel(cost);
    }
    CloseUI();
}

Engine::Task<void> PKTryAgainMsgBoxUI::OnRetryRvBtnClicked() {
    if (!canClick) co_return;
    // Cleared before the first wait, so that a second tap during the video starts nothing.
    canClick = false;
    Engine::Ref<PKTryAgainMsgBoxUI> self(this);
    if (SeasonGo() && cost >= 0) {
        auto ads = LogicMng::Instance().AdLogic;
        const bool earned = ads && co_await ads->WatchRV(RewardedAdFrom::PKStackRevive);
        // The box can be destroyed while the video plays; its members must not be touched after
        // that.
        if (!self) co_return;
        if (!earned) {
            // An unfinished video keeps nothing: the box stays open and its buttons work again.
            canClick = true;
            co_return;
        }
        // The video is the payment, so the charge is 0 whatever the cash price was.
        KeepStreakLevel(0);
    }
    CloseUI();
    canClick = true;
}

void PKTryAgainMsgBoxUI::KeepStreakLevel(int price) {
    if (!rankUIOpenParams) return;
    PKActivityLogic* logic = Logic();
    // Tested again because the season can end while a video plays; newStreak then keeps the loss.
    if (!logic || !logic->isGo()) return;
    // A refused charge keeps nothing, so the leaderboard still shows the loss.
    if (logic->KeepStreakLevel(rankUIOpenParams->oldStreak, price)) rankUIOpenParams->newStreak = rankUIOpenParams->oldStreak;
}

Engine::Task<void> PKTryAgainMsgBoxUI::OnCloseBtnClicked() {
    if (!canClick) co_return;
    canClick = false;
    Engine::Ref<PKTryAgainMsgBoxUI> self(this);
    if (rankUIOpenParams) {
        if (levBar) co_await levBar->DoAnim(rankUIOpenParams->oldStreak, rankUIOpenParams->newStreak);
        if (!self) co_return;
        // The bar has just played the drop, so the leaderboard receives equal values: 5 to 3
        // becomes 3 to 3.
        rankUIOpenParams->oldStreak = rankUIOpenParams->newStreak;
    }
    co_await AsyncHelp::Delay(GiveUpWait);
    if (!self) co_return;
    CloseUI();
    canClick = true;
}

void PKTryAgainMsgBoxUI::CloseUI() {
    // The closing task is not awaited, so the next screen opens without waiting for it to finish.
    Close().Forget();
    PKActivityLogic* logic = Logic();
    if (!logic) return;
    // The pointer leads into this box's own field and is valid only as long as the box holds that
    // outcome.
    if (DataMng::Instance().PKActivityData->HasJoinedRank)
        logic->ShowRankUI(rankUIOpenParams ? &*rankUIOpenParams : nullptr, nullptr);
    else
        logic->ShowActivityUI(nullptr);
}

// ---- template ----

namespace {

using Engine::GameObject;

/// A coin button: its label over the coin and the price.
Engine::Button* CashBtn(GameObject* parent, std::string_view name, Engine::Vector2 at, Engine::Ref<Engine::Text>& price) {
    // Returns the button and also fills the caller's price reference, so that Init can write the
    // cost into both groups.
    Engine::Button* b = ScreenTemplate::AddButton(parent, name, at, {380, 160}, "ui/button_green", "Keep", {0, 30},
                                                  {380, 80});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(b->gameObject(), "Coin", {-60, -35}, {60, 60}), "ui/coin");
    price = ScreenTemplate::AddText(b->gameObject(), "Price", "", {30, -35}, {140, 60});
    return b;
}

} // namespace

void PKTryAgainMsgBoxUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::PKTryAgainMsgBoxUI), [] {
        ScreenTemplate t(UIName::PKTryAgainMsgBoxUI);
        auto* ui = t.root->AddComponent<PKTryAgainMsgBoxUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        GameObject* panel = t.Panel("Panel", 900, 1000);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "Keep your streak?", {0, 400}, {800, 110});
        ScreenTemplate::AddText(panel, "Desc", "Keep your win streak bonus for the next duel!", {0, 280}, {800, 120});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {390, 430}, {90, 90}, "ui/button_close");
        GameObject* bar = ScreenTemplate::AddObject(panel, "LevBarRoot", {0, 80}, {800, 160});
        ui->levBar = PKStreakLevBar::Build(bar, "LevBar", 800, 160);

        // Both groups share one position and would overlap if shown together, which is why Init
        // never shows both.
        ui->oneBtnGoup = ScreenTemplate::AddObject(panel, "OneBtnGroup", {0, -300}, {800, 200});
        ui->retryCashBtn = CashBtn(ui->oneBtnGoup.get(), "RetryCashBtn", {0, 0}, ui->retryCashText);
        ui->doubleBtnGoup = ScreenTemplate::AddObject(panel, "DoubleBtnGroup", {0, -300}, {800, 200});
        // Centres 400 apart with buttons 380 wide leave a gap of 20 between the cash and the video
        // button.
        ui->retryCashBtn2 = CashBtn(ui->doubleBtnGoup.get(), "RetryCashBtn2", {-200, 0}, ui->retryCashText2);
        ui->retryRvBtn = ScreenTemplate::AddButton(ui->doubleBtnGoup.get(), "RetryRvBtn", {200, 0}, {380, 160},
                                                   "ui/button_yellow", "Keep", {0, 30}, {380, 80});
        ScreenTemplate::AddText(ui->retryRvBtn->gameObject(), "Free", "Free (video)", {0, -35}, {340, 60});
        ui->doubleBtnGoup->SetActive(false);
        return t.root;
    });
}
