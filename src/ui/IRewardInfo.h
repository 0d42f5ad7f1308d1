// What the screen facade asks of the purchase-result dialog, which lives in a later folder.
#pragma once
#include "engine/Task.h"

class IapShopElement;

class IRewardInfo {
public:
    virtual ~IRewardInfo() = default;
    /// Presents the product's contents on the open dialog; completes when the dialog is done.
    virtual Engine::Task<void> Present(const IapShopElement& data, bool isShowRemoveAd) = 0;
};

/// The facade's link to the purchase-result dialog: non-owning, set while that dialog is enabled.
/// With none, the dialog opens and nothing is presented.
class RewardInfo {
public:
    static void Attach(IRewardInfo* dialog) { dialog_ = dialog; }
    /// Clears the link when it is `dialog` (any dialog when null).
    static void Detach(const IRewardInfo* dialog = nullptr) {
        if (!dialog || dialog_ == dialog) dialog_ = nullptr;
    }
    static IRewardInfo* Get() { return dialog_; }

private:
    static inline IRewardInfo* dialog_ = nullptr;
};
