// OfferWidget: the badge's countdown while an offer runs, and opening the offer dialog.
#include "shop/OfferWidget.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/YarvTimer.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/DisplayUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"
#include "shop/OfferUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

// Keeps the sale badge in step with the offer logic and opens the offer dialog on a tap. AddTo
// builds the parts while the slot is inactive; once enabled, a one-second timer calls UpdateInfo,
// which shows or hides the badge and writes the time left. OnClick passes closeAction on to the
// dialog and records which screen the tap came from.
void OfferWidget::Start() {
    Engine::Ref<OfferWidget> self(this);
    UIHelp::SetOnClick(ThisBtn.get(), [self] {
        if (self) self->OnClick();
    });
}

void OfferWidget::OnEnable() {
    // Drops a timer left from an earlier enable, so only one ticks.
    StopTimer();
    UpdateInfo();
    Engine::Ref<OfferWidget> self(this);
    timer = YarvTimer::RepeaterTime(1.0f, [self] {
        if (self) self->UpdateInfo();
    });
}

void OfferWidget::OnDisable() { StopTimer(); }

void OfferWidget::OnDestroy() { StopTimer(); }

void OfferWidget::StopTimer() {
    if (timer) timer->Cancel();
    timer.reset();
}

void OfferWidget::UpdateInfo() {
    // Before the game has started the badge keeps its present look, and the offer logic is not
    // asked.
    if (!GameStart::IsStarted) return;
    auto offer = LogicMng::Live(&LogicMng::OfferLogic);
    const bool running = offer && offer->isInOffer();
    // sizeTransform serves only as a switch here: the scale goes to the badge's own transform. The
    // parent layout is rebuilt at once so that its arrangement follows the new scale.
    if (sizeTransform) {
        const float scale = running ? 1.0f : 0.0f;
        transform()->setLocalScale({scale, scale, scale});
        if (auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
    if (ShopItem) ShopItem->SetActive(running);
    // A running offer implies a live logic object, so offer is not null here.
    if (running && ShowLastTime)
        ShowLastTime->setText(DisplayUtil::GetSecondsToSting(static_cast<int>(offer->getLeftTime() / 1000)));
}

void OfferWidget::OnClick() {
    if (!isCanClick) return;
    if (IsInGameUI && !GameCtrl::Instance().isGaming) return;
    UIOpenEventParams request(UIName::OfferUI);
    auto* dialog = dynamic_cast<OfferUI*>(UIHelp::Open(request));
    if (!dialog) return;
    // Copied, not moved, so the badge still has the action for the next tap.
    dialog->closeAction = closeAction;
    Orvane::UI::UIManager* manager = Orvane::UI::UIManager::Instance.get();
    const std::vector<std::string> stack = manager ? manager->GetStackUINames() : std::vector<std::string>{};
    OpenLimitedSaleUITrackEvent record;
    // The in-level badge is told apart by the screen stack: with MainUI anywhere on it the tap
    // counts as MainButton, otherwise as GameButton.
    record.From = std::find(stack.begin(), stack.end(), UIName::MainUI) != stack.end()
                      ? OpenLimitedSaleUIFrom::MainButton
                      : OpenLimitedSaleUIFrom::GameButton;
    record.Trigger();
}

OfferWidget* OfferWidget::AddTo(Engine::GameObject* slot, bool isInGameUI) {
    if (!slot) return nullptr;
    // Enabled only once its parts are in place.
    const bool active = slot->activeSelf();
    slot->SetActive(false);
    auto* widget = slot->AddComponent<OfferWidget>();
    widget->IsInGameUI = isInGameUI;
    const auto* frame = dynamic_cast<Engine::RectTransform*>(slot->transform());
    const Engine::Vector2 size = frame ? frame->sizeDelta() : Engine::Vector2{130, 130};
    // Everything of the badge sits in the offer mark, so without an offer nothing shows or takes taps.
    widget->ShopItem = ScreenTemplate::AddObject(slot, "ShopItem", {0, 0}, size);
    widget->ThisBtn = ScreenTemplate::AddButton(widget->ShopItem.get(), "ThisBtn", {0, 0}, size);
    ScreenTemplate::SetSprite(widget->ThisBtn->gameObject()->GetComponent<Engine::Image>(), "ui/price_tag");
    Engine::Text* label = ScreenTemplate::AddText(widget->ShopItem.get(), "Label", "SALE", {0, 15}, {size.x, 40});
    // For the 130 by 130 fallback size the text sits at y = -65 - 20 = -85 and is 190 wide.
    widget->ShowLastTime = ScreenTemplate::AddText(widget->ShopItem.get(), "ShowLastTime", "", {0, -size.y / 2 - 20},
                                                   {size.x + 60, 40});
    // Taps reach the button under the texts.
    label->setRaycastTarget(false);
    widget->ShowLastTime->setRaycastTarget(false);
    // Restores the earlier state, so a slot that was off stays off. For an active slot OnEnable
    // now finds the texts that UpdateInfo writes.
    slot->SetActive(active);
    return widget;
}
