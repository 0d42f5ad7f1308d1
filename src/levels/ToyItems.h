// The toy catalogue ("Json/Items"): toys by id and by tag group, and the draws of a level's random ids.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records/LevelData.h"
#include "engine/Task.h"
#include "levels/ToyItem.h"

class ToyItems {
public:
    using ToyItemPtr = std::shared_ptr<ToyItem>;

    std::vector<ToyItemPtr> items;
    std::unordered_map<std::string, ToyItemPtr> itemsDic;
    std::map<std::string, std::vector<ToyItemPtr>> groupDic;

    struct SpecialItems {
        static constexpr const char* Lightning = "lightning";
        static constexpr const char* Clock = "extraTime";
    };

    static constexpr const char* AssetPath = "Json/Items";

    /// Reads the catalogue resource and makes it the catalogue. False (logged) when the resource is
    /// missing or unreadable; the catalogue is then empty.
    static Engine::Task<bool> Load();
    /// The catalogue; an empty one until a load succeeded.
    static ToyItems& Instance();
    static void Reset();

    /// A catalogue from its JSON text, indexed; each problem (a duplicate id is skipped, the rest kept)
    /// goes to `problems`. Null, with the reason in `problems`, when the text is not a catalogue.
    static std::shared_ptr<ToyItems> Parse(const std::string& text, std::vector<std::string>* problems);
    /// Installs a parsed catalogue (tests and the load).
    static void Install(std::shared_ptr<ToyItems> catalogue);

    /// The toy of `id`, or null with the catalogue's missing-id error logged.
    ToyItemPtr Find(const std::string& id) const;
    /// A level id resolved: "!group" and "?" draw from a group, other ids are looked up.
    ToyItemPtr GetToyItem(const std::string& id, const std::vector<LevelItem>* exclude) const;
    /// A random toy of a tag group avoiding the ids of `exclude` (after 11 redraws the last draw stands).
    ToyItemPtr GetToyItemByGroupID(const std::string& group, const std::vector<LevelItem>* exclude) const;
    bool HasGroup(const std::string& group) const { return groupDic.count(group) != 0; }

    /// Why `level` cannot be played with this catalogue, or "": its bounds, ids the catalogue lacks
    /// (toys and groups; "?" needs every random group), goal toys without a model (`hasModel` judges a
    /// model path when given, else a toy needs a non-empty one).
    std::string CheckLevel(const LevelData& level, const std::function<bool(const std::string&)>& hasModel = nullptr) const;

    static bool IsSpecialItem(std::string_view id);
    /// A toy of kind "weekly" that some season of the battle pass's toy table names.
    static bool IsWeeklyItem(const ToyItem* item);

private:
    static inline std::shared_ptr<ToyItems> instance_;
};
