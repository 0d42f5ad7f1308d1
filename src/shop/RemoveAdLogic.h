// The ad-removal offer after a shown interstitial (at most once every 72 hours, from level 7), and
// whether the home page shows its no-ads button.
#pragma once
#include <functional>

#include "ads/AdLogic.h"

/// Offers itself to the ad policy while it lives.
class RemoveAdLogic : public IRemoveAdOffer {
public:
    RemoveAdLogic();
    ~RemoveAdLogic() override;
    RemoveAdLogic(const RemoveAdLogic&) = delete;
    RemoveAdLogic& operator=(const RemoveAdLogic&) = delete;

    /// The interstitial just requested was shown, ads are not removed, and the offer was never made
    /// or made at least the interval ago.
    bool IsNeedToShow();
    /// Opens the offer dialog when due, stamping the offer first; `action` runs once when it closes.
    bool ActionShow(std::function<void()> action) override;
    /// The home page's no-ads button: from the first offer on, until ads are removed.
    bool ShowRemoveAdWidget();
};
