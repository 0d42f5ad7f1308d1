// The recorded opponent: plays its recording's operations on the opponent's side at the recorded
// moments, stretched to the expected finishing time, and catches up at a faster speed when late.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/ItemType.h"
#include "versus/IPKDuelSides.h"
#include "versus/PKGameInfo.h"

class PKMatchLogic;

/// The opponent's board as the replay sees it: its toys, the move into its row and the
/// announcements of its boosters.
class IPKReplayBoard {
public:
    virtual ~IPKReplayBoard() = default;
    /// The board toys of catalogue id `id` in board order, each as (index, height).
    virtual std::vector<std::pair<int, float>> BoardToys(const std::string& id) = 0;
    /// Takes a board toy into the row at `speed`.
    virtual void MoveToRow(int index, float speed) = 0;
    virtual void AnnounceItem(ItemType /*type*/, float /*speed*/) {}
    virtual void AnnounceRevive(float /*speed*/) {}
};

class PKOperatePlayer : public IPKReplay {
public:
    PKOperatePlayer(PKMatchLogic& side, std::shared_ptr<IPKReplayBoard> board, std::shared_ptr<IPKDuelClock> clock);

    int64_t baseTimeTicks = 0; // 100 ns ticks
    int64_t logicUsedTicks = 0; // milliseconds
    PKOperateQueue operateQueue;
    std::optional<PKOperate> curOperate;
    bool isRunning = false;
    float expTimeScale = 1;
    /// The speed the pending step plays at.
    float pendingSpeed = 1;

    void Start(const PKGameInfo& info, int levelItemCount, float passedTime, PKGameEnterType type) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    bool HasOperationsLeft() override { return HasNext(); }
    bool HasNext() const { return !operateQueue.operateQueues.empty(); }
    PKGameResult GetRecordResult() const;
    /// The recording's time factor; 1, after a warning, when it has no finite positive value.
    static float TimeScale(const PKOperateQueue& queue, const PKGameInfo& info, int levelItemCount, PKGameEnterType type);

    void GoNext();
    void SetTimer();
    void PlayStep(float speed);
    /// Milliseconds on the replay's timeline.
    int64_t CurTimeTicks() const;

private:
    void Perform(const PKOperate& op, float speed);
    std::vector<int> Lowest(const std::string& id, int count);
    /// Matches the lowest toys of each "id,count" listed in `toyIds`; false, after a warning, when none is found.
    bool MatchLowest(const std::string& toyIds, float speed);
    PKMatchLogic& side_;
    std::shared_ptr<IPKReplayBoard> board_;
    std::shared_ptr<IPKDuelClock> clock_;
    /// Bumped on every cancel; a timer of an older generation does nothing.
    int generation_ = 0;
};
