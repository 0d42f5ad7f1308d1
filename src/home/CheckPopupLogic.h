// The popup queue: at each occasion the due dialogs in the "PopupOrder" order, shown one at a time.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "core/track/TrackEvent.h"
#include "data/tables/PopupOrderTable.h"
#include "engine/Task.h"
#include "home/PopUpUI.h"
#include "play/ctrl/LevelServices.h"

class CheckPopupLogic : public ILevelPopups {
public:
    using Maker = std::function<std::unique_ptr<PopUpUI>()>;
    using Rows = std::vector<std::shared_ptr<const PopupOrderElement>>;

    CheckPopupLogic();
    ~CheckPopupLogic() override;
    CheckPopupLogic(const CheckPopupLogic&) = delete;
    CheckPopupLogic& operator=(const CheckPopupLogic&) = delete;

    /// While false no run starts (a running one goes on).
    bool IsCanPop = true;
    /// Dialogs of the current run still to show, in order.
    std::vector<PopUpUIType> popUpList;
    /// Announced screens of the current run that must close before it goes on.
    std::multiset<std::string> willPopUpList;
    /// No run in progress.
    bool isFinished = true;
    /// The order table; none: the design table "PopupOrder".
    std::shared_ptr<PopupOrderTable> table;

    /// Sets how the adapter of a kind is built; the features that own the dialogs fill this.
    void SetMaker(PopUpUIType type, Maker maker);
    /// A new adapter of the kind; none, with the "Unknown PopUpUIType" error, without a maker.
    std::unique_ptr<PopUpUI> Create(PopUpUIType type) const;

    /// Empties both lists and listens for closed screens and the return to the foreground.
    void Init();
    /// Runs the queue for an occasion. False: popping off or nothing due. True: something was shown
    /// (after the whole series closed), or a run was already going (at once).
    Engine::Task<bool> PopUpIfNeeded(CheckPopUpkCondition condition);
    /// The level controller's occasions (1 level start, 2 next level).
    Engine::Task<void> PopUpIfNeeded(int trigger) override;
    /// Announces a screen the running series will open; ignored with no run.
    void WillPopUI(const std::string& uiName);
    /// Empties the queue and keeps only announcements of `excludeWillPopName`; the run ends at the next close.
    void TerminatePopUp(const std::string& excludeWillPopName);

    void AddPopUp(const Rows& rows);
    void ShowPopUpUI();
    void FinishCloseUI(BaseEventParams* event);
    void OnEnterForeground(const Orvane::Track::TrackEvent& event);

private:
    /// One announcement of `name` is over: drop it and go on when nothing else is awaited.
    void Withdraw(const std::string& name);
    void Unsubscribe();

    std::map<PopUpUIType, Maker> makers;
    bool subscribed = false;
    /// Expires with the queue, so that a waiting run never reads a destroyed one.
    std::shared_ptr<int> life = std::make_shared<int>();
};
