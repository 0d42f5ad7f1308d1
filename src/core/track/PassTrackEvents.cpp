// Battle-pass tracking records: the JSON form of the reward counts.
#include "core/track/PassTrackEvents.h"

namespace {

template <class Json>
void WriteCounts(Json& json, const ItemKindCounts& counts) {
    json = Json::object();
    for (const auto& [kind, count] : counts) {
        // A number outside the enumeration has no name; its number stands in for it.
        const char* name = ItemKindName(kind);
        json[name ? std::string(name) : std::to_string(static_cast<int32_t>(kind))] = count;
    }
}

} // namespace

void to_json(nlohmann::json& json, const ItemKindCounts& counts) { WriteCounts(json, counts); }

void to_json(nlohmann::ordered_json& json, const ItemKindCounts& counts) { WriteCounts(json, counts); }
