// The popup queue's entry of the offer dialog.
#pragma once
#include <memory>

#include "home/PopUpUI.h"

class OfferLogic;

/// Due and shown as the offer logic says; its screen is "OfferUI".
class OfferPopUpUI : public PopUpUI {
public:
    explicit OfferPopUpUI(std::shared_ptr<OfferLogic> logic);
    bool IsNeedToShow() override;
    /// Opens nothing when the offer is no longer due; the queue then goes on.
    void Show() override;

private:
    std::shared_ptr<OfferLogic> logic_;
};
