// The promotion server's records: the promoted apps, the display caps and the promotions.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

enum class PlacementType : int32_t { MainBlock = 0, ClearBlocks = 1 };

/// The placement of that name; none for a name that is neither.
std::optional<PlacementType> PlacementTypeFromName(std::string_view name);

struct AppInfo {
    std::string app;
    std::string apple;
    std::string googlePlay;
    std::string amazon;
};

struct AdInfo {
    std::string toApp;
    std::string placement;
    std::string adName;
    double eCPM = 0;

    std::optional<PlacementType> placementType() const { return PlacementTypeFromName(placement); }
};

struct BasicInfo {
    std::optional<std::vector<AppInfo>> appInfos;
    int clearUIBlockNum = 0;
    int mainUIMaxSameAppNum = 0;
    int clearUIMaxCPDisplayNum = -1;
    int clearUIMaxAppDisplayNum = -1;
};

// Readers of server replies: absent or null members keep their defaults; a member of the wrong
// type, an integer out of range or a non-object throws (the reply is broken).
void from_json(const nlohmann::json& j, AppInfo& a);
void from_json(const nlohmann::json& j, AdInfo& a);
void from_json(const nlohmann::json& j, BasicInfo& b);
void to_json(nlohmann::json& j, const AppInfo& a);
void to_json(nlohmann::json& j, const AdInfo& a);
