// Tracking records of purchases and of the shop's windows, with the enumerations of their openers.
// Property names are what the statistics, the offers and the analytics trackers read.
#pragma once
#include <cstdint>
#include <string>

#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"

// Carries purchases and shop-window activity to the tracking bus. Each record's constructor fixes
// the event type, which picks its listeners; the public fields hold the details. Trigger logs the
// record as JSON and calls the listeners before it returns, so the fields have to be filled in
// first. The enumerations name what opened a window. Their numbers are written out, so a new
// opener with a new number shifts none of the others.
enum class OpenShopUIFrom : int32_t {
    MainButton = 0,
    AddTimeWithoutCash = 1,
    StormWithoutCash = 2,
    HintWithoutCash = 3,
    UndoWithoutCash = 4,
    ShuffleWithoutCash = 5,
    FreezeWithoutCash = 6,
    OutOfCellContinue = 7,
    TimeoutContinue = 8,
    Energy = 9,
    LevelFail = 10,
    PKWithoutCash = 11,
    PKStreakReviveWithoutCash = 12,
    SimpleShopUI = 13,
};

// FirstPop is the default in OpenLimitedSaleUITrackEvent, so an opening that leaves From unset
// counts as the first pop-up, not as a button.
enum class OpenLimitedSaleUIFrom : int32_t { FirstPop = 0, MainButton = 1, GameButton = 2 };

// With a single value, From cannot yet tell openers apart, but the property is already part of the
// record.
enum class OpenRemoveAdUIFrom : int32_t { Pop = 0 };

// Openers of the piggy bank window; MainButton is what an unset From reports.
enum class OpenPiggyBankUIFrom : int32_t { MainButton = 0, NextButton = 1 };

/// A purchase was granted. The counts are the product's shop-table row; RewardCash of the piggy
/// bank is the bank's coins when the purchase arrived.
class IAPBuySuccTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    // An amount left untouched is reported as 0, not left out. This class does not derive from
    // TrackEventWithHintBase, so a reward kind added there does not appear here by itself.
    int32_t RewardCash = 0;
    int32_t ShuffleNum = 0;
    int32_t HintNum = 0;
    int32_t FreezeNum = 0;
    int32_t AddTimeNum = 0;
    int32_t StormNum = 0;
    int32_t UndoNum = 0;
    // AddTime and Storm are the only boosters with a time field here, next to their piece counts
    // AddTimeNum and StormNum; the two forms are separate and neither is converted into the other.
    int32_t AddTimeTime = 0;
    int32_t StormTime = 0;
    std::string TransactionId;
    /// US dollars.
    float Price = 0;
    IAPBuySuccTrackEvent() : TrackEvent(TrackEventType::IAPBuySucc) {}
    // The property list is kept apart from the members: a new field has to be added in both
    // places, and renaming one renames the property its readers look for.
    ORVANE_TRACK_PROPERTIES(IAPBuySuccTrackEvent, Name, RewardCash, ShuffleNum, HintNum, FreezeNum, AddTimeNum,
                            StormNum, UndoNum, AddTimeTime, StormTime, TransactionId, Price)
};

/// The store receipt of a processed purchase.
class IAPReceiptTrackEvent : public Orvane::Track::TrackEvent {
public:
    // Bytes that are not valid UTF-8 are replaced only in the log line; listeners get the record
    // with this text unchanged.
    std::string Receipt;
    IAPReceiptTrackEvent() : TrackEvent(TrackEventType::IAPReceipt) {}
    ORVANE_TRACK_PROPERTIES(IAPReceiptTrackEvent, Receipt)
};

// Window records. Every Name is a product name, the Name column of its shop-table row.

class OpenShopUITrackEvent : public Orvane::Track::TrackEvent {
public:
    OpenShopUIFrom From = OpenShopUIFrom::MainButton;
    OpenShopUITrackEvent() : TrackEvent(TrackEventType::OpenShopUI) {}
    ORVANE_TRACK_PROPERTIES(OpenShopUITrackEvent, From)
};

// Has no fields of its own, so listeners learn from the event type alone that the window closed.
class CloseShopUITrackEvent : public Orvane::Track::TrackEvent {
public:
    CloseShopUITrackEvent() : TrackEvent(TrackEventType::CloseShopUI) {}
};

// Reports the tap, not its outcome; a granted purchase has its own record, IAPBuySuccTrackEvent.
class ClickShopItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    ClickShopItemTrackEvent() : TrackEvent(TrackEventType::ClickShopItem) {}
    ORVANE_TRACK_PROPERTIES(ClickShopItemTrackEvent, Name)
};

class OpenSimpleShopUITrackEvent : public Orvane::Track::TrackEvent {
public:
    // Shares its enumeration with OpenShopUITrackEvent. The same From value can come from either
    // window, so the event type has to be read with it.
    OpenShopUIFrom From = OpenShopUIFrom::MainButton;
    OpenSimpleShopUITrackEvent() : TrackEvent(TrackEventType::OpenSimpleShopUI) {}
    ORVANE_TRACK_PROPERTIES(OpenSimpleShopUITrackEvent, From)
};

class CloseSimpleShopUITrackEvent : public Orvane::Track::TrackEvent {
public:
    CloseSimpleShopUITrackEvent() : TrackEvent(TrackEventType::CloseSimpleShopUI) {}
};

class ClickSimpleShopItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    ClickSimpleShopItemTrackEvent() : TrackEvent(TrackEventType::ClickSimpleShopItem) {}
    ORVANE_TRACK_PROPERTIES(ClickSimpleShopItemTrackEvent, Name)
};

class OpenLimitedSaleUITrackEvent : public Orvane::Track::TrackEvent {
public:
    OpenLimitedSaleUIFrom From = OpenLimitedSaleUIFrom::FirstPop;
    OpenLimitedSaleUITrackEvent() : TrackEvent(TrackEventType::OpenLimitedSaleUI) {}
    ORVANE_TRACK_PROPERTIES(OpenLimitedSaleUITrackEvent, From)
};

class CloseLimitedSaleUITrackEvent : public Orvane::Track::TrackEvent {
public:
    CloseLimitedSaleUITrackEvent() : TrackEvent(TrackEventType::CloseLimitedSaleUI) {}
};

class ClickLimitedSaleItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    ClickLimitedSaleItemTrackEvent() : TrackEvent(TrackEventType::ClickLimitedSaleItem) {}
    ORVANE_TRACK_PROPERTIES(ClickLimitedSaleItemTrackEvent, Name)
};

class OpenRemoveAdUITrackEvent : public Orvane::Track::TrackEvent {
public:
    OpenRemoveAdUIFrom From = OpenRemoveAdUIFrom::Pop;
    OpenRemoveAdUITrackEvent() : TrackEvent(TrackEventType::OpenRemoveAdUI) {}
    ORVANE_TRACK_PROPERTIES(OpenRemoveAdUITrackEvent, From)
};

class CloseRemoveAdUITrackEvent : public Orvane::Track::TrackEvent {
public:
    CloseRemoveAdUITrackEvent() : TrackEvent(TrackEventType::CloseRemoveAdUI) {}
};

class ClickRemoveAdItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    ClickRemoveAdItemTrackEvent() : TrackEvent(TrackEventType::ClickRemoveAdItem) {}
    ORVANE_TRACK_PROPERTIES(ClickRemoveAdItemTrackEvent, Name)
};

/// The home page's no-ads button.
class ClickRemoveAdItemInMainTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    // A type separate from ClickRemoveAdItem, so a listener registered for one does not receive
    // the other.
    ClickRemoveAdItemInMainTrackEvent() : TrackEvent(TrackEventType::ClickRemoveAdItemInMain) {}
    ORVANE_TRACK_PROPERTIES(ClickRemoveAdItemInMainTrackEvent, Name)
};

// Unlike the other windows here, the piggy bank has no closing record, so an opening cannot be
// paired with a close.
class OpenPiggyBankUITrackEvent : public Orvane::Track::TrackEvent {
public:
    OpenPiggyBankUIFrom From = OpenPiggyBankUIFrom::MainButton;
    OpenPiggyBankUITrackEvent() : TrackEvent(TrackEventType::OpenPiggyBankUI) {}
    ORVANE_TRACK_PROPERTIES(OpenPiggyBankUITrackEvent, From)
};

class ClickPiggyBankItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    ClickPiggyBankItemTrackEvent() : TrackEvent(TrackEventType::ClickPiggyBankItem) {}
    ORVANE_TRACK_PROPERTIES(ClickPiggyBankItemTrackEvent, Name)
};
