// One entry of the popup queue: a screen that may be due when the home screen opens.
#pragma once
#include <string>

/// The queue's kinds of entry.
enum class PopUpUIType : int { DailyRewardUI = 1 };

class PopUpUI {
public:
    explicit PopUpUI(PopUpUIType type, std::string uiName) : type(type), uiName_(std::move(uiName)) {}
    virtual ~PopUpUI() = default;
    PopUpUIType type;
    virtual std::string GetUIName() const { return uiName_; }
    virtual bool IsNeedToShow() = 0;
    /// Opens the screen.
    virtual void Show() = 0;

private:
    std::string uiName_;
};
