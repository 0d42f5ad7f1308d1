// Records the player's own duel operations in the recorded-game form, timed by the device clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/PKOperateQueue.h"

class PKOperateRecorder {
public:
    /// Id of the last operation recorded.
    int cid = 0;
    /// 100 ns ticks of the device clock when recording started.
    int64_t baseTimeTicks = 0;
    /// Same clock, when the previous operation was recorded.
    int64_t lastTimeTicks = 0;
    PKOperateQueue OperateQueue;
    bool isRecording = false;

    /// Starts a recording of level text `levID` (clears the queue, ids restart at 1).
    void Start(const std::string& levID);
    /// Appends one operation and adds its coin worth; nothing while not recording.
    void AddOperate(EPKOprate operate, const std::string& toyId);
    /// Finishes the recording with `result` (a paid win becomes WinWithItem); its indented JSON.
    std::string Save(GameRecordResult result);

    /// A hint's payload: the kind it completed and the toys it moved.
    static std::string HintPayload(const std::string& kind, int moved);
    /// A revive's payload from the kinds of the toys it took, in order: "kind,count" per kind in
    /// order of first appearance, joined by "|".
    static std::string RevivePayload(const std::vector<std::string>& takenKinds);
    /// The device clock in 100 ns ticks.
    static int64_t NowTicks();
};
