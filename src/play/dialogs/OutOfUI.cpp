// OutOfUI: the continue offer of a full row or a time-out; every outcome is one of the opener's
// callbacks, the dialog only checks the coins and sequences close, shop and callback.
#include "play/dialogs/OutOfUI.h"

#include <algorithm>

#include "core/flow/AsyncHelp.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/UITweenShortcuts.h"
#include "data/records/DataMng.h"
#include "engine/Prefab.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LastChanceItemWidget.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/OutOfItemWidget.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "core/util/QuietRestrict.h"

using namespace Engine;

namespace {

// The controller's figures of this offer: it has counted the offer before the dialog opens.
int Price(OutType type) {
    const GameCtrl& c = GameCtrl::Instance();
    return type == OutType::Space ? c.GetSpaceOutCash() : c.GetTimeOutCash();
}

int Lightnings(OutType type) {
    const GameCtrl& c = GameCtrl::Instance();
    return type == OutType::Space ? c.GetSpaceOutLightningCount() : c.GetTimeOutLightningCount();
}

bool Affordable(OutType type) {
    const GameCtrl& c = GameCtrl::Instance();
    return type == OutType::Space ? c.checkLastChanceClearSlot() : c.checkLastChanceAddTime();
}

void SetTexts(const std::vector<Text*>& texts, const std::string& value) {
    for (Text* t : texts)
        if (t) t->setText(value);
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void PlaceX(Component* c, float x, float y) {
    if (!c) return;
    Transform* t = c->gameObject()->transform();
    t->setLocalPosition({x, y, 0});
}

} // namespace

void OutOfUI::Call(std::function<void()>& action) {
    // A copy: the callback may clear or replace the member while it runs.
    if (auto run = action) run();
}

void OutOfUI::Init(BaseEventParams* data) {
    DifficultDynamicUI::Init(data);
    UpdateDifficultElements(GameCtrl::Instance().PlayingLevel);
    Ref<OutOfUI> self(this);
    for (Button* b : {sureBtnLong, sureBtnShort}) {
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnSure(); });
    }
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { OnClose(); });
    }
    if (rvBtn) {
        rvBtn->onClick.RemoveAllListeners();
        rvBtn->onClick.AddListener([self] {
            if (self) RunOwned(*self, [&] { self->onRvBtnClick().Forget(); });
        });
    }
}

void OutOfUI::OfferContinue(OutType type, Ways ways) {
    cancelAction = std::move(ways.giveUp);
    okAction = std::move(ways.coins);
    rvAction = std::move(ways.video);
    passAction = std::move(ways.pass);
    SetOutType(type);
}

void OutOfUI::SetOutType(OutType type) {
    outType = type;
    outOfUIStatus = OutOfUIStatus::OutOf;
    int price = Price(type);
    int lightnings = Lightnings(type);
    bool space = type == OutType::Space;
    SetTexts(titleTextArr, space ? "OUT OF SPACE!" : "TIME IS UP!");
    SetTexts(descTexts, space ? "CLEAR BAR" : "PLAY ON");
    SetTexts(priceTexts, std::to_string(price));
    SetTexts(lightningTexts, std::to_string(lightnings));
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    if (!space) SetTexts(rvTimeCountTexts, "+" + std::to_string(GameConfig::TimeoutRVGiveTime) + "s");
    QUIET_RESTRICT_END
    // The seconds belong to the time video; a row video clears the row instead.
    for (Text* t : rvTimeCountTexts)
        if (t) Show(t->gameObject(), !space);
    bool rvOpen = space ? GameConfig::Ad::IsRVOpen::OutOfSpace() : GameConfig::Ad::IsRVOpen::OutOfTime();
    bool rv = rvOpen && GameCtrl::Instance().AlreadyReviveTimes(type) < 2;
    Show(rvBtnGroup, rv);
    if (sureBtnLong) Show(sureBtnLong->gameObject(), !rv);
    if (outOfItemWidget) {
        outOfItemWidget->SetStatus(type, lightnings, rv);
        PlaceX(outOfItemWidget, 0, outOfItemWidget->gameObject()->transform()->localPosition().y);
    }
    if (outOfItemWidgetCanvasGroup) outOfItemWidgetCanvasGroup->setAlpha(1);
    if (LastChanceItemWidget) {
        auto* streak = LogicMng::Live(&LogicMng::WinContinuityLogic).get();
        LastChanceItemWidget->SetStatus(DataMng::Instance().PlayerData->getUnlimitedLifeLeft() > 0,
                                        streak ? streak->GetCurWinContinuityLevel() : 0);
        float y = outOfItemWidget ? outOfItemWidget->gameObject()->transform()->localPosition().y : 0;
        PlaceX(LastChanceItemWidget, 800, y);
    }
    if (LastChanceItemWidgetCanvasGroup) LastChanceItemWidgetCanvasGroup->setAlpha(0);
    // No provider: no pass, so no pass strip.
    auto flow = LevelFlow::Get();
    bool pass = flow && flow->PassIsUnlock() && !flow->PassHasPass();
    Show(GoldenPassBottomWidget, pass);
    if (pass) {
        Ref<OutOfUI> self(this);
        flow->SetUpPassStrip(GoldenPassBottomWidget, type, [self] {
            if (self) RunOwned(*self, [&] { self->PassContinue().Forget(); });
        });
    }
    SetCanClick(true);
}

void OutOfUI::SetCanClick(bool v) {
    canClick = v;
    if (auto flow = LevelFlow::Get(); GoldenPassBottomWidget && flow) flow->SetPassStripInteractable(GoldenPassBottomWidget, v);
}

void OutOfUI::OnSure() {
    if (!canClick) return;
    SetCanClick(false);
    bool affordable = Affordable(outType);
    Close().Forget();
    if (affordable) {
        Call(okAction);
        return;
    }
    auto from = outType == OutType::Space ? OpenShopUIFrom::OutOfCellContinue : OpenShopUIFrom::TimeoutContinue;
    BaseUI* shop = UIHelp::OpenShopUIFromWithListType(from, 0);
    // No provider, or a shop that takes no close callback: handled below.
    Ref<OutOfUI> self(this);
    Ref<BaseUI> s(shop);
    auto flow = LevelFlow::Get();
    if (shop && flow && flow->SetShopCloseAction(shop, [self, s] {
            // The same dialog comes back as it was (opening runs Init): kind, state, texts, callbacks.
            Ref<OutOfUI> dialog = self;
            Ref<BaseUI> shopUI = s;
            UIHelp::Open(UIName::OutOfUI);
            // Clearing ends this callback's own captures, so only the copies are used after it.
            if (auto f = LevelFlow::Get(); shopUI && f) f->SetShopCloseAction(shopUI.get(), nullptr);
            if (dialog) dialog->SetCanClick(true);
        }))
        return;
    // A shop that takes no close callback: the dialog comes back once the shop has gone.
    RunOwned(*this, [&] { BackAfterShop(shop).Forget(); });
}

Task<void> OutOfUI::BackAfterShop(BaseUI* opened) {
    if (opened) {
        Ref<BaseUI> shop(opened);
        // A named predicate: a lambda temporary with non-trivial captures must not live in the await.
        std::function<bool()> gone = [shop] {
            auto* manager = Orvane::UI::UIManager::Instance.get();
            return !shop || !manager || manager->GetUIByName(shop->uiName) != shop.get();
        };
        co_await AsyncHelp::WaitUntil(gone);
    }
    UIHelp::Open(UIName::OutOfUI);
    SetCanClick(true);
}

void OutOfUI::OnClose() {
    if (!canClick) return;
    SetCanClick(false);
    if (outOfUIStatus == OutOfUIStatus::OutOf) {
        RunOwned(*this, [this] { ChangeStatus().Forget(); });
        return;
    }
    Close().Forget();
    Call(cancelAction);
}

Task<void> OutOfUI::onRvBtnClick() {
    if (!canClick) co_return;
    SetCanClick(false);
    bool earned = false;
    // No provider: no video, so nothing earned.
    if (auto flow = LevelFlow::Get())
        earned = co_await flow->WatchRV(outType == OutType::Space ? RewardedAdFrom::OutOfSpace
                                                                               : RewardedAdFrom::OutOfTime);
    if (!earned) {
        SetCanClick(true);
        co_return;
    }
    Call(rvAction);
    Close().Forget();
}

Task<void> OutOfUI::ChangeStatus() {
    const float time = 0.3f;
    if (outOfItemWidget) Tweening::DOLocalMoveX(outOfItemWidget->gameObject()->transform(), -800, time);
    if (outOfItemWidgetCanvasGroup) Tweening::DOFade(outOfItemWidgetCanvasGroup, 0, time);
    if (LastChanceItemWidget) Tweening::DOLocalMoveX(LastChanceItemWidget->gameObject()->transform(), 0, time);
    if (LastChanceItemWidgetCanvasGroup) Tweening::DOFade(LastChanceItemWidgetCanvasGroup, 1, time);
    co_await AsyncHelp::Delay(time);
    outOfUIStatus = OutOfUIStatus::LastChance;
    SetCanClick(true);
}

Task<void> OutOfUI::PassContinue() {
    co_await Close();
    // The pass was just paid for: the continue it buys must not charge coins again.
    if (passAction)
        Call(passAction);
    else
        Call(okAction);
}

void OutOfUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::OutOfUI), [] {
        ScreenTemplate t(UIName::OutOfUI);
        auto* ui = t.root->AddComponent<OutOfUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 900, 1300);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        ui->titleTextArr = ui->AddBadgeArt(panel, {900, 1300}, "", {0, 560}, {760, 100});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 610}, {90, 90}, "ui/button_close");
        GameObject* widgets = ScreenTemplate::AddObject(panel, "Widgets", {0, 240}, {800, 260});
        ui->outOfItemWidget = OutOfItemWidget::Build(widgets, {0, 0});
        ui->outOfItemWidgetCanvasGroup = ui->outOfItemWidget->gameObject()->AddComponent<CanvasGroup>();
        ui->LastChanceItemWidget = LastChanceItemWidget::Build(widgets, {800, 0});
        ui->LastChanceItemWidgetCanvasGroup = ui->LastChanceItemWidget->gameObject()->AddComponent<CanvasGroup>();
        // The word on the left, the price in the right `priceWidth`, both `margin` inside the edges.
        auto coinButton = [&](GameObject* parent, const char* name, Vector2 pos, float width, float priceWidth,
                              float margin, int wordSize) {
            Button* b = ScreenTemplate::AddButton(parent, name, pos, {width, 140}, "ui/button_green");
            const float left = -width / 2 + margin, split = width / 2 - margin - priceWidth;
            Text* desc = ScreenTemplate::AddText(b->gameObject(), "Desc", "", {(left + split) / 2, 0}, {split - left, 100});
            desc->setFontSize(wordSize);
            ui->descTexts.push_back(desc);
            ui->priceTexts.push_back(ScreenTemplate::AddText(b->gameObject(), "Price", "",
                                                             {split + priceWidth / 2, 0}, {priceWidth, 100}));
            return b;
        };
        ui->sureBtnLong = coinButton(panel, "SureBtnLong", {0, -200}, 600, 300, 0, 40);
        // With a video offer: the short coin button beside the video button; its word takes the
        // wider part and a smaller size so that it stays on the button.
        ui->rvBtnGroup = ScreenTemplate::AddObject(panel, "RvBtnGroup", {0, -200}, {860, 160});
        ui->sureBtnShort = coinButton(ui->rvBtnGroup, "SureBtnShort", {-215, 0}, 400, 140, 10, 36);
        ui->rvBtn = ScreenTemplate::AddButton(ui->rvBtnGroup, "RvBtn", {215, 0}, {400, 140}, "ui/button_blue");
        ScreenTemplate::AddText(ui->rvBtn->gameObject(), "Text", "Free", {-90, 0}, {200, 100});
        ui->rvTimeCountTexts.push_back(ScreenTemplate::AddText(ui->rvBtn->gameObject(), "Time", "", {100, 0}, {180, 100}));
        // The bonus count stands beside its lightning picture, shown only when there is a bonus.
        ui->lightningTexts.push_back(ui->outOfItemWidget->lightningTexts.front());
        Button* passBtn = ScreenTemplate::AddButton(panel, "GoldenPassBottomWidget", {0, -520}, {800, 140});
        ScreenTemplate::SetSprite(passBtn->gameObject()->GetComponent<Image>(), "ui/button_yellow");
        ui->GoldenPassBottomWidget = passBtn->gameObject();
        ui->GoldenPassBottomWidget->SetActive(false);
        return t.root;
    });
}
