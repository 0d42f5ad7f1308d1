// The rule state of the level being played: board and slot-row lists, goals, matching, end tests,
// undo, put-back and the hint and storm searches.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/ToyData.h"
#include "engine/Component.h"

/// One instance per game scene (`instance`). Indexes passed in are trusted: an index outside
/// `toyDataList` is a caller's error.
class MatchLogic : public Engine::Component {
public:
    MatchLogic();
    ~MatchLogic() override;

    static inline MatchLogic* instance = nullptr;

    SLOTS_MAX currentSlotsMax = SLOTS_MAX::SEVEN;
    /// Every record of the attempt; position = index.
    std::vector<ToyDataPtr> toyDataList;
    /// Toys on the board: the controller's order, then toys back from the row.
    std::vector<int> groundIndexList;
    /// Toys in the row, left to right.
    std::vector<int> targetIndexList;
    /// The same toys in the order they entered the row, oldest first.
    std::vector<int> targetPool;
    /// Remaining goal toys on the board by id, in the order the ids were first added.
    std::vector<std::pair<std::string, int>> goalsDic;
    int slotsMax = 8;
    int matchHeadTIndex = -1;
    std::vector<int> matchIndexList;
    int currentLevel = 1;
    bool isTimeout = false;

    std::function<void(const ToyDataPtr&)> selectToyAction;
    std::function<void()> matchToyAction;
    std::function<void()> goalChangedAction;
    std::function<void(bool)> checkWarnOutOfSlotsAction;
    /// Raised when a pick leaves every goal met: the level controller stops taps at once.
    std::function<void()> winReachedAction;
    /// Draws an integer in [min, max); the engine's shared generator unless a test injects one.
    std::function<int(int, int)> randomRange;

    /// Board set-up: the row of seven and the player's level.
    void initGameData();
    /// Level start: a clean state loaded with the controller's records (numbered 0, 1, 2 ...).
    void initLevelData(const std::vector<ToyDataPtr>& levelToys);
    void clearLevelData();
    /// Reward toys added during the level; their indexes follow the existing records.
    void AddToys(const std::vector<ToyDataPtr>& toys);
    void AddGoal(const std::string& id, int count);
    /// Only for an id that is a goal id.
    void RemoveGoal(const std::string& id, int count);
    void setIsTimeout(bool value) { isTimeout = value; }

    /// Puts a board toy into the row beside the last toy of its kind. No capacity test: the board
    /// refuses taps on a full row, and a hint move may overfill it until its triple matches.
    void selectToy(int index);
    /// The matches in the row, marking their toys; only the row view's match pass calls it.
    std::vector<MatchData> GetMatchDataList();
    void DeleteMatchDatas(const std::vector<MatchData>& matches);

    bool checkWin() const;
    bool checkOutOfSlots() const;
    /// A full row that no match will relieve (marks the matches it finds, as GetMatchDataList).
    bool checkOutOfSlotsWithOutMatch();
    bool checkOver() const;
    int LeftGoals() const;
    int LeftBoards() const;

    /// A toy the player put in by hand is in the row.
    bool CanUndo() const;
    /// Takes the newest toy of the row back to the board; requires a non-empty row.
    int UndoData();
    /// Every row toy back to the board (a continue after a full row).
    void putbackTargetData();

    /// Board toys the Hint booster moves into the row, in order; empty when there is no hint.
    std::vector<int> GetHintToys();
    bool CanHint();
    std::vector<int> FindHintToyPriorityGoals(int slotsCount);
    std::vector<int> FindHintToyPriorityNumber();
    /// The first `count` board toys of kind `id`, in board order (fewer when the board has fewer).
    std::vector<int> FindFromGround(const std::string& id, int count) const;
    /// Whole triples of board toys for a storm, non-goal kinds first; they leave the board.
    std::vector<ToyDataPtr> RemoveByStorm(int count);
    void FindInIndexListByStorm(std::vector<ToyDataPtr>& toyList, std::vector<std::string>& ids, int count, bool isGoal);

private:
    int* FindGoal(const std::string& id);
    int RandomRange(int minInclusive, int maxExclusive) const;
    /// Picks one board goal toy at random and gives it with two more of its kind.
    std::vector<int> RandomGoalTriple();
};
