// The remote per-store versions that drive the update prompt.
#pragma once
#include <nlohmann/json.hpp>

// Converts to and from JSON by member name; a key missing from the input leaves that member at its
// initial 0 instead of throwing.
struct VersionConfig {
    int AppleSuggestVersion = 0;
    int AppleForceVersion = 0;
    int GPSuggestVersion = 0;
    int GPForceVersion = 0;
    int AmazonSuggestVersion = 0;
    int AmazonForceVersion = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(VersionConfig, AppleSuggestVersion, AppleForceVersion, GPSuggestVersion,
                                                GPForceVersion, AmazonSuggestVersion, AmazonForceVersion)
};
