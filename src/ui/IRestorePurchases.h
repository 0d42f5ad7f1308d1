// What the restore-purchases flow asks of the purchase logic, which lives in a later folder.
#pragma once
#include "engine/Task.h"

class IRestorePurchases {
public:
    virtual ~IRestorePurchases() = default;
    /// Asks the store to restore earlier purchases; true on success.
    virtual Engine::Task<bool> Restore() = 0;
    /// The player owns the ad removal.
    virtual bool IsRemoveAd() = 0;
};

/// The flow's link to the purchase logic: non-owning, cleared by the provider as it goes.
class RestorePurchases {
public:
    static void Attach(IRestorePurchases* provider);
    /// Clears the link when it is `provider` (any provider when null).
    static void Detach(const IRestorePurchases* provider = nullptr);
    static IRestorePurchases* Get();
};
