// Performance grading: board scaling by grade, per-window scores against expected stars, board
// removal after failures.
#include "levels/LA_PerformanceSchame.h"

#include <algorithm>
#include <cmath>

#include "data/records/DataMng.h"
#include "levels/LA_SchemeSteps.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/WinContinuityLogic.h"
#include "shell/GameConfig.h"

namespace {

using Config = GameConfig::LevelAdjustment;

// Scales the board of a loaded level by the player's grade and moves that grade by comparing
// scores with expectations over a window of levels. Wins, failures and item uses add to sums in
// the saved adjustment record, and a win on the window's last level weighs them and starts the
// next window. Failures also shrink the stored current level, which LoadLevel hands out again on a
// retry. The failure count links the two paths: a win reads it before clearing it.
LevelAdjustData& Record() { return *DataMng::Instance().LevelAdjustData; }
int PlayerLevel() { return DataMng::Instance().PlayerData->Level; }

} // namespace

void LA_PerformanceSchame::UserAbilityInit() {
    auto& record = Record();
    if (const PCDGroup* row = LA_SchemeSteps::RowForTime(Config::SelfProductScheme, record.ConsumingTime)) {
        // When no row holds the play time, the grade and the next grading level stay as they were.
        record.SelfSchameGrade = row->groupId;
        record.NextGradingLevel = Config::PCDStartLevel + Config::PCDLoopLevel;
    }
    record.Save();
}

float LA_PerformanceSchame::GetBoardItemsMultiplier() {
    return LA_SchemeSteps::GradeMultiplier(Config::SelfProductScheme, &LevelAdjustData::SelfSchameGrade,
                                           [this] { UserAbilityInit(); });
}

std::optional<LevelData> LA_PerformanceSchame::LoadLevel(int lev) {
    return LA_SchemeSteps::LoadShapedLevel(lev, [this](LevelData& level, bool beyondGrading) {
        // The clock is stretched only past the grading levels and rounded up to whole seconds,
        // while the board always passes through the grade's factor.
        if (beyondGrading)
            level.duration =
                static_cast<int>(std::ceil(Config::TimeModeLevelTimeMultiplier() * static_cast<float>(level.duration)));
        level.board = LevelAdjustmentLogic::ItemArrMultiple(level.board, GetBoardItemsMultiplier(), 9, 1);
    });
}

void LA_PerformanceSchame::OnLevelCompleted(const LevelCompletedEventParams& eventParams) {
    auto& record = Record();
    int level = PlayerLevel();
    if (level >= Config::PCDStartLevel) {
        // The window that holds this level. With a start of 13 and a loop of 20, level 40 gives 40
        // - 27 % 20 = 33 as the lower end and 52 as the upper.
        int lower = level - (level - Config::PCDStartLevel) % Config::PCDLoopLevel;
        int upper = lower + Config::PCDLoopLevel - 1;
        // A target outside the window moves to its last level. The counters are kept, so a window
        // that ended with too few wins carries over into the next.
        if (record.NextGradingLevel < lower || record.NextGradingLevel > upper) record.NextGradingLevel = upper;

        const auto& played = eventParams.CurLevelData ? eventParams.CurLevelData : record.CurLevelData;
        float duration = played ? static_cast<float>(played->duration) : 0.0f;
        int streak = WinContinuityLogic::CurWinContinuityLevel();
        // Each win of the current streak counts as three more seconds: 30 seconds with a streak of
        // 4 become 42, which on a clock of 100 leaves 0.58 and scores 2 instead of 3.
        float used = static_cast<float>(eventParams.ConsumingTime + 3 * streak);
        float share = (duration - used) / duration;
        // Compared as double, where the float nearest to 0.6 lies just above 0.6, so exactly 60 of
        // 100 seconds left still scores 3.
        int score = static_cast<double>(share) > 0.6 ? 3 : static_cast<double>(share) > 0.3 ? 2 : 1;

        record.PerformanceCount += 1;
        // A level failed before this win scored nothing; its expectation counted at the first failure.
        if (record.SelfFailedCount == 0) {
            record.PerfomanceScoreSum += score;
            record.PrePerfomanceScoreSum += LevelAdjustmentLogic::GetCurLevelPrePerformanceScore(level);
        }
        if (record.NextGradingLevel == level && record.PerformanceCount >= Config::PCDLoopLevel) {
            // Too many item uses block the grade change, yet the window is closed all the same. A
            // rate of 0.5 over 20 levels allows 10 uses.
            if (Config::UsedHintItemRate * static_cast<float>(Config::PCDLoopLevel) >= static_cast<float>(record.UsedHintCount))
                UpdateGrading();
            record.PerfomanceScoreSum = 0;
            record.PrePerfomanceScoreSum = 0;
            record.PerformanceCount = 0;
            record.UsedHintCount = 0;
            record.NextGradingLevel += Config::PCDLoopLevel;
        }
    }
    record.SelfFailedCount = 0;
    record.SelfResidualProgressMinValue = 1;
    record.Save();
}

void LA_PerformanceSchame::UpdateGrading() {
    auto& record = Record();
    float expected = static_cast<float>(record.PrePerfomanceScoreSum);
    float scored = static_cast<float>(record.PerfomanceScoreSum);
    const auto& rows = Config::SelfProductScheme;
    // With an expectation of 40 and limits of 1.2 and 0.8, a score above 48 raises the grade, one
    // below 32 lowers it, and anything between leaves it. The end rows stop the step, and the
    // caller saves.
    if (Config::SelfCompetitionIgnoreUpperLimit() * expected < scored) {
        if (record.SelfSchameGrade != rows.back().groupId) record.SelfSchameGrade += 1;
    } else if (scored < Config::SelfCompetitionIgnoreLowerLimit() * expected) {
        if (record.SelfSchameGrade != rows.front().groupId) record.SelfSchameGrade -= 1;
    }
}

void LA_PerformanceSchame::OnLevelFailure(const LevelFailureEventParams& eventParams) {
    auto& record = Record();
    int level = PlayerLevel();
    // Tested before the count goes up, so repeated failures of one level add its expectation once.
    if (level >= Config::PCDStartLevel && record.SelfFailedCount == 0)
        record.PrePerfomanceScoreSum += LevelAdjustmentLogic::GetCurLevelPrePerformanceScore(level);
    record.SelfFailedCount += 1;
    if (record.CurLevelData) {
        int total = record.CurLevelData->GetItemsCount();
        if (total > 0) {
            float left = static_cast<float>(eventParams.ResidualGoalCount + eventParams.ResidualBoardCount) /
                         static_cast<float>(total);
            // The smallest share left is kept, so the best attempt decides how much is removed.
            record.SelfResidualProgressMinValue = std::min(record.SelfResidualProgressMinValue, left);
        }
        float factor = 1;
        if (record.SelfFailedCount == record.CurLevelData->failNumFirst) {
            // If the best attempt left 0.2 of the toys, the first threshold keeps 0.9 of the board
            // and the second 0.8. The reset makes the second threshold judge only the attempts
            // after the first.
            factor = 1 - 0.5f * record.SelfResidualProgressMinValue;
            record.SelfResidualProgressMinValue = 1;
        } else if (record.SelfFailedCount == record.CurLevelData->failNumSecond) {
            factor = 1 - record.SelfResidualProgressMinValue;
        }
        record.CurLevelData->board = LevelAdjustmentLogic::ItemArrMultiple(record.CurLevelData->board, factor, 9, 1);
    }
    record.Save();
}

void LA_PerformanceSchame::OnLevelQuit(const LevelFailureEventParams& eventParams) { OnLevelFailure(eventParams); }

void LA_PerformanceSchame::OnUseItem(BaseEventParams*) {
    if (PlayerLevel() < Config::PCDStartLevel) return;
    Record().UsedHintCount += 1;
    Record().Save();
}

int LA_PerformanceSchame::GetEaseNum() {
    const auto& record = Record();
    if (!record.CurLevelData) return 0;
    // The higher threshold is tested first, since a count that reaches it normally passes the
    // lower one too.
    if (record.SelfFailedCount >= record.CurLevelData->failNumSecond) return 2;
    if (record.SelfFailedCount >= record.CurLevelData->failNumFirst) return 1;
    return 0;
}

int LA_PerformanceSchame::GetAbilityGroup() { return Record().SelfSchameGrade; }

int LA_PerformanceSchame::GetCurLevelFailNumFirst(int) {
    return Record().CurLevelData ? Record().CurLevelData->failNumFirst : 0;
}

int LA_PerformanceSchame::GetCurLevelFailNumSecond(int) {
    return Record().CurLevelData ? Record().CurLevelData->failNumSecond : 0;
}
