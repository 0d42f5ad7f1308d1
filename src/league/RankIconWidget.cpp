// RankIconWidget: the badge's rank and countdown texts, following the league's status events.
#include "league/RankIconWidget.h"

#include <cmath>

#include "core/event/YarvEventManager.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "league/RankLogic.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {
// Keeps a badge's rank and countdown texts in step with the league logic. On finds or builds the
// badge, OnEnable subscribes it to the timer and status events, and the handlers read the current
// state through Status, which gives None when there is no live logic. The events touch only the
// countdown; the rank number changes when updateRankText is called.
RankActivityStatus Status() {
    auto logic = LogicMng::Live(&LogicMng::RankLogic);
    return logic ? logic->CurrentStatus : RankActivityStatus::None;
}
} // namespace

void RankIconWidget::updateRankText() {
    const RankActivityStatus status = Status();
    const int rank = DataMng::Instance().RankData->Rank;
    // A rank of 0 or a league without a status gives an empty text; rank 12 during a season gives
    // "12".
    if (rankText) rankText->setText(rank > 0 && status != RankActivityStatus::None ? std::to_string(rank) : std::string());
    if (rankCountdownText)
        if (auto* box = rankCountdownText->transform()->parent()) box->gameObject()->SetActive(status != RankActivityStatus::None);
}

void RankIconWidget::setCountdownText() {
    if (!rankCountdownText) return;
    const RankActivityStatus status = Status();
    // The box is the text's parent, so moving the text to another node would change what is hidden
    // here.
    if (auto* box = rankCountdownText->transform()->parent()) box->gameObject()->SetActive(status != RankActivityStatus::None);
    if (status == RankActivityStatus::Result) {
        rankCountdownText->setText("FINISHED");
        rankCountdownText->setColor(finishColor);
    } else if (status == RankActivityStatus::Go) {
        auto logic = LogicMng::Live(&LogicMng::RankLogic);
        // The left time is rounded to the nearest second: 59.6 is shown as 60 seconds.
        rankCountdownText->setText(
            DisplayUtil::GetSecondsToSting(static_cast<int>(std::lrint(logic ? logic->CurrentStatusLeftTime : 0))));
        // Set each time because an earlier result may have left the finish colour on the text.
        rankCountdownText->setColor(countdownColor);
    }
}

void RankIconWidget::OnTimerUpdate(BaseEventParams*) {
    if (Status() == RankActivityStatus::Go) setCountdownText();
}

void RankIconWidget::OnStatusChange(BaseEventParams*) {
    const RankActivityStatus status = Status();
    if (status == RankActivityStatus::Go) {
        // The text starts at zero; the real time, the colour and the box follow with the next
        // timer event.
        if (rankCountdownText) rankCountdownText->setText(DisplayUtil::GetSecondsToSting(0));
    } else if (status == RankActivityStatus::Result) {
        setCountdownText();
    }
}

void RankIconWidget::OnEnable() {
    auto& bus = YarvEventManager::Instance();
    // Handlers survive a disable, so a second enable would register them twice; removing them
    // first keeps one of each.
    bus.UnRegisterEventMessage(YarvEventName::StatusTimerUpdate, YarvEventHandle(this, &RankIconWidget::OnTimerUpdate));
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &RankIconWidget::OnStatusChange));
    bus.RegisterEventMessage(YarvEventName::StatusTimerUpdate, YarvEventHandle(this, &RankIconWidget::OnTimerUpdate));
    bus.RegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &RankIconWidget::OnStatusChange));
}

// Disabling keeps the handlers (the badge follows the events while hidden); only its end drops them.
void RankIconWidget::OnDestroy() {
    // The event manager may already be gone when the badge ends, and then there is nothing to
    // leave.
    if (!YarvEventManager::HasInstance()) return;
    auto& bus = YarvEventManager::Instance();
    bus.UnRegisterEventMessage(YarvEventName::StatusTimerUpdate, YarvEventHandle(this, &RankIconWidget::OnTimerUpdate));
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &RankIconWidget::OnStatusChange));
}

RankIconWidget* RankIconWidget::On(Engine::GameObject* widget) {
    if (!widget) return nullptr;
    // A widget that already has its badge gets no second countdown box.
    if (auto* badge = widget->GetComponent<RankIconWidget>()) return badge;
    auto* badge = widget->AddComponent<RankIconWidget>();
    if (Engine::Transform* t = widget->transform()->Find("RankText")) badge->rankText = t->gameObject()->GetComponent<Engine::Text>();
    Engine::Image* box = ScreenTemplate::AddImage(widget, "CountdownBox", {0, -105}, {200, 56});
    ScreenTemplate::SetSprite(box, "ui/rank_timer_box");
    badge->rankCountdownText = ScreenTemplate::AddText(box->gameObject(), "CountdownText", "", {0, 0}, {200, 56});
    badge->rankCountdownText->setFontSize(30);
    // Hidden first, so that the box appears only if setCountdownText finds a status.
    box->gameObject()->SetActive(false);
    badge->setCountdownText();
    return badge;
}

void RankIconWidget::RemapReferences(const Engine::CloneMap& map) {
    // Without the mapping, a cloned badge would write into the texts of the one it was copied
    // from.
    rankText = map.Map(rankText.get());
    rankCountdownText = map.Map(rankCountdownText.get());
}
