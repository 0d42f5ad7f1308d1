// The core library's event-bus names; the game's own class of the same name adds the rest.
#pragma once
#include <string_view>

namespace Orvane::EventManager {

class YarvEventName {
public:
    /// Sent by the screen manager after a screen has closed.
    static constexpr std::string_view FinishCloseUI = "finishCloseUI";
};

} // namespace Orvane::EventManager
