// ShopCatalogue: the records' non-owning link to the shop's catalogue.
#include "data/records/IShopCatalogue.h"

namespace {
IShopCatalogue* g_catalogue = nullptr;
} // namespace

void ShopCatalogue::Attach(IShopCatalogue* catalogue) { g_catalogue = catalogue; }

void ShopCatalogue::Detach(const IShopCatalogue* catalogue) {
    if (!catalogue || g_catalogue == catalogue) g_catalogue = nullptr;
}

IShopCatalogue* ShopCatalogue::Get() { return g_catalogue; }
