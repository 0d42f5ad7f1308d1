// PKMatchLogic: insertion by kind, triples, side results, hint, undo, shuffle and revive choices.
#include "versus/PKMatchLogic.h"

#include <algorithm>

#include "engine/Random.h"
#include "shell/GameConfig.h"

namespace {

class EngineRandom : public IPKRandom {
public:
    // The int draw leaves out its upper bound, so Range(0, 2) works as a coin toss and a list's
    // size can be passed as the limit.
    int Range(int minInclusive, int maxExclusive) override { return Engine::Random::Range(minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive) override {
        return Engine::Random::Range(minInclusive, maxInclusive);
    }
};

// Removes the first match only; an index that is not in the list changes nothing.
void Erase(std::vector<int>& list, int index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end()) list.erase(it);
}

} // namespace

PKMatchLogic::PKMatchLogic(bool isSelf) : isSelf(isSelf) {}

// The engine's generator is created on first use, so a source assigned to `random` beforehand is
// the one that draws.
IPKRandom& PKMatchLogic::Random() {
    if (!random) random = std::make_shared<EngineRandom>();
    return *random;
}

// Starts the side afresh: the row and its put-in record are emptied, and null entries in `toys`
// are skipped.
void PKMatchLogic::initLevelData(const std::vector<ToyDataPtr>& toys) {
    groundIndexList.clear();
    targetIndexList.clear();
    targetPool.clear();
    toyDataList.clear();
    for (const auto& toy : toys) {
        if (!toy) continue;
        // Each side keeps its own matching and hint flags.
        toyDataList.push_back(std::make_shared<ToyData>(*toy));
        groundIndexList.push_back(toy->index);
    }
}

void PKMatchLogic::ClearToys() {
    if (board) board->ClearToys();
}

ToyDataPtr PKMatchLogic::Find(int index) const {
    for (const auto& toy : toyDataList)
        if (toy->index == index) return toy;
    return nullptr;
}

// With kinds A B A C in the row, a new A goes in at position 3, giving A B A A C. The index is
// expected to lie on the board, which findToyMatch tests before calling; the slot limit is not
// tested here.
void PKMatchLogic::selectToy(int index) {
    auto data = Find(index);
    if (!data) return;
    size_t pos = targetIndexList.size();
    for (size_t i = 0; i < targetIndexList.size(); ++i) {
        auto other = Find(targetIndexList[i]);
        if (other && other->id() == data->id()) pos = i + 1;
    }
    Erase(groundIndexList, index);
    targetIndexList.insert(targetIndexList.begin() + static_cast<std::ptrdiff_t>(pos), index);
    // The row is ordered by kind, so the order of insertion survives only in this list, and undo
    // depends on it.
    targetPool.push_back(index);
    // Runs after the lists have changed, so a handler already sees the toy in the row.
    if (selectToyAction) selectToyAction(*data);
}

// Claims toys as it goes: the isMatching marks stay set, so a second call does not return the same
// triple again. Use checkOutOfSlotsWithOutMatch for a look that leaves no marks.
std::vector<MatchData> PKMatchLogic::GetMatchDataList() {
    std::vector<MatchData> result;
    for (size_t i = 0; i < targetIndexList.size(); ++i) {
        auto here = Find(targetIndexList[i]);
        if (!here) continue;
        std::vector<ToyDataPtr> collected;
        for (int index : targetIndexList) {
            auto toy = Find(index);
            if (toy && !toy->isMatching && toy->id() == here->id()) collected.push_back(toy);
        }
        // Seven unclaimed toys of one kind give two triples here and leave the seventh unmarked
        // for a later pass.
        while (collected.size() >= 3) {
            MatchData match;
            match.type = 0;
            match.matchList.assign(collected.begin(), collected.begin() + 3);
            for (auto& toy : match.matchList) toy->isMatching = true;
            collected.erase(collected.begin(), collected.begin() + 3);
            result.push_back(std::move(match));
        }
    }
    return result;
}

// Matched toys leave the put-in record as well as the row; otherwise undo could bring a matched
// toy back to the board. Their data stays in toyDataList.
void PKMatchLogic::DeleteMatchDatas(const std::vector<MatchData>& matches) {
    for (const auto& match : matches)
        for (const auto& toy : match.matchList) {
            Erase(targetIndexList, toy->index);
            Erase(targetPool, toy->index);
        }
}

bool PKMatchLogic::checkOutOfSlotsWithOutMatch() {
    if (!checkOutOfSlots()) return false;
    // Looking must not claim toys: the row's own match pass marks them.
    std::vector<std::pair<ToyDataPtr, bool>> saved;
    for (int index : targetIndexList)
        if (auto toy = Find(index)) saved.emplace_back(toy, toy->isMatching);
    bool none = GetMatchDataList().empty();
    // Restoring the earlier flag, and not simply clearing it, keeps toys that were already claimed
    // out of later passes.
    for (auto& [toy, flag] : saved) toy->isMatching = flag;
    return none;
}

std::vector<std::pair<std::string, int>> PKMatchLogic::RowKindsByCount() const {
    std::vector<std::pair<std::string, int>> kinds;
    for (int index : targetIndexList) {
        auto toy = Find(index);
        if (!toy) continue;
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == toy->id(); });
        if (it == kinds.end())
            kinds.emplace_back(toy->id(), 1);
        else
            ++it->second;
    }
    // Stability settles ties by first appearance: a row A B B C gives B 2, A 1, C 1.
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return kinds;
}

// For a row A B B C this asks for one B. Only the strongest kind is tried, so nullopt comes back
// when the board has none of it, and an empty list when the row already holds three.
std::optional<std::vector<int>> PKMatchLogic::GetHintToys() {
    auto kinds = RowKindsByCount();
    if (!kinds.empty()) return FindFromGround(kinds.front().first, 3 - kinds.front().second);
    if (groundIndexList.empty()) return std::nullopt;
    int pick = groundIndexList[static_cast<size_t>(Random().Range(0, static_cast<int>(groundIndexList.size())))];
    auto toy = Find(pick);
    if (!toy) return std::nullopt;
    return FindFromGround(toy->id(), 3);
}

// With an empty row this uses up a random draw, and a later GetHintToys may settle on another
// kind.
bool PKMatchLogic::CanHint() {
    auto choice = GetHintToys();
    return choice && !choice->empty();
}

std::optional<std::vector<int>> PKMatchLogic::FindFromGround(const std::string& id, int count) const {
    std::vector<int> found;
    for (int index : groundIndexList) {
        auto toy = Find(index);
        if (toy && toy->id() == id) found.push_back(index);
    }
    if (found.empty()) return std::nullopt;
    // The size only ever shrinks: asking for 2 when 1 was found gives 1, and a negative count
    // gives an empty list.
    found.resize(std::min(found.size(), static_cast<size_t>(std::max(count, 0))));
    return found;
}

// Nullopt means touch was off or nothing was given; an empty list means that none of the given
// toys could be moved.
std::optional<std::vector<int>> PKMatchLogic::findToyMatch(const std::optional<std::vector<int>>& indexes, float animSpeed) {
    if (isGamingTouch && !isGamingTouch()) return std::nullopt;
    if (!indexes || indexes->empty()) return std::nullopt;
    std::vector<int> moved;
    for (int index : *indexes) {
        auto data = Find(index);
        bool onBoard = std::find(groundIndexList.begin(), groundIndexList.end(), index) != groundIndexList.end();
        // An unusable index is skipped and the rest still move. A repeated index is skipped too,
        // since its first pass took it off the board list.
        if (!data || !onBoard || (board && !board->HasBoardToy(index))) continue;
        // Set before selectToy so that selectToyAction receives the toy with the flag on; CanUndo
        // reads it as well.
        data->isChosenByHint = true;
        selectToy(index);
        if (board) board->PlaceChosen(index, animSpeed);
        moved.push_back(index);
    }
    return moved;
}

bool PKMatchLogic::CanUndo() const {
    for (int index : targetPool) {
        auto toy = Find(index);
        if (toy && !toy->isChosenByHint) return true;
    }
    return false;
}

int PKMatchLogic::UndoData() {
    if (targetPool.empty()) return -1;
    int index = targetPool.back();
    targetPool.pop_back();
    Erase(targetIndexList, index);
    // The toy joins the end of the list, not its former place, so FindFromGround now reaches it
    // after the others of its kind.
    groundIndexList.push_back(index);
    return index;
}

// The lists are changed even when no board is attached; only the throw is left out. The
// direction's sign depends on the side.
void PKMatchLogic::Undo() {
    int index = UndoData();
    if (index < 0 || !board) return;
    board->EjectBack(index, isSelf ? 1 : -1);
}

// Each toy takes five draws in a fixed order, so reordering them changes the forces a seeded
// source gives. Toys the board does not have take no draws. The upward part y is never negated,
// while x and z may point either way.
std::vector<PKShuffleForce> PKMatchLogic::shuffleToys() {
    std::vector<PKShuffleForce> forces;
    auto& rng = Random();
    for (int index : groundIndexList) {
        if (board && !board->HasBoardToy(index)) continue;
        PKShuffleForce force{index};
        float a = rng.Range(400.0f, 600.0f);
        if (rng.Range(0, 2) == 0) a = -a;
        float b = rng.Range(150.0f, 300.0f);
        float c = rng.Range(400.0f, 600.0f);
        if (rng.Range(0, 2) == 0) c = -c;
        force.x = a;
        force.y = b;
        force.z = c;
        if (board) board->AddForce(force);
        forces.push_back(force);
    }
    return forces;
}

// Only chooses and moves nothing. With a row B B A and room for two kinds, it returns up to one B
// and then up to two A. A kind with no toys on the board adds nothing but still counts towards the
// limit.
std::vector<int> PKMatchLogic::FindIdxsForRevive() const {
    std::vector<int> result;
    auto kinds = RowKindsByCount();
    const size_t n = std::min(kinds.size(), static_cast<size_t>(GameConfig::PK::ReviveHintCount));
    for (size_t i = 0; i < n; ++i)
        if (auto more = FindFromGround(kinds[i].first, 3 - kinds[i].second))
            result.insert(result.end(), more->begin(), more->end());
    return result;
}
