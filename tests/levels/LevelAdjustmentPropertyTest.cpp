// Ten thousand random level results over both schemes: the grade stays in its scheme, the clock stays
// positive and the goal and board counts stay whole triples.
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "AdjustFixture.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "levels/LevelSourceFake.h"

namespace {

using namespace AdjustTest;

class LevelAdjustmentPropertyTest : public AdjustFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Every result saves two records with a synced write; a memory-backed folder, where the
    // machine has one, keeps twenty thousand of them quick.
    void SetUp() override {
        AdjustFixture::SetUp();
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) {
            memoryDir = std::filesystem::path("/dev/shm") / dataDir.filename();
            std::filesystem::create_directories(memoryDir, ec);
            if (!ec) {
                Engine::Application::SetPersistentDataPath(memoryDir);
                DataMng::ResetInstance();
            }
        }
    }
    void TearDown() override {
        AdjustFixture::TearDown();
        std::error_code ec;
        if (!memoryDir.empty()) std::filesystem::remove_all(memoryDir, ec);
    }
    std::filesystem::path memoryDir;
};

TEST_P(LevelAdjustmentPropertyTest, RandomResultsKeepTheLevelsPlayable) {
    bool timeScheme = GetParam();
    Start(timeScheme);
    std::mt19937 rng(timeScheme ? 7 : 11);
    Engine::Random::InitState(5);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng); };
    // Levels of whole triples, some with a special toy among the board.
    TestSupport::LevelSourceFake::Use([&](int lev) -> std::optional<LevelData> {
        LevelData data = DefaultLevel(lev);
        data.duration = draw(30, 300);
        data.goals.clear();
        data.board.clear();
        for (int k = draw(1, 4); k > 0; --k) data.goals.push_back({"g" + std::to_string(k), 3 * draw(1, 6)});
        for (int k = draw(1, 6); k > 0; --k) data.board.push_back({"b" + std::to_string(k), 3 * draw(1, 12)});
        if (draw(0, 3) == 0) data.board.push_back({"lightning", 3});
        data.failNumFirst = draw(0, 3);
        data.failNumSecond = draw(0, 6);
        data.expStar = draw(0, 3);
        return data;
    });
    int maxGrade = timeScheme ? LevelAdjustData::SelfTimeSchameGradeMax : LevelAdjustData::SelfSchameGradeMax;
    Player().Level = 1;
    // Ten thousand results in all, half under each scheme.
    for (int round = 0; round < 5000; ++round) {
        auto level = Manager().LoadLevel(Player().Level);
        ASSERT_TRUE(level);
        int action = draw(0, 9);
        if (action < 5) {
            Win(draw(0, level->duration + 60));
            if (Player().Level > 400) Player().Level = draw(1, 60);
        } else if (action < 8) {
            Fail(draw(0, level->GetGoalsCount()), draw(0, level->GetBoardsCount()), action == 7);
        } else {
            Send(YarvEventName::UseItem);
        }
        const auto& record = Record();
        int grade = timeScheme ? record.SelfTimeSchameGrade : record.SelfSchameGrade;
        ASSERT_GE(grade, 0);
        ASSERT_LE(grade, maxGrade);
        ASSERT_TRUE(record.CurLevelData);
        ASSERT_GT(record.CurLevelData->duration, 0);
        if (timeScheme) {
            ASSERT_GT(record.CurLevelRealDuration, 0);
        }
        for (const auto& list : {record.CurLevelData->goals, record.CurLevelData->board}) {
            for (const auto& item : list) {
                ASSERT_GT(item.count, 0) << round;
                ASSERT_EQ(item.count % 3, 0) << round << " " << item.id;
            }
        }
        ASSERT_GE(Sum(record.CurLevelData->board), std::min(9, Sum(level->board))) << round;
    }
    // The grading happened and moved.
    EXPECT_GT(timeScheme ? Record().SelfTimeSchameGrade : Record().SelfSchameGrade, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, LevelAdjustmentPropertyTest, ::testing::Values(true, false));

} // namespace
