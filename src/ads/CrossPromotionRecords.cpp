// Checked readers of the promotion server's records.
#include "ads/CrossPromotionRecords.h"

#include <limits>
#include <stdexcept>

namespace {

using nlohmann::json;

// Reads server JSON into the record structs and writes two of them back. The from_json overloads
// are found by the JSON library when get is called, and nest: a BasicInfo reads its AppInfo list
// through the AppInfo reader. Member lookup treats null as absent, and the small helpers leave
// their target untouched in that case, so the struct's default values survive.
const json* Member(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

void RequireObject(const json& j, const char* what) {
    if (!j.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
}

void ReadText(const json& j, const char* name, std::string& out) {
    if (const json* v = Member(j, name)) {
        if (!v->is_string()) throw std::invalid_argument(std::string(name) + " is not text");
        out = v->get<std::string>();
    }
}

void ReadInt(const json& j, const char* name, int& out) {
    if (const json* v = Member(j, name)) {
        // A number written with a decimal point is refused even when it is whole, such as 5.0.
        if (!v->is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an integer");
        // The unsigned case is compared on its own because reading 18446744073709551615 as int64_t
        // would wrap to -1 and pass the range check. 3000000000 is refused here as above the int
        // maximum.
        if (v->is_number_unsigned() ? v->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                    : (v->get<int64_t>() < std::numeric_limits<int>::min() ||
                                       v->get<int64_t>() > std::numeric_limits<int>::max()))
            throw std::invalid_argument(std::string(name) + " is out of range");
        out = v->get<int>();
    }
}

} // namespace

// The match is exact and case-sensitive. An entry with an unknown placement still reads without
// error, but its empty optional equals neither type, so the placement filters pass over it.
std::optional<PlacementType> PlacementTypeFromName(std::string_view name) {
    if (name == "MainBlock") return PlacementType::MainBlock;
    if (name == "ClearBlocks") return PlacementType::ClearBlocks;
    return std::nullopt;
}

void from_json(const json& j, AppInfo& a) {
    RequireObject(j, "an AppInfo");
    ReadText(j, "app", a.app);
    ReadText(j, "apple", a.apple);
    ReadText(j, "googlePlay", a.googlePlay);
    ReadText(j, "amazon", a.amazon);
}

void from_json(const json& j, AdInfo& a) {
    RequireObject(j, "an AdInfo");
    ReadText(j, "toApp", a.toApp);
    ReadText(j, "placement", a.placement);
    ReadText(j, "adName", a.adName);
    if (const json* v = Member(j, "eCPM")) {
        // Whole numbers are accepted as well: 12 is read as 12.0.
        if (!v->is_number()) throw std::invalid_argument("eCPM is not a number");
        a.eCPM = v->get<double>();
    }
}

void from_json(const json& j, BasicInfo& b) {
    RequireObject(j, "the BasicInfo");
    if (const json* v = Member(j, "appInfos")) {
        if (!v->is_array()) throw std::invalid_argument("appInfos is not an array");
        // An absent list leaves the optional empty, while an empty array gives an empty vector.
        // One broken element throws and fails the whole record.
        b.appInfos = v->get<std::vector<AppInfo>>();
    }
    ReadInt(j, "clearUIBlockNum", b.clearUIBlockNum);
    ReadInt(j, "mainUIMaxSameAppNum", b.mainUIMaxSameAppNum);
    ReadInt(j, "clearUIMaxCPDisplayNum", b.clearUIMaxCPDisplayNum);
    ReadInt(j, "clearUIMaxAppDisplayNum", b.clearUIMaxAppDisplayNum);
}

void to_json(json& j, const AppInfo& a) {
    j = json{{"app", a.app}, {"apple", a.apple}, {"googlePlay", a.googlePlay}, {"amazon", a.amazon}};
}

void to_json(json& j, const AdInfo& a) {
    j = json{{"toApp", a.toApp}, {"placement", a.placement}, {"adName", a.adName}, {"eCPM", a.eCPM}};
}
