// PKOperatePlayer: the time factor, the schedule with its catch-up, and each operation on the
// opponent's side.
#include "versus/PKOperatePlayer.h"

#include <cmath>
#include <exception>

#include "engine/Debug.h"
#include "shell/GameConfig.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKMatchLogic.h"

namespace {

/// "id,count" pairs separated by bars; a part that does not fit is dropped.
std::vector<std::pair<std::string, int>> Pairs(const std::string& text) {
    // "a,2|b,1" gives (a, 2) and (b, 1), in that order.
    std::vector<std::pair<std::string, int>> out;
    size_t start = 0;
    // The equal case handles an empty text or a trailing bar, whose empty part is passed over
    // without a warning.
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        size_t comma = part.find(',');
        if (comma != std::string::npos) {
            try {
                // std::stoi throws on a count that is not a number or does not fit an int;
                // catching it inside the loop loses that part only.
                out.emplace_back(part.substr(0, comma), std::stoi(part.substr(comma + 1)));
            } catch (const std::exception&) {
                Engine::Debug::LogWarning("bad replay payload part: " + part);
            }
        } else if (!part.empty()) {
            Engine::Debug::LogWarning("bad replay payload part: " + part);
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

} // namespace

// The side is held by reference and must outlive the player; the board and the clock are shared.
PKOperatePlayer::PKOperatePlayer(PKMatchLogic& side, std::shared_ptr<IPKReplayBoard> board,
                                 std::shared_ptr<IPKDuelClock> clock)
    : side_(side), board_(std::move(board)), clock_(std::move(clock)) {}

PKGameResult PKOperatePlayer::GetRecordResult() const { return PKGameCtrl::RecordResult(operateQueue.gameResult); }

float PKOperatePlayer::TimeScale(const PKOperateQueue& queue, const PKGameInfo& info, int levelItemCount,
                                 PKGameEnterType type) {
    if (type != PKGameEnterType::Simple) return 1;
    // Whole-number division drops the fraction: 60500 ms counts as 60 s, and a recording under one
    // second gives 0, which leads to factor 1 below.
    const int64_t wholeSeconds = queue.timeCost / 1000;
    float scale = 1;
    switch (queue.gameResult) {
    case GameRecordResult::OutOfSpace: {
        const float ops = static_cast<float>(queue.operateQueues.size());
        if (wholeSeconds <= 0 || levelItemCount <= 0) {
            Engine::Debug::LogWarning("replay time factor has no divisor; playing at 1");
            return 1;
        }
        // With an expected 120 s, 50 operations, 100 level items and a 40 s recording, the factor
        // is 120 * 50 / 100 / 40 = 1.5.
        scale = info.expPlayerPlayTime * ops / static_cast<float>(levelItemCount) / static_cast<float>(wholeSeconds);
        break;
    }
    case GameRecordResult::Win:
    case GameRecordResult::WinWithItem:
        if (wholeSeconds <= 0) {
            Engine::Debug::LogWarning("replay time factor has no divisor; playing at 1");
            return 1;
        }
        // An expected 90 s against a recorded 60 s gives 1.5, so each recorded delay lasts half as
        // long again.
        scale = info.expRobotPlayTime / static_cast<float>(wholeSeconds);
        break;
    default: return 1;
    }
    if (!std::isfinite(scale) || scale <= 0) {
        Engine::Debug::LogWarning("replay time factor " + std::to_string(scale) + " is unusable; playing at 1");
        return 1;
    }
    return scale;
}

void PKOperatePlayer::Start(const PKGameInfo& info, int levelItemCount, float passedTime, PKGameEnterType type) {
    // Disarms any timer left from an earlier run before the state is replaced.
    ++generation_;
    // Works on a copy, so taking operations out leaves the caller's recording whole.
    operateQueue = info.operateQueue.value_or(PKOperateQueue{});
    curOperate.reset();
    // Moves the start back by the time already passed: with 5 s passed, CurTimeTicks begins near
    // 5000, and operations due before then play in catch-up.
    baseTimeTicks = static_cast<int64_t>(std::llround((clock_->Now() - passedTime) * 1e7));
    logicUsedTicks = 0;
    isRunning = true;
    // Must be set before GoNext, whose SetTimer scales the first delay with it.
    expTimeScale = TimeScale(operateQueue, info, levelItemCount, type);
    Engine::Debug::Log("replay time factor " + std::to_string(expTimeScale));
    GoNext();
}

int64_t PKOperatePlayer::CurTimeTicks() const {
    const auto now = static_cast<int64_t>(std::llround(clock_->Now() * 1e7));
    // 10000 ticks of 100 ns make one millisecond, the unit of logicUsedTicks.
    return (now - baseTimeTicks) / 10000;
}

void PKOperatePlayer::GoNext() {
    if (operateQueue.TryDequeue(curOperate)) {
        SetTimer();
        return;
    }
    Engine::Debug::Log("replay used " + std::to_string(logicUsedTicks / 1000) + " s");
}

void PKOperatePlayer::SetTimer() {
    if (!curOperate) return;
    // Taking a new generation cancels the timer armed before, so at most one pending step can
    // still act.
    const int mine = ++generation_;
    // With 10000 ms used, a recorded delay of 2000 and factor 1.5, the step is due at 13000. At
    // 12000 it waits 1000 ms at normal speed; at 14000 it is late and takes the catch-up branch.
    const double due = static_cast<double>(logicUsedTicks) + expTimeScale * static_cast<double>(curOperate->timeTicks);
    double wait;
    if (due >= static_cast<double>(CurTimeTicks())) {
        wait = due - static_cast<double>(CurTimeTicks());
        pendingSpeed = 1;
    } else {
        // A late step waits its recorded delay, without the time factor, divided by the chasing
        // speed.
        wait = static_cast<double>(curOperate->timeTicks) / GameConfig::PK::ChasingSpeed;
        pendingSpeed = GameConfig::PK::ChasingSpeed;
    }
    if (wait < 0) wait = 0;
    const float speed = pendingSpeed;
    clock_->After(static_cast<float>(wait / 1000.0), [this, mine, speed] {
        if (mine != generation_) return;
        PlayStep(speed);
    });
}

void PKOperatePlayer::PlayStep(float speed) {
    if (!isRunning) return;
    if (curOperate) {
        // A copy, because the operation may end the duel and Stop then resets curOperate while it
        // is still in use.
        const PKOperate op = *curOperate;
        try {
            Perform(op, speed);
        } catch (const std::exception& e) {
            // One failed operation never ends the replay.
            Engine::Debug::LogError("replay operation " + std::to_string(op.id) + " failed: " + e.what());
        }
        if (!isRunning) return; // the operation ended the duel
        // Adds the planned delay and not the time really spent, so lateness stays visible to
        // SetTimer until the replay has caught up. A failed operation counts as well.
        logicUsedTicks += static_cast<int64_t>(expTimeScale * static_cast<float>(op.timeTicks));
    }
    GoNext();
}

// Only the timer is cancelled; curOperate stays for Resume to arm again. The base time does not
// move, so if the clock runs on meanwhile, the step may come back late and play in catch-up.
void PKOperatePlayer::Pause() {
    if (isRunning) ++generation_;
}

void PKOperatePlayer::Resume() {
    if (!isRunning) return;
    if (curOperate) SetTimer();
    else GoNext();
}

// Clearing isRunning also makes a later Resume do nothing; the operations still queued are kept.
void PKOperatePlayer::Stop() {
    isRunning = false;
    curOperate.reset();
    ++generation_;
}

// Returns fewer than `count` when the board runs short. Toys of equal height are taken in board
// order.
std::vector<int> PKOperatePlayer::Lowest(const std::string& id, int count) {
    auto toys = board_->BoardToys(id);
    std::vector<int> found;
    for (int k = 0; k < count; ++k) {
        if (toys.empty()) {
            Engine::Debug::LogWarning("find toy failed!! " + id + "," + std::to_string(count));
            break;
        }
        size_t best = 0;
        for (size_t i = 1; i < toys.size(); ++i)
            if (toys[i].second < toys[best].second) best = i;
        found.push_back(toys[best].first);
        // Removing the pick keeps the next round from choosing the same toy again.
        toys.erase(toys.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return found;
}

bool PKOperatePlayer::MatchLowest(const std::string& toyIds, float speed) {
    std::vector<int> chosen;
    for (auto& [id, count] : Pairs(toyIds)) {
        auto some = Lowest(id, count);
        chosen.insert(chosen.end(), some.begin(), some.end());
    }
    if (chosen.empty()) {
        Engine::Debug::LogWarning("find toy failed!! " + toyIds);
        return false;
    }
    // All pairs go over in one call, in the order listed. The result is not examined, so true
    // means that toys were found, not that they moved.
    side_.findToyMatch(chosen, speed);
    return true;
}

void PKOperatePlayer::Perform(const PKOperate& op, float speed) {
    switch (op.operate) {
    case EPKOprate::Simple: {
        auto toys = board_->BoardToys(op.toyId);
        // A full row refuses the toy here because selectToy does not test the limit itself.
        if (toys.empty() || side_.checkOutOfSlots()) {
            Engine::Debug::LogWarning("find toy failed !!! " + op.toyId);
            return;
        }
        // A plain pick takes the highest toy of the kind, unlike the boosters, which take the
        // lowest.
        size_t best = 0;
        for (size_t i = 1; i < toys.size(); ++i)
            if (toys[i].second > toys[best].second) best = i;
        // The lists change before the toy moves, the same order findToyMatch keeps.
        side_.selectToy(toys[best].first);
        board_->MoveToRow(toys[best].first, speed);
        return;
    }
    case EPKOprate::Hint:
        // Announced only when toys were found, whereas shuffle and undo are announced regardless
        // of their outcome.
        if (MatchLowest(op.toyId, speed)) board_->AnnounceItem(ItemType::Hint, speed);
        return;
    case EPKOprate::Shuffle:
        side_.shuffleToys();
        board_->AnnounceItem(ItemType::Shuffle, speed);
        return;
    case EPKOprate::Undo:
        side_.Undo();
        board_->AnnounceItem(ItemType::Undo, speed);
        return;
    case EPKOprate::Revive:
        if (MatchLowest(op.toyId, speed)) board_->AnnounceRevive(speed);
        return;
    }
    // Every case returns, so only a value without a case gets here; it is logged and the replay
    // goes on.
    Engine::Debug::LogWarning("unknown replay operation " + std::to_string(static_cast<int>(op.operate)));
}
