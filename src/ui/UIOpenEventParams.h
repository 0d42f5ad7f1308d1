// The records that travel between the screen facade, the screen manager and the screens.
#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/event/BaseEventParams.h"

/// An open request. Screens that need more take a subclass and test the class in their Init.
class UIOpenEventParams : public BaseEventParams {
public:
    UIOpenEventParams() = default;
    explicit UIOpenEventParams(std::string_view name) : uiName(name) {}
    UIOpenEventParams(std::string_view name, int param, std::string showMsg, std::string showTitleMsg,
                      std::any data = {}, std::optional<std::vector<int>> getCashIDList = std::nullopt)
        : uiName(name), ShowMsg(std::move(showMsg)), ShowTitleMsg(std::move(showTitleMsg)), Param(param),
          GetCashIDList(std::move(getCashIDList)), data(std::move(data)) {}

    /// May carry a folder path; the last "/"-segment is the screen's name.
    std::string uiName;
    std::string ShowMsg;
    std::string ShowTitleMsg;
    int Param = 0;
    std::optional<std::vector<int>> GetCashIDList;
    /// Free screen-specific data.
    std::any data;
};

/// The close request the screen base hands to the manager at the end of its close flow.
class UICloseEventParams : public BaseEventParams {
public:
    explicit UICloseEventParams(std::string_view name = {}) : uiName(name) {}
    std::string uiName;
};

/// The payload of "finishCloseUI": the name of the screen that was parked.
class FinishCloseUIEvent : public BaseEventParams {
public:
    explicit FinishCloseUIEvent(std::string name) : CloseUIName(std::move(name)) {}
    std::string CloseUIName;
};
