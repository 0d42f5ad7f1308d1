#pragma once
// The rating and store-page stand-ins, installed for a test with handles to check what they saw.
#include <memory>

#include "platform/ReviewManager.h"
#include "platform/StorePages.h"

namespace TestSupport {

struct StoreFakes {
    Platform::LocalReviewManager* review = nullptr;
    Platform::LocalStorePages* pages = nullptr;

    void Install() {
        auto r = std::make_unique<Platform::LocalReviewManager>();
        review = r.get();
        Platform::ReviewManager::Install(std::move(r));
        auto p = std::make_unique<Platform::LocalStorePages>();
        pages = p.get();
        Platform::StorePages::Install(std::move(p));
    }
};

} // namespace TestSupport
