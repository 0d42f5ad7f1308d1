// The continue dialog of a level about to be lost (least form: the callbacks its opener fills).
#pragma once
#include <functional>

#include "play/OutType.h"
#include "ui/BaseUI.h"

class OutOfUI : public Orvane::UI::BaseUI {
public:
    /// Paid continue; filled by the opener.
    std::function<void()> okAction;
    /// Give up; filled by the opener.
    std::function<void()> cancelAction;
    /// Video continue; filled by the opener.
    std::function<void()> rvAction;
    /// Continue after a battle-pass purchase (the purchase paid for it); filled by the opener.
    std::function<void()> passAction;
    OutType outType = OutType::Time;
    void SetOutType(OutType type) { outType = type; }
};
