// The analytics wrapper's saved record: when the app was first opened.
#pragma once
#include <cstdint>
#include <string>

#include "core/storage/Storage.h"

class FirebaseLocalData : public Orvane::Data::Storage {
public:
    int64_t FirstOpenTime = 0;

    std::string GetName() const override { return "FirebaseLocalData"; }
    ORVANE_STORAGE(FirebaseLocalData, FirstOpenTime)
};
