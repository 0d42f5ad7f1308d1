// The unlimited-booster slots and their countdowns, and the duration text.
#include "home/UnlimitedItemShowWidget.h"

#include <algorithm>
#include <utility>

#include "board/HintLogic.h"
#include "core/flow/YarvTimer.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "data/records/ItemType.h"
#include "data/records/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplate.h"

namespace {

// Shows the running unlimited boosters in a row of slots and counts each one down. Enabling the
// widget rebuilds the slots from the player data and starts one timer per shown booster; disabling
// or destroying it cancels them. The remaining time is read from the player data on each tick,
// here floored at 0, so the widget keeps no clock of its own.
int SecondsLeft(ItemType type) {
    return std::max(0, DataMng::Instance().PlayerData->GetUnlimitedItemLeftSeconds(type));
}

} // namespace

std::string UnlimitedItemShowWidget::GetSecondsToSting(int seconds) {
    if (seconds < 3600) return DisplayUtil::GetSecondsToSting(seconds);
    if (seconds < 86400) {
        int h = seconds / 3600;
        // Whole minutes past the hour: 7290 seconds are 121 minutes, and 121 % 60 leaves 1, giving
        // "2h 1m" with 30 seconds dropped.
        int m = (seconds / 60) % 60;
        return m == 0 ? std::to_string(h) + "h" : std::to_string(h) + "h " + std::to_string(m) + "m";
    }
    int d = seconds / 86400;
    // Hours past the last full day: 180000 seconds are 2 days and 50 hours in total, and 50 % 24
    // leaves 2, giving "2d 2h".
    int h = (seconds / 3600) % 24;
    return h == 0 ? std::to_string(d) + "d" : std::to_string(d) + "d " + std::to_string(h) + "h";
}

void UnlimitedItemShowWidget::RefreshView() {
    // Must come first: slots are handed out afresh below, and an old timer would go on writing its
    // booster's time into a slot that may now show another.
    cancelTimers();
    for (auto* slot : childNodes)
        if (slot) slot->SetActive(false);
    // The unlimited kind and the plain booster whose picture it shows.
    static constexpr std::pair<ItemType, ItemType> kinds[] = {
        {ItemType::UnlimitedHint, ItemType::Hint},
        {ItemType::UnlimitedUndo, ItemType::Undo},
        {ItemType::UnlimitedShuffle, ItemType::Shuffle},
        {ItemType::UnlimitedFreeze, ItemType::Freeze},
    };
    // Advances only for running boosters, so the slots fill without gaps. If only undo and freeze
    // run, they take slots 0 and 1.
    size_t next = 0;
    for (auto [kind, plain] : kinds) {
        if (DataMng::Instance().PlayerData->GetUnlimitedItemLeftSeconds(kind) <= 0) continue;
        // Running boosters beyond the number of slots are not shown.
        if (next >= childNodes.size()) break;
        Engine::GameObject* slot = childNodes[next++];
        if (!slot) continue;
        slot->SetActive(true);
        if (auto* t = slot->transform()->Find("Crown_bg/bg/icon"))
            if (auto* icon = t->gameObject()->GetComponent<Engine::Image>())
                icon->setSprite(HintLogic::GetElementIconSprite(static_cast<int>(plain)));
        auto* found = slot->transform()->Find("Crown_bg/TimeBg/num (1)");
        Engine::Ref<Engine::Text> text = found ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
        // Read again after the check above, as the last second may have passed in between; the
        // slot then shows "Finished" and gets no timer.
        int left = SecondsLeft(kind);
        if (left < 1) {
            if (text) text->setText("Finished");
            continue;
        }
        if (text) text->setText(GetSecondsToSting(left));
        // Captures the text reference and a copy of the kind, but not the widget. Reading the time
        // left anew avoids the drift of counting ticks.
        auto tick = [text, kind = kind](float) {
            if (text) text->setText(GetSecondsToSting(SecondsLeft(kind)));
        };
        auto done = [text] {
            if (text) text->setText("Finished");
        };
        yarvTimers.push_back(YarvTimer::RegisterIntervalTimer(static_cast<float>(left), 1.0f, tick, done));
    }
}

void UnlimitedItemShowWidget::cancelTimers() {
    for (auto& t : yarvTimers)
        if (t) t->Cancel();
    yarvTimers.clear();
}

void UnlimitedItemShowWidget::OnEnable() { RefreshView(); }

void UnlimitedItemShowWidget::OnDisable() { cancelTimers(); }

void UnlimitedItemShowWidget::OnDestroy() { cancelTimers(); }

std::unique_ptr<Engine::Component> UnlimitedItemShowWidget::Clone() const {
    // The timers are left out on purpose: if they were shared, cancelTimers on the copy would stop
    // the original's countdowns.
    auto copy = std::make_unique<UnlimitedItemShowWidget>();
    copy->childNodes = childNodes;
    return copy;
}

void UnlimitedItemShowWidget::RemapReferences(const Engine::CloneMap& map) {
    // Until this runs, a copy's entries still point at the original's slots.
    for (auto*& n : childNodes) n = map.Map(n);
}

UnlimitedItemShowWidget* UnlimitedItemShowWidget::Create(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, {0, 0}, {480, 120});
    // Inactive while it is built, so the refresh on enabling finds the four slots already in the
    // list.
    root->SetActive(false);
    auto* widget = root->AddComponent<UnlimitedItemShowWidget>();
    for (int i = 0; i < 4; ++i) {
        // Slot centres are 120 apart and symmetric about the middle: -180, -60, 60 and 180.
        Engine::GameObject* slot =
            ScreenTemplate::AddObject(root, "Slot" + std::to_string(i), {-180.0f + 120.0f * i, 0}, {110, 110});
        Engine::GameObject* crown = ScreenTemplate::AddObject(slot, "Crown_bg", {0, 0}, {110, 110});
        Engine::GameObject* bg = ScreenTemplate::AddImage(crown, "bg", {0, 10}, {90, 90})->gameObject();
        ScreenTemplate::AddImage(bg, "icon", {0, 0}, {80, 80});
        Engine::GameObject* timeBg = ScreenTemplate::AddImage(crown, "TimeBg", {0, -45}, {110, 36})->gameObject();
        ScreenTemplate::AddText(timeBg, "num (1)", "", {0, 0}, {110, 36});
        widget->childNodes.push_back(slot);
    }
    root->SetActive(true);
    return widget;
}
