// One duel side's rules over toy indexes: the board list, the slot row and its put-in order.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "versus/OfflinePKLogic.h"

/// A force a shuffle throws one board toy with.
struct PKShuffleForce {
    int index = 0;
    float x = 0, y = 0, z = 0;
};

/// The side's toy objects, when a board shows it; without one the rules run on indexes alone.
class IPKSideBoard {
public:
    virtual ~IPKSideBoard() = default;
    /// Whether the toy of `index` lies on this side's board.
    virtual bool HasBoardToy(int index) = 0;
    /// Moves a chosen board toy into the row at `animSpeed`.
    virtual void PlaceChosen(int index, float animSpeed) = 0;
    /// Throws an undone row toy back onto the board; false when the row has no toy of `index`.
    virtual bool EjectBack(int index, int direction) = 0;
    /// Pushes one board toy's rigid body.
    virtual void AddForce(const PKShuffleForce& force) = 0;
    /// Every board toy disappears at once.
    virtual void ClearToys() = 0;
};

class PKMatchLogic {
public:
    explicit PKMatchLogic(bool isSelf);

    SLOTS_MAX currentSlotsMax = SLOTS_MAX::SEVEN;
    std::vector<ToyDataPtr> toyDataList;
    std::vector<int> groundIndexList;
    std::vector<int> targetIndexList;
    std::vector<int> targetPool;
    bool isSelf;
    /// Shown by a board of this side; may be null.
    IPKSideBoard* board = nullptr;
    /// Draws of the hint's empty-row choice and the shuffle; the engine's generator by default.
    std::shared_ptr<IPKRandom> random;
    /// Whether boosters may move toys (the controller's touch flag); on when unset.
    std::function<bool()> isGamingTouch;
    std::function<void(const ToyData&)> selectToyAction;
    std::function<void()> matchToyAction;

    int SlotsMax() const { return currentSlotsMax == SLOTS_MAX::EIGHT ? 8 : 7; }

    /// Deep copies of `toys`, all on the board in that order.
    void initLevelData(const std::vector<ToyDataPtr>& toys);
    void ClearToys();
    /// The toy of `index`, or null.
    ToyDataPtr Find(int index) const;

    /// Puts a board toy into the row right after the last of its kind (else at the right end).
    void selectToy(int index);
    /// Every triple in the row, left to right; marks their toys as matching.
    std::vector<MatchData> GetMatchDataList();
    void DeleteMatchDatas(const std::vector<MatchData>& matches);

    bool checkWin() const { return groundIndexList.empty() && targetIndexList.empty(); }
    bool checkOutOfSlots() const { return static_cast<int>(targetIndexList.size()) >= SlotsMax(); }
    bool checkOver() const { return groundIndexList.empty() || checkOutOfSlots(); }
    bool checkOutOfSlotsWithOutMatch();

    /// The toys a hint brings: the row's strongest kind completed, or a random board kind.
    std::optional<std::vector<int>> GetHintToys();
    bool CanHint();
    /// The first `count` board toys of kind `id`, in board-list order; none when there are none.
    std::optional<std::vector<int>> FindFromGround(const std::string& id, int count) const;
    /// Puts chosen board toys into the row; none when touch is off or nothing was given.
    std::optional<std::vector<int>> findToyMatch(const std::optional<std::vector<int>>& indexes, float animSpeed);

    bool CanUndo() const;
    /// Takes the newest put-in toy back to the board's list; -1 when the row record is empty.
    int UndoData();
    void Undo();
    /// Throws every board toy; the forces in board order.
    std::vector<PKShuffleForce> shuffleToys();
    /// The revive's choice: the row's strongest kinds, each completed to a triple.
    std::vector<int> FindIdxsForRevive() const;

private:
    /// The row's kinds in order of first appearance with their counts, strongest first (stable).
    std::vector<std::pair<std::string, int>> RowKindsByCount() const;
    IPKRandom& Random();
};
