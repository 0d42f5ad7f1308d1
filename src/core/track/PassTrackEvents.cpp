// Battle-pass tracking records: the JSON form of the reward counts.
#include "core/track/PassTrackEvents.h"

namespace {

const char* ItemKindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::None: return "None";
    case ItemKind::Cash: return "Cash";
    case ItemKind::Shuffle: return "Shuffle";
    case ItemKind::Hint: return "Hint";
    case ItemKind::Freeze: return "Freeze";
    case ItemKind::AddTime: return "AddTime";
    case ItemKind::Storm: return "Storm";
    case ItemKind::Undo: return "Undo";
    case ItemKind::UnlimitedLife: return "UnlimitedLife";
    case ItemKind::DoubleWeekly: return "DoubleWeekly";
    case ItemKind::UnlimitedHint: return "UnlimitedHint";
    case ItemKind::UnlimitedUndo: return "UnlimitedUndo";
    case ItemKind::UnlimitedShuffle: return "UnlimitedShuffle";
    case ItemKind::UnlimitedFreeze: return "UnlimitedFreeze";
    case ItemKind::UnlimitedStorm: return "UnlimitedStorm";
    case ItemKind::UnlimitedAddtime: return "UnlimitedAddtime";
    }
    return nullptr;
}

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
