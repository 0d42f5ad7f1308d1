// CheckPopupLogic: building a run from the order table, showing it one dialog at a time, and the
// close and foreground events that move it on.
#include "home/CheckPopupLogic.h"

#include <algorithm>

#include "core/event/YarvEventManager.h"
#include "core/event/YarvEventName.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "data/tables/GameTable.h"
#include "engine/Debug.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"

namespace {

// Indexed by the value of PopUpUIType, so the order must match the enum. The same strings are
// matched against the table's row names and, by default, passed to UIHelp::Open.
constexpr std::string_view kTypeNames[] = {"None",          "DailyRewardUI",      "OfferUI",
                                           "RateUI",        "GoldenPassStartUI",  "GoldenPassFinishUI",
                                           "PKActivityStartUI", "PKActivityFinishUI"};

// The row's place for this occasion. PopUpIfNeeded leaves out rows with 0 or less, so the 0
// returned for an unknown condition excludes the row.
int OrderOf(const PopupOrderElement& row, CheckPopUpkCondition condition) {
    switch (condition) {
    case CheckPopUpkCondition::MainOrder: return row.MainOrder;
    case CheckPopUpkCondition::LevelStartOrder: return row.LevelStartOrder;
    case CheckPopUpkCondition::NextLevelOrder: return row.NextLevelOrder;
    case CheckPopUpkCondition::ForegroundOrder: return row.ForegroundOrder;
    }
    return 0;
}

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;

} // namespace

std::string_view ToString(PopUpUIType type) {
    // A negative value turns into a huge index here, so the one bounds test covers both ends.
    const auto i = static_cast<size_t>(type);
    return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view("None");
}

std::string_view ToString(CheckPopUpkCondition condition) {
    switch (condition) {
    case CheckPopUpkCondition::MainOrder: return "MainOrder";
    case CheckPopUpkCondition::LevelStartOrder: return "LevelStartOrder";
    case CheckPopUpkCondition::NextLevelOrder: return "NextLevelOrder";
    case CheckPopUpkCondition::ForegroundOrder: return "ForegroundOrder";
    }
    return "MainOrder";
}

std::string PopUpUI::GetUIName() { return std::string(ToString(type)); }

void PopUpUI::Show() {
    const std::string uiName = GetUIName();
    Engine::Debug::Log("Show uiName: " + uiName);
    UIHelp::Open(uiName);
}

PopUpUIType PopUpUI::GetType(std::string_view name) {
    for (size_t i = 1; i < std::size(kTypeNames); ++i)
        if (kTypeNames[i] == name) return static_cast<PopUpUIType>(i);
    return PopUpUIType::None;
}

std::unique_ptr<PopUpUI> PopUpUI::Create(PopUpUIType type) {
    // Makers live in the queue, so without a live queue no adapter can be built: the error is
    // logged and the result is null.
    if (auto queue = LogicMng::Live(&LogicMng::CheckPopupLogic)) return queue->Create(type);
    Engine::Debug::LogError("Unknown PopUpUIType" + std::string(ToString(type)));
    return nullptr;
}

CheckPopupLogic::CheckPopupLogic() = default;

CheckPopupLogic::~CheckPopupLogic() { Unsubscribe(); }

void CheckPopupLogic::SetMaker(PopUpUIType type, Maker maker) {
    // An empty maker removes the kind, so Create never calls an empty function taken from the map.
    if (maker) makers[type] = std::move(maker);
    else makers.erase(type);
}

std::unique_ptr<PopUpUI> CheckPopupLogic::Create(PopUpUIType type) const {
    auto it = makers.find(type);
    std::unique_ptr<PopUpUI> adapter = it == makers.end() ? nullptr : it->second();
    if (!adapter) Engine::Debug::LogError("Unknown PopUpUIType" + std::string(ToString(type)));
    return adapter;
}

void CheckPopupLogic::Init() {
    popUpList.clear();
    willPopUpList.clear();
    // Dropping earlier subscriptions first lets Init run again without each event arriving twice.
    Unsubscribe();
    YarvEventManager::Instance().RegisterEventMessage(Orvane::EventManager::YarvEventName::FinishCloseUI,
                                                      YarvEventHandle(this, &CheckPopupLogic::FinishCloseUI));
    TrackEventMng::Instance().AddEventListener(Orvane::Track::TrackEventType::EnterForeground,
                                               TrackEventListener(this, &CheckPopupLogic::OnEnterForeground),
                                               TrackEventMng::Priority::Low);
    subscribed = true;
}

void CheckPopupLogic::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    // The queue may be destroyed after the event managers, so each is asked for only while it
    // still exists.
    if (YarvEventManager::HasInstance())
        YarvEventManager::Instance().UnRegisterEventMessage(Orvane::EventManager::YarvEventName::FinishCloseUI,
                                                            YarvEventHandle(this, &CheckPopupLogic::FinishCloseUI));
    if (TrackEventMng::HasInstance())
        TrackEventMng::Instance().RemoveEventListener(Orvane::Track::TrackEventType::EnterForeground,
                                                      TrackEventListener(this, &CheckPopupLogic::OnEnterForeground));
}

Engine::Task<bool> CheckPopupLogic::PopUpIfNeeded(CheckPopUpkCondition condition) {
    const std::string tag = "<color=green>CheckPopupLogic-->PopUpIfNeeded</color> ";
    Engine::Debug::Log(tag + std::string(ToString(condition)));
    if (!IsCanPop) co_return false;
    // A run in progress is left as it is: this occasion's rows are neither queued nor remembered.
    if (!isFinished) co_return true;

    Rows rows;
    auto source = table ? table : (GameTable::IsInit() ? GameTable::GetTable<PopupOrderTable>() : nullptr);
    if (source)
        for (const auto& row : source->GetAllElement())
            if (row && OrderOf(*row, condition) > 0) rows.push_back(row);
    // The stable sort keeps table order between equal places: rows A, B, C with places 2, 1, 2
    // come out as B, A, C.
    std::stable_sort(rows.begin(), rows.end(), [condition](const auto& a, const auto& b) {
        return OrderOf(*a, condition) < OrderOf(*b, condition);
    });
    AddPopUp(rows);

    Engine::Debug::Log(tag + std::to_string(popUpList.size()));
    // Must come before ShowPopUpUI: WillPopUI ignores announcements while isFinished is true, and
    // the run would then wait for nothing.
    isFinished = false;
    // Taken now because ShowPopUpUI removes entries from the list. It records that something was
    // due, even if no dialog then opens.
    const bool hasPop = !popUpList.empty();
    if (popUpList.empty()) isFinished = true;
    else ShowPopUpUI();

    // A run that ended at once (nothing due, nothing opened) answers without a frame's wait.
    if (isFinished) co_return hasPop;
    // The queue can be destroyed during the wait. The test looks at alive before it touches
    // isFinished, and after the wait only the local hasPop is read.
    std::weak_ptr<int> alive = life;
    auto done = [this, alive] { return alive.expired() || isFinished; };
    co_await AsyncHelp::WaitUntil(done);
    co_return hasPop;
}

Engine::Task<void> CheckPopupLogic::PopUpIfNeeded(int trigger) {
    // A number that matches no condition gives every row place 0, so that run ends at once with
    // nothing queued.
    co_await PopUpIfNeeded(static_cast<CheckPopUpkCondition>(trigger));
}

void CheckPopupLogic::AddPopUp(const Rows& rows) {
    for (const auto& row : rows) {
        // A row with Eat 1 gives way to anything queued before it. With A (0), B (1) and C (0) all
        // due, A and C are queued; if A is not due, B and C are.
        if (row->Eat == 1 && !popUpList.empty()) continue;
        Engine::Debug::Log("<color=green>CheckPopupLogic-->AddPopUp</color> " + row->Name);
        const PopUpUIType type = PopUpUI::GetType(row->Name);
        // A row naming no kind, or a kind nobody builds yet, is skipped (Create logged it).
        auto adapter = type == PopUpUIType::None ? nullptr : Create(type);
        if (!adapter) {
            if (type == PopUpUIType::None) Engine::Debug::LogError("Unknown PopUpUIType" + row->Name);
            continue;
        }
        // Only the type is queued. This adapter just answers whether the dialog is due, and
        // ShowPopUpUI builds a new one when its turn comes.
        if (adapter->IsNeedToShow()) {
            Engine::Debug::Log("AddPopUp Type:" + std::string(ToString(type)));
            popUpList.push_back(type);
        }
    }
}

void CheckPopupLogic::ShowPopUpUI() {
    // Starts one dialog and returns; the loop repeats only to pass over kinds that no longer have
    // an adapter. The next dialog is started from Withdraw, when the awaited screens have closed.
    while (!popUpList.empty()) {
        const PopUpUIType type = popUpList.front();
        popUpList.erase(popUpList.begin());
        auto adapter = Create(type);
        if (!adapter) continue;
        // Name first: the rating adapter records its prompt level there.
        const std::string uiName = adapter->GetUIName();
        // Announced before Show, so that a close event sent during Show already finds the name to
        // remove.
        WillPopUI(uiName);
        adapter->Show();
        // A Show that opened nothing would keep the run waiting for ever: count it as closed.
        auto* screens = Orvane::UI::UIManager::Instance.get();
        if (screens && !screens->GetUIByName(uiName)) {
            Engine::Debug::LogWarning("CheckPopupLogic: " + uiName + " did not open");
            // Withdraw may call back into this method. With A and B queued and A not opening, A's
            // announcement is dropped, the inner call shows B, and the outer one returns.
            Withdraw(uiName);
        }
        return;
    }
    // Reached when the queue ran out without showing anything. Screens announced through WillPopUI
    // can still hold the run open.
    if (willPopUpList.empty()) isFinished = true;
}

void CheckPopupLogic::WillPopUI(const std::string& uiName) {
    if (isFinished) return;
    // A multiset counts repeats: a name announced twice has to close twice before the run goes on.
    willPopUpList.insert(uiName);
}

void CheckPopupLogic::TerminatePopUp(const std::string& excludeWillPopName) {
    // Keeps the count, not just the name: X, X, Y with X excluded leaves X, X. isFinished is
    // untouched, so callers waiting on the run stay waiting until a close event reaches Withdraw.
    const auto kept = willPopUpList.count(excludeWillPopName);
    willPopUpList.clear();
    for (size_t i = 0; i < kept; ++i) willPopUpList.insert(excludeWillPopName);
    popUpList.clear();
}

void CheckPopupLogic::FinishCloseUI(BaseEventParams* event) {
    auto* closed = dynamic_cast<FinishCloseUIEvent*>(event);
    // Closes outside a run are ignored, as are null events and events of another type.
    if (!closed || isFinished) return;
    Withdraw(closed->CloseUIName);
}

void CheckPopupLogic::Withdraw(const std::string& name) {
    auto it = willPopUpList.find(name);
    // Erasing by iterator removes one announcement; erasing by name would remove them all. A name
    // that was not announced changes nothing, but the run still moves on if nothing else is
    // awaited.
    if (it != willPopUpList.end()) willPopUpList.erase(it);
    if (!willPopUpList.empty()) return;
    if (!popUpList.empty()) ShowPopUpUI();
    else isFinished = true;
}

void CheckPopupLogic::OnEnterForeground(const Orvane::Track::TrackEvent&) {
    Engine::Debug::Log("CheckPopupLogic OnEnterForeground");
    auto* screens = Orvane::UI::UIManager::Instance.get();
    const std::string top = screens ? screens->GetTopUIName() : std::string();
    Engine::Debug::Log("topUIName: " + top);
    const bool playing = GameCtrl::HasInstance() && GameCtrl::Instance().isGaming;
    // A run starts only over the main page, or over the game screen while a level is being played.
    // Any other screen on top, such as an open dialog, or no screen manager at all, stops it here.
    if (top != "MainUI" && !(top == "GameUI" && playing)) return;
    Engine::Debug::Log("CheckPopupLogic PopUpIfNeeded");
    // Nobody awaits it; it belongs to no screen.
    Engine::RunDetached([this] { return PopUpIfNeeded(CheckPopUpkCondition::ForegroundOrder); }).Forget();
}
