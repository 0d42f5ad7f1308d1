// What the screen facade asks of the purchase-result dialog, which lives in a later folder.
#pragma once
#include "core/util/SeamLink.h"
#include "engine/Task.h"

class IapShopElement;

class IRewardInfo {
public:
    virtual ~IRewardInfo() = default;
    /// Presents the product's contents on the open dialog; completes when the dialog is done.
    virtual Engine::Task<void> Present(const IapShopElement& data, bool isShowRemoveAd) = 0;
};

/// The facade's link to the purchase-result dialog, attached while that dialog is enabled. With
/// none, the dialog opens and nothing is presented.
using RewardInfo = SeamLink<IRewardInfo>;
