// The screens' non-owning links to the shop lists and the purchase logic.
#include "ui/IRestorePurchases.h"
#include "ui/IShopListChoice.h"

namespace {
// Holds one current provider for each of two interfaces as a plain pointer. Nothing here owns it,
// so it has to be detached before it is destroyed, and Get returns null while none is attached.
IShopListChoice* g_listChoice = nullptr;
IRestorePurchases* g_restore = nullptr;
} // namespace

void ShopListChoice::Attach(IShopListChoice* provider) { g_listChoice = provider; }
void ShopListChoice::Detach(const IShopListChoice* provider) {
    // A provider that was replaced cannot remove its successor: attach A, attach B, detach A
    // leaves B. Null clears whichever is attached.
    if (!provider || g_listChoice == provider) g_listChoice = nullptr;
}
IShopListChoice* ShopListChoice::Get() { return g_listChoice; }

void RestorePurchases::Attach(IRestorePurchases* provider) { g_restore = provider; }
void RestorePurchases::Detach(const IRestorePurchases* provider) {
    if (!provider || g_restore == provider) g_restore = nullptr;
}
IRestorePurchases* RestorePurchases::Get() { return g_restore; }
