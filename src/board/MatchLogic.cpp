// Slot-row rules: insertion beside the same kind, triples and lone special toys, goals and end
// tests, undo, put-back, and the hint and storm searches over the board list.
#include "board/MatchLogic.h"

#include <algorithm>

#include "data/records/DataMng.h"
#include "engine/Random.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"

namespace {

// Removes at most one occurrence and ignores a value that is not in the list.
void EraseFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool MatchesAlone(const ToyData& toy) {
    return ToyItems::IsSpecialItem(toy.id()) || ToyItems::IsWeeklyItem(toy.toyItem.get());
}

} // namespace

MatchLogic::MatchLogic() { instance = this; }

// Clears the shared pointer only if it still points here, so destroying an old instance after a
// new one was built leaves the new one reachable.
MatchLogic::~MatchLogic() {
    if (instance == this) instance = nullptr;
}

void MatchLogic::initGameData() {
    currentSlotsMax = SLOTS_MAX::SEVEN;
    currentLevel = DataMng::Instance().PlayerData->Level;
    slotsMax = currentSlotsMax == SLOTS_MAX::EIGHT ? 8 : 7;
}

// Each record's index is taken as given and later used as its position in toyDataList, so the
// records must arrive numbered in list order. AddToys, by contrast, assigns the indexes itself.
void MatchLogic::initLevelData(const std::vector<ToyDataPtr>& levelToys) {
    clearLevelData();
    toyDataList.reserve(levelToys.size());
    groundIndexList.reserve(levelToys.size());
    for (const auto& toy : levelToys) {
        toyDataList.push_back(toy);
        groundIndexList.push_back(toy->index);
        if (toy->isGoal) AddGoal(toy->id(), 1);
    }
}

void MatchLogic::clearLevelData() {
    toyDataList.clear();
    groundIndexList.clear();
    targetIndexList.clear();
    targetPool.clear();
    goalsDic.clear();
    matchHeadTIndex = -1;
    matchIndexList.clear();
    setIsTimeout(false);
}

void MatchLogic::AddToys(const std::vector<ToyDataPtr>& toys) {
    for (const auto& toy : toys) {
        toy->index = static_cast<int>(toyDataList.size());
        toyDataList.push_back(toy);
        groundIndexList.push_back(toy->index);
        if (toy->isGoal) AddGoal(toy->id(), 1);
    }
}

// The pointer goes into goalsDic and is valid only until an entry is added or the list is cleared,
// so use it at once and don't store it.
int* MatchLogic::FindGoal(const std::string& id) {
    for (auto& [goalId, count] : goalsDic)
        if (goalId == id) return &count;
    return nullptr;
}

void MatchLogic::AddGoal(const std::string& id, int count) {
    if (int* left = FindGoal(id)) *left += count;
    else goalsDic.emplace_back(id, count);
}

// An entry that reaches zero stays in the list. It keeps its place in the order, and AddGoal finds
// it again when an undo or put-back returns the toy. An unknown id is ignored.
void MatchLogic::RemoveGoal(const std::string& id, int count) {
    if (int* left = FindGoal(id)) *left -= count;
}

void MatchLogic::selectToy(int index) {
    const ToyDataPtr& toy = toyDataList.at(static_cast<size_t>(index));
    const std::string& id = toy->id();
    size_t position = targetIndexList.size();
    // Scans from the right so the toy lands just after the last of its kind; without one it goes
    // to the end. Picking A into the row A, A, B matches at i = 1, so position is 2 and the row
    // becomes A, A, A, B.
    for (size_t i = targetIndexList.size(); i-- > 0;) {
        if (toyDataList[static_cast<size_t>(targetIndexList[i])]->id() == id) {
            position = i + 1;
            break;
        }
    }
    EraseFirst(groundIndexList, index);
    targetIndexList.insert(targetIndexList.begin() + static_cast<std::ptrdiff_t>(position), index);
    targetPool.push_back(index);
    // A goal is counted when its toy enters the row, not when its triple matches. The win test
    // therefore comes after this step and can succeed while the toys still stand in the row.
    if (toy->isGoal) {
        RemoveGoal(id, 1);
        if (goalChangedAction) goalChangedAction();
    }
    if (selectToyAction) selectToyAction(toy);
    if (checkWin() && winReachedAction) winReachedAction();
}

std::vector<MatchData> MatchLogic::GetMatchDataList() {
    std::vector<MatchData> matches;
    for (int index : targetIndexList) {
        const ToyDataPtr& toy = toyDataList[static_cast<size_t>(index)];
        if (MatchesAlone(*toy)) {
            toy->isMatching = true;
            matches.push_back({1, {toy}});
            continue;
        }
        // Collects the toys of this kind that no match has claimed yet. Skipping marked toys keeps
        // the second and third members of a triple from reporting it again when the outer loop
        // reaches them.
        std::vector<ToyDataPtr> same;
        for (int other : targetIndexList) {
            const ToyDataPtr& candidate = toyDataList[static_cast<size_t>(other)];
            if (!candidate->isMatching && candidate->id() == toy->id()) same.push_back(candidate);
        }
        // Only full groups of three are taken. Five equal toys give one triple and leave two
        // unmarked; six give two triples.
        for (size_t first = 0; first + 3 <= same.size(); first += 3) {
            MatchData triple{0, {same[first], same[first + 1], same[first + 2]}};
            for (const auto& member : triple.matchList) member->isMatching = true;
            matches.push_back(std::move(triple));
        }
    }
    return matches;
}

// The records stay in toyDataList, since removing them would shift the positions that all indexes
// rely on. Goals are left alone because selectToy has already counted them.
void MatchLogic::DeleteMatchDatas(const std::vector<MatchData>& matches) {
    for (const auto& match : matches) {
        for (const auto& toy : match.matchList) {
            EraseFirst(targetIndexList, toy->index);
            EraseFirst(targetPool, toy->index);
        }
    }
}

int MatchLogic::LeftGoals() const {
    int left = 0;
    for (const auto& goal : goalsDic) left += goal.second;
    return left;
}

// A timeout blocks the win even with every goal met. A level without goal toys has a sum of zero
// and so passes this test.
bool MatchLogic::checkWin() const { return LeftGoals() == 0 && !isTimeout; }

bool MatchLogic::checkOutOfSlots() const { return static_cast<int>(targetIndexList.size()) >= slotsMax; }

// The match search runs only when the row is full, so a row with free slots gets no toy marked by
// this call.
bool MatchLogic::checkOutOfSlotsWithOutMatch() { return checkOutOfSlots() && GetMatchDataList().empty(); }

bool MatchLogic::checkOver() const { return groundIndexList.empty() || checkOutOfSlots() || isTimeout; }

// Counts the toys on the board and in the row that are neither special board toys nor goals still
// to collect. With 10 board toys, 1 of them special, 2 row toys and 3 goals left, the result is 10
// + 2 - 1 - 3 = 8.
int MatchLogic::LeftBoards() const {
    int specialsOnBoard = 0;
    for (int index : groundIndexList)
        if (toyDataList[static_cast<size_t>(index)]->isSpecial) ++specialsOnBoard;
    return static_cast<int>(groundIndexList.size() + targetIndexList.size()) - specialsOnBoard - LeftGoals();
}

bool MatchLogic::CanUndo() const {
    return std::any_of(targetPool.begin(), targetPool.end(),
                       [this](int index) { return !toyDataList[static_cast<size_t>(index)]->isChosenByHint; });
}

int MatchLogic::UndoData() {
    int index = targetPool.back();
    EraseFirst(targetIndexList, index);
    targetPool.pop_back();
    // The toy joins the end of the board list rather than its old place, so searches in board
    // order reach it after the toys already there.
    groundIndexList.push_back(index);
    const ToyDataPtr& toy = toyDataList[static_cast<size_t>(index)];
    if (toy->isGoal) {
        AddGoal(toy->id(), 1);
        if (goalChangedAction) goalChangedAction();
    }
    return index;
}

// Goals were taken off when the toys entered the row, so each goal toy is added back here. The
// listener is told once, after both row lists are empty.
void MatchLogic::putbackTargetData() {
    for (int index : targetIndexList) {
        groundIndexList.push_back(index);
        const ToyDataPtr& toy = toyDataList[static_cast<size_t>(index)];
        if (toy->isGoal) AddGoal(toy->id(), 1);
    }
    targetIndexList.clear();
    targetPool.clear();
    matchHeadTIndex = -1;
    matchIndexList.clear();
    if (goalChangedAction) goalChangedAction();
}

// ---- hint and storm searches ----

int MatchLogic::RandomRange(int minInclusive, int maxExclusive) const {
    return randomRange ? randomRange(minInclusive, maxExclusive) : Engine::Random::Range(minInclusive, maxExclusive);
}

// Without goal priority only the number search runs. With it, a stoppable hint counts seven places
// and an empty answer is final. Otherwise the goal search may use one place beyond the row, 8 for
// seven slots or 9 for eight, and the number search steps in when it finds nothing.
std::vector<int> MatchLogic::GetHintToys() {
    if (!GameConfig::IsHintMatchPriorityGoalOrNumber()) return FindHintToyPriorityNumber();
    if (GameConfig::IsHintStoppable()) return FindHintToyPriorityGoals(7);
    auto goals = FindHintToyPriorityGoals(currentSlotsMax == SLOTS_MAX::EIGHT ? 9 : 8);
    if (!goals.empty()) return goals;
    return FindHintToyPriorityNumber();
}

// Runs the whole search, random draws included, so a later GetHintToys can pick another kind than
// the one found here.
bool MatchLogic::CanHint() { return !GetHintToys().empty(); }

std::vector<int> MatchLogic::RandomGoalTriple() {
    std::vector<int> candidates;
    for (int index : groundIndexList)
        if (toyDataList[static_cast<size_t>(index)]->isGoal) candidates.push_back(index);
    if (candidates.empty()) return {};
    // The draw is over toys, not kinds, so a kind with more goal toys on the board is likelier: 6
    // of A and 3 of B give A two chances in three. The result is the first three board toys of
    // that kind, which need not include the drawn one.
    int pick = candidates[static_cast<size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
    return FindFromGround(toyDataList[static_cast<size_t>(pick)]->id(), 3);
}

namespace {

/// Row kinds in order of first appearance from the left, with their number of row toys.
using RowCounts = std::vector<std::pair<std::string, int>>;

void Count(RowCounts& counts, const std::string& id) {
    for (auto& [known, count] : counts) {
        if (known == id) {
            ++count;
            return;
        }
    }
    counts.emplace_back(id, 1);
}

} // namespace

// Looks for the goal kind closest to a triple whose missing toys still fit in slotsCount places.
// With no goal toy in the row it starts a fresh triple, which needs three free places.
std::vector<int> MatchLogic::FindHintToyPriorityGoals(int slotsCount) {
    int freeSlots = slotsCount - static_cast<int>(targetIndexList.size());
    // A kind enters at its first goal toy from the left and counts every row toy of its kind.
    RowCounts counts;
    for (int index : targetIndexList) {
        const ToyData& toy = *toyDataList[static_cast<size_t>(index)];
        if (!toy.isGoal) continue;
        auto known = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == toy.id(); });
        if (known != counts.end()) continue;
        int same = 0;
        for (int other : targetIndexList)
            if (toyDataList[static_cast<size_t>(other)]->id() == toy.id()) ++same;
        counts.emplace_back(toy.id(), same);
    }
    if (counts.empty()) {
        if (freeSlots < 3) return {};
        return RandomGoalTriple();
    }
    int best = -1;
    const std::string* choice = nullptr;
    for (const auto& [id, count] : counts) {
        // Skips kinds with fewer toys than the best so far and kinds whose missing toys don't fit.
        // With slotsCount 8 and six toys in the row, 2 places are free: a kind with one toy needs
        // 2 and passes.
        if (count < best || 3 - count > freeSlots) continue;
        if (count == best) {
            // On a tie the later kind replaces the current choice in half of the draws.
            if (RandomRange(0, 2) == 1) choice = &id;
        } else {
            choice = &id;
            best = count;
        }
    }
    if (!choice) return {};
    return FindFromGround(*choice, 3 - best);
}

// Takes the kind with the most toys in the row, goal or not, and doesn't check for free places. An
// empty row falls back to a random goal triple.
std::vector<int> MatchLogic::FindHintToyPriorityNumber() {
    RowCounts counts;
    for (int index : targetIndexList) Count(counts, toyDataList[static_cast<size_t>(index)]->id());
    if (counts.empty()) return RandomGoalTriple();
    // A kind counts as a goal kind by its first record in toyDataList, wherever that toy is now.
    auto firstIsGoal = [this](const std::string& id) {
        for (const auto& toy : toyDataList)
            if (toy->id() == id) return toy->isGoal;
        return false;
    };
    int best = -1;
    const std::string* choice = nullptr;
    // On equal counts a goal kind displaces a non-goal kind; otherwise the leftmost stays. For the
    // row A, A, B, B with only B a goal, B wins and one more B is fetched.
    for (const auto& [id, count] : counts) {
        if (count < best) continue;
        if (count > best) {
            choice = &id;
            best = count;
        } else if (!firstIsGoal(*choice) && firstIsGoal(id)) {
            choice = &id;
        }
    }
    if (!choice) return {};
    return FindFromGround(*choice, 3 - best);
}

std::vector<int> MatchLogic::FindFromGround(const std::string& id, int count) const {
    std::vector<int> found;
    for (int index : groundIndexList) {
        // Tested before each toy, so a count of zero or less gives an empty list.
        if (static_cast<int>(found.size()) >= count) break;
        if (toyDataList[static_cast<size_t>(index)]->id() == id) found.push_back(index);
    }
    return found;
}

// Non-goal kinds are taken first, and goal kinds only if those fall short of count. The passes
// share seen, so a kind examined in the first is not examined again in the second.
std::vector<ToyDataPtr> MatchLogic::RemoveByStorm(int count) {
    std::vector<ToyDataPtr> picked;
    std::vector<std::string> seen;
    FindInIndexListByStorm(picked, seen, count, false);
    if (static_cast<int>(picked.size()) < count) FindInIndexListByStorm(picked, seen, count, true);
    // Toys are added three at a time, so only a count that is no multiple of three can be
    // overshot: a count of 4 collects 6, and the last two are released.
    if (static_cast<int>(picked.size()) > count) {
        // Dropped toys stay on the board, so they stay eligible for the next storm.
        for (size_t k = static_cast<size_t>(std::max(count, 0)); k < picked.size(); ++k) picked[k]->isChosenByLightning = false;
        picked.resize(static_cast<size_t>(std::max(count, 0)));
    }
    // Toys leave the board list only now, after both passes have read it. Goal counts drop without
    // goalChangedAction or winReachedAction being raised here.
    for (const auto& toy : picked) {
        EraseFirst(groundIndexList, toy->index);
        if (toy->isGoal) RemoveGoal(toy->id(), 1);
    }
    return picked;
}

void MatchLogic::FindInIndexListByStorm(std::vector<ToyDataPtr>& toyList, std::vector<std::string>& ids, int count,
                                        bool isGoal) {
    size_t length = groundIndexList.size();
    for (size_t position = 0; position < length && static_cast<int>(toyList.size()) < count; ++position) {
        const ToyDataPtr& toy = toyDataList[static_cast<size_t>(groundIndexList[position])];
        if (toy->isChosenByLightning || toy->isGoal != isGoal || toy->isSpecial) continue;
        if (std::find(ids.begin(), ids.end(), toy->id()) != ids.end()) continue;
        ids.push_back(toy->id());
        std::vector<ToyDataPtr> same;
        // Gathers the kind in record order, which can differ from board order after an undo. The
        // board test leaves out toys in the row and those already removed.
        for (const auto& record : toyDataList)
            if (record->id() == toy->id() && Contains(groundIndexList, record->index)) same.push_back(record);
        // One or two leftover toys of a kind stay unmarked on the board. The size test also stops
        // further triples once count is reached.
        for (size_t first = 0; first + 3 <= same.size() && static_cast<int>(toyList.size()) < count; first += 3) {
            for (size_t k = first; k < first + 3; ++k) {
                same[k]->isChosenByLightning = true;
                toyList.push_back(same[k]);
            }
        }
    }
}
