// The remote-configuration client's saved record: the install's first version and first fetch time.
#pragma once
#include <cstdint>
#include <string>

#include "core/storage/Storage.h"

class RemoteConfigLocalData : public Orvane::Data::Storage {
public:
    /// The build version that fetched first; 0 until written.
    int InstallVersion = 0;
    /// UTC milliseconds of that first fetch.
    int64_t FirstOpenTime = 0;

    std::string GetName() const override { return "RemoteConfigLocalData"; }
    ORVANE_STORAGE(RemoteConfigLocalData, InstallVersion, FirstOpenTime)
};
