// The queued dialog kinds, the occasions of the popup queue, and the adapter base of one kind.
#pragma once
#include <memory>
#include <string>
#include <string_view>

/// The queued dialog kinds; a value's name is its "PopupOrder" row name and, unless overridden, its screen.
enum class PopUpUIType {
    None = 0,
    DailyRewardUI = 1,
    OfferUI = 2,
    RateUI = 3,
    GoldenPassStartUI = 4,
    GoldenPassFinishUI = 5,
    PKActivityStartUI = 6,
    PKActivityFinishUI = 7,
};

/// The occasions at which the queue runs.
enum class CheckPopUpkCondition {
    MainOrder = 0,
    LevelStartOrder = 1,
    NextLevelOrder = 2,
    ForegroundOrder = 3,
};

std::string_view ToString(PopUpUIType type);
std::string_view ToString(CheckPopUpkCondition condition);

/// One kind of queued dialog: its screen name, its due test and how it is shown.
class PopUpUI {
public:
    explicit PopUpUI(PopUpUIType type) : type(type) {}
    virtual ~PopUpUI() = default;

    /// The screen `Show` opens, whose close the queue waits for (base: the kind's name).
    virtual std::string GetUIName();
    /// Whether the dialog is due (base: always).
    virtual bool IsNeedToShow() { return true; }
    /// Opens the dialog (base: the screen named by `GetUIName`).
    virtual void Show();

    PopUpUIType GetType() const { return type; }
    /// The kind whose name is exactly `name`; None when there is none.
    static PopUpUIType GetType(std::string_view name);
    /// A new adapter of the kind, from the running game's queue; none (logged) for a kind without one.
    static std::unique_ptr<PopUpUI> Create(PopUpUIType type);

    PopUpUIType type;
};
