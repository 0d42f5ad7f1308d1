// Reading and indexing the toy catalogue, and its lookups and group draws.
#include "levels/ToyItems.h"

#include <exception>

#include "data/tables/GameTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "shell/GameConfig.h"

namespace {

// Falls back as a whole, never per component: {10, 20} gives `fallback`, while {10, 20, 30, 40}
// gives (10, 20, 30).
Engine::Vector3 FirstThree(const std::optional<std::vector<float>>& angles, Engine::Vector3 fallback) {
    if (!angles || angles->size() < 3) return fallback;
    return {(*angles)[0], (*angles)[1], (*angles)[2]};
}

} // namespace

Engine::Vector3 ToyItem::StableEularAngles() const { return FirstThree(stableEularAngles, DefaultStableEularAngles); }

Engine::Vector3 ToyItem::RotateEularAngles() const { return FirstThree(rotateEularAngles, DefaultRotateEularAngles); }

// Errors are caught at two depths: a bad entry costs only itself, whereas unparsable text or a
// missing "items" array gives up the whole catalogue. The result is built apart from the installed
// catalogue, which a failed parse leaves untouched.
std::shared_ptr<ToyItems> ToyItems::Parse(const std::string& text, std::vector<std::string>* problems) {
    auto report = [&](std::string line) {
        if (problems) problems->push_back(std::move(line));
    };
    auto catalogue = std::make_shared<ToyItems>();
    try {
        auto json = nlohmann::json::parse(text);
        if (!json.is_object() || !json.contains("items") || !json["items"].is_array()) {
            report("the catalogue is not an object with an \"items\" array");
            return nullptr;
        }
        for (const auto& entry : json["items"]) {
            std::shared_ptr<ToyItem> item;
            try {
                // The entry is converted completely before any index is touched, so a throw here
                // leaves nothing half registered.
                item = std::make_shared<ToyItem>(entry.get<ToyItem>());
            } catch (const std::exception& e) {
                report(std::string("a malformed entry is skipped: ") + e.what());
                continue;
            }
            if (item->id.empty()) {
                report("an entry without an id is skipped");
                continue;
            }
            // One duplicate must not cost the entries after it: skip it and keep reading.
            if (catalogue->itemsDic.count(item->id)) {
                report("duplicate toy id \"" + item->id + "\" is skipped");
                continue;
            }
            // The list, the id index and the groups share one ToyItem, so a change made through
            // one is seen through the others.
            catalogue->items.push_back(item);
            catalogue->itemsDic.emplace(item->id, item);
            // A group comes into being with its first toy, so no group built here is empty. A tag
            // written twice in one entry lists the toy twice in that group and doubles its weight
            // in the draw.
            if (item->tags)
                for (const auto& tag : *item->tags) catalogue->groupDic[tag].push_back(item);
        }
    } catch (const std::exception& e) {
        report(std::string("DeserializeObject failed! ") + e.what());
        return nullptr;
    }
    return catalogue;
}

Engine::Task<bool> ToyItems::Load() {
    auto asset = co_await Engine::Resources::LoadTextAsync(AssetPath);
    if (!asset) {
        Engine::Debug::LogError("Json/Items.json asset is null!");
        Install(std::make_shared<ToyItems>());
        co_return false;
    }
    std::vector<std::string> problems;
    auto catalogue = Parse(asset->text, &problems);
    // Problems are logged even when the catalogue is usable, since skipped entries do not make the
    // parse fail.
    for (const auto& problem : problems) Engine::Debug::LogError(problem);
    // A failed parse replaces any earlier catalogue with an empty one, so lookups afterwards miss
    // instead of answering from old data.
    Install(catalogue ? catalogue : std::make_shared<ToyItems>());
    co_return catalogue != nullptr;
}

// The reference is good only until the next Install or Reset, which may destroy the catalogue
// behind it; fetch it again after a suspension instead of keeping it.
ToyItems& ToyItems::Instance() {
    if (!instance_) instance_ = std::make_shared<ToyItems>();
    return *instance_;
}

void ToyItems::Reset() { instance_.reset(); }

void ToyItems::Install(std::shared_ptr<ToyItems> catalogue) { instance_ = std::move(catalogue); }

ToyItems::ToyItemPtr ToyItems::Find(const std::string& id) const {
    auto it = itemsDic.find(id);
    if (it != itemsDic.end()) return it->second;
    Engine::Debug::LogError("Can not found id  = " + id + " in Items!!");
    return nullptr;
}

// `exclude` matters only for the random forms; a plain id is returned even if it is listed there.
ToyItems::ToyItemPtr ToyItems::GetToyItem(const std::string& id, const std::vector<LevelItem>* exclude) const {
    if (!id.empty() && id[0] == '!') {
        std::string group;
        // Every '!' is removed, not just the leading one, so "!a!b" means group "ab". CheckLevel
        // strips ids the same way and the two must stay in step.
        for (char c : id)
            if (c != '!') group += c;
        return GetToyItemByGroupID(group, exclude);
    }
    if (id == "?") {
        // The group is drawn first and the toy within it second, so a group's size does not change
        // its chance. The upper bound must be exclusive for `r` to be a valid index.
        int r = Engine::Random::Range(0, static_cast<int>(GameConfig::RandomGroups.size()));
        return GetToyItemByGroupID(std::string(GameConfig::RandomGroups[static_cast<size_t>(r)]), exclude);
    }
    return Find(id);
}

ToyItems::ToyItemPtr ToyItems::GetToyItemByGroupID(const std::string& group, const std::vector<LevelItem>* exclude) const {
    auto it = groupDic.find(group);
    // The empty test guards the draw below, which would otherwise index into an empty list.
    if (it == groupDic.end() || it->second.empty()) {
        Engine::Debug::LogError("Can not found group_id  = " + group + " in Items!!");
        return nullptr;
    }
    const auto& list = it->second;
    auto draw = [&] { return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))]; };
    // Dereferences `exclude` unchecked, so it may be called only behind the null test below.
    auto excluded = [&](const ToyItemPtr& toy) {
        for (const auto& entry : *exclude)
            if (entry.id == toy->id) return true;
        return false;
    };
    // One draw plus up to 11 redraws makes 12 at most. The limit ends the loop when every toy of
    // the group is excluded, and the caller then gets an excluded toy, not null.
    ToyItemPtr toy = draw();
    if (exclude)
        for (int redraw = 0; redraw < 11 && excluded(toy); ++redraw) toy = draw();
    return toy;
}

bool ToyItems::IsSpecialItem(std::string_view id) { return id == SpecialItems::Lightning || id == SpecialItems::Clock; }

bool ToyItems::IsWeeklyItem(const ToyItem* item) {
    // Tested first so that the table is fetched only for toys of the weekly kind.
    if (!item || item->type != "weekly") return false;
    std::shared_ptr<GoldenPassItemTable> table;
    try {
        // A table that cannot be had, signalled by out_of_range, makes the answer false instead of
        // passing the exception on.
        table = GameTable::GetTable<GoldenPassItemTable>();
    } catch (const std::out_of_range&) {
        return false;
    }
    for (const auto& row : table->GetAllElement())
        if (row->ItemId == item->id) return true;
    return false;
}

// Stops at the first problem, in the order bounds, goals, board, normal board, so a level with
// several faults reports just one of them.
std::string ToyItems::CheckLevel(const LevelData& level, const std::function<bool(const std::string&)>& hasModel) const {
    if (auto why = level.CheckBounds(); !why.empty()) return why;
    auto checkId = [&](const LevelItem& entry, bool goal) -> std::string {
        // GetToyItem may pick any of the random groups for "?", so a single absent group is enough
        // to refuse the level.
        if (entry.id == "?") {
            for (auto group : GameConfig::RandomGroups)
                if (!HasGroup(std::string(group))) return "\"?\" needs the group \"" + std::string(group) + "\"";
            return "";
        }
        // An empty id reads the terminating null here, falls through to the lookup and is reported
        // as an unknown toy.
        if (entry.id[0] == '!') {
            std::string group;
            for (char c : entry.id)
                if (c != '!') group += c;
            return HasGroup(group) ? "" : "unknown group \"" + group + "\"";
        }
        // Searches the index directly because Find would log an error, while here the reason goes
        // back to the caller.
        auto it = itemsDic.find(entry.id);
        if (it == itemsDic.end()) return "unknown toy \"" + entry.id + "\"";
        // Only goals named by a plain id get the model test; random ids have returned above, as
        // their toy is not yet drawn.
        if (goal) {
            const std::string& model = it->second->prefab;
            if (hasModel ? !hasModel(model) : model.empty()) return "goal toy \"" + entry.id + "\" has no model";
        }
        return "";
    };
    for (const auto& goal : level.goals)
        if (auto why = checkId(goal, true); !why.empty()) return why;
    for (const auto& entry : level.board)
        if (auto why = checkId(entry, false); !why.empty()) return why;
    if (level.normalBoard)
        for (const auto& entry : *level.normalBoard)
            if (auto why = checkId(entry, false); !why.empty()) return why;
    return "";
}
