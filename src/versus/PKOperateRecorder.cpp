// PKOperateRecorder: ids, millisecond gaps and coin worth of the player's operations.
#include "versus/PKOperateRecorder.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "board/HintLogic.h"
#include "data/records/ItemType.h"
#include "engine/Time.h"
#include "shell/GameConfig.h"

namespace {

// Builds the log of one duel: each accepted operation gets the next id, the time since the one
// before and a coin worth added to the running cost. Start has to come first, because it sets both
// clock marks and the flag without which AddOperate does nothing. Save then works out the totals
// from those marks and serialises the queue. The payload builders are separate from this state and
// only make the text of an operation.
constexpr int64_t TicksPerMillisecond = 10000;

// The worth follows from the kind of operation alone, so it is the same however the player paid
// for it. A plain move is worth 0.
int CoinWorth(EPKOprate operate) {
    switch (operate) {
    case EPKOprate::Hint: return HintLogic::GetHintPrice(static_cast<int>(ItemType::Hint), 0);
    case EPKOprate::Shuffle: return HintLogic::GetHintPrice(static_cast<int>(ItemType::Shuffle), 0);
    case EPKOprate::Undo: return HintLogic::GetHintPrice(static_cast<int>(ItemType::Undo), 0);
    case EPKOprate::Revive: return GameConfig::PK::ReviveCost;
    case EPKOprate::Simple: break;
    }
    return 0;
}

} // namespace

std::string PKOperateRecorder::HintPayload(const std::string& kind, int moved) {
    return kind + "," + std::to_string(moved);
}

// The linear search keeps the kinds in order of first appearance, which a map would not: a, b, a
// gives "a,2|b,1". An empty list gives an empty string.
std::string PKOperateRecorder::RevivePayload(const std::vector<std::string>& takenKinds) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& kind : takenKinds) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == kind; });
        if (it == counts.end()) counts.emplace_back(kind, 1);
        else ++it->second;
    }
    std::string payload;
    for (const auto& [kind, count] : counts) {
        if (!payload.empty()) payload += '|';
        payload += kind + "," + std::to_string(count);
    }
    return payload;
}

int64_t PKOperateRecorder::NowTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(Engine::DeviceClock::Now().time_since_epoch()).count();
}

void PKOperateRecorder::Start(const std::string& levID) {
    cid = 0;
    baseTimeTicks = lastTimeTicks = NowTicks();
    isRecording = true;
    OperateQueue.Clear();
    // Set after Clear, so that clearing cannot wipe it.
    OperateQueue.levelId = levID;
}

void PKOperateRecorder::AddOperate(EPKOprate operate, const std::string& toyId) {
    if (!isRecording) return;
    PKOperate op;
    op.id = ++cid;
    op.operate = operate;
    op.toyId = toyId;
    // Whole milliseconds only: a gap of 15999 ticks is stored as 1. The rest is not carried into
    // the next gap, so the gaps can add up to less than the timeCost of Save.
    op.timeTicks = (NowTicks() - lastTimeTicks) / TicksPerMillisecond;
    OperateQueue.Enqueue(std::move(op));
    OperateQueue.cashCost += CoinWorth(operate);
    lastTimeTicks = NowTicks();
}

std::string PKOperateRecorder::Save(GameRecordResult result) {
    if (result == GameRecordResult::Win && OperateQueue.cashCost >= 1) result = GameRecordResult::WinWithItem;
    OperateQueue.gameResult = result;
    // The duration ends at the last recorded operation, not at this call; with no operation both
    // marks are equal and it is 0.
    OperateQueue.timeCost = (lastTimeTicks - baseTimeTicks) / TicksPerMillisecond;
    return nlohmann::ordered_json(OperateQueue).dump(2);
}
