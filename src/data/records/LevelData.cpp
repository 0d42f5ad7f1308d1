// The counts and the bounds check of a level record.
#include "data/records/LevelData.h"

#include <algorithm>
#include <set>

namespace {

// Adds in 64 bits because the counts may not have been checked yet: two entries of 2147483647 give
// 4294967294, which Clamp then brings down to 2147483647.
long long Sum(const std::vector<LevelItem>& items) {
    long long sum = 0;
    for (const auto& item : items) sum += item.count;
    return sum;
}

int Clamp(long long v) {
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483647LL) return -2147483647;
    return static_cast<int>(v);
}

// Returns the first problem as text, or an empty string when the list passes. An empty list passes
// too.
std::string CheckEntries(const std::vector<LevelItem>& items, const char* what) {
    if (static_cast<int>(items.size()) > LevelData::MaxEntries)
        return std::string(what) + " has " + std::to_string(items.size()) + " entries, more than " +
               std::to_string(LevelData::MaxEntries);
    for (const auto& item : items) {
        if (item.id.empty() || static_cast<int>(item.id.size()) > LevelData::MaxIdLength)
            return std::string(what) + " has an entry with an empty or overlong id";
        if (item.count < 0 || item.count > LevelData::MaxItemsCount)
            return std::string(what) + " entry \"" + item.id + "\" has count " + std::to_string(item.count);
    }
    return "";
}

} // namespace

int LevelData::GetGoalsCount() const { return Clamp(Sum(goals)); }

int LevelData::GetBoardsCount() const { return Clamp(Sum(board)); }

// The entry checks come first, so the sums below only meet counts from 0 to MaxItemsCount.
std::string LevelData::CheckBounds() const {
    if (duration <= 0 || duration > MaxDuration) return "duration " + std::to_string(duration) + " is out of range";
    if (auto why = CheckEntries(goals, "goals"); !why.empty()) return why;
    if (auto why = CheckEntries(board, "board"); !why.empty()) return why;
    if (normalBoard)
        if (auto why = CheckEntries(*normalBoard, "normalBoard"); !why.empty()) return why;
    // The set folds repeated ids, so a toy listed in two goal entries needs one card.
    std::set<std::string> kinds;
    for (const auto& goal : goals) kinds.insert(goal.id);
    // Random goal entries each resolve to a kind of their own.
    int goalKinds = 0;
    for (const auto& goal : goals) goalKinds += goal.IsRandom() ? 1 : 0;
    // Random ids were counted per entry above and add nothing here. Goals a, a, b, ?, ? give 2
    // random entries plus a and b, so 4 kinds.
    for (const auto& id : kinds) goalKinds += LevelItem{id, 0}.IsRandom() ? 0 : 1;
    if (goalKinds > MaxGoalKinds)
        return std::to_string(goalKinds) + " goal kinds, more than the " + std::to_string(MaxGoalKinds) + " goal cards";
    long long items = Sum(goals) + Sum(board);
    // The two boards are alternatives that share the goals, so the larger total decides: goals 90,
    // board 150 and normalBoard 220 give 310, which is refused.
    if (normalBoard) items = std::max(items, Sum(goals) + Sum(*normalBoard));
    if (items > MaxItemsCount)
        return std::to_string(items) + " toys, more than a board holds (" + std::to_string(MaxItemsCount) + ")";
    return "";
}
