// The recorded-opponent selection's saved record.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/storage/Storage.h"

class OfflinePKData : public Orvane::Data::Storage {
public:
    int Version = 1;
    /// Kept as stored until the versus match gives its entries a class, so nothing is lost.
    std::vector<nlohmann::ordered_json> records;

    std::string GetName() const override { return "OfflinePKData"; }
    ORVANE_STORAGE(OfflinePKData, Version, records)
};
