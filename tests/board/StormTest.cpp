// Storm strikes on the virtual clock: their pace, a missing toy, a stopped level, and the bolts'
// return to their pool.
#include <gtest/gtest.h>

#include "board/BoardWorld.h"
#include "board/Lightning.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace BoardTest;

namespace {

// Runs storms on a real board and records when each strike asks for a bolt. TakeStorm first takes
// the toys out of the rules, while their board objects stay until they are struck. Board Storm
// then calls Pop for each strike, which reuses a returned bolt or makes a new one. A bolt hands
// itself back through its callback, so the counts of bolts made, returned and pooled show whether
// any was lost.
class StormTest : public BoardWorld {
protected:
    /// A bolt of the screen's effect layer: a flash and a cloud that stops after 0.4 s.
    Lightning* MakeBolt() {
        auto* bolt = Lightning::Create(canvasRoot());
        // Switching the bolt off before pooling it pairs with Pop, which switches on new and
        // reused bolts alike.
        bolt->pushLightning = [this](Lightning* l) {
            l->gameObject()->SetActive(false);
            pool.push_back(l);
            ++returned;
        };
        ++made;
        return bolt;
    }
    Lightning* Pop() {
        strikes.push_back(Time::time());
        Lightning* l = nullptr;
        if (pool.empty()) {
            l = MakeBolt();
        } else {
            l = pool.back();
            pool.pop_back();
        }
        l->gameObject()->SetActive(true);
        return l;
    }
    /// Takes a storm of `count` out of the rules and freezes its toys, as the in-level screen does.
    std::vector<ToyDataPtr> TakeStorm(int count) {
        auto records = logic->RemoveByStorm(count);
        for (const auto& r : records) board->FindToy(r->index)->setSelect(MatchType::Simple);
        return records;
    }
    void Run(const std::vector<ToyDataPtr>& records) {
        auto task = board->Storm(records, [this] { return Pop(); });
        // Nine strikes 0.2 s apart need about 1.6 s, well inside the 4 s that 400 frames of 0.01 s
        // allow.
        StepUntil([&task] { return task.IsCompleted(); }, 400, 0.01f);
        ASSERT_TRUE(task.IsSucceeded());
    }

    std::vector<Lightning*> pool;
    std::vector<double> strikes;
    int made = 0, returned = 0;
};

TEST_F(StormTest, StrikesComeEveryPointTwoSecondsAndAMissingToyIsSkipped) {
    ASSERT_TRUE(Start("aaabbbcccDDD"));
    Frames(20);
    auto records = TakeStorm(9);
    ASSERT_EQ(records.size(), 9u);
    Toy* gone = board->FindToy(records[4]->index);
    // The board forgets the toy before its object is destroyed, so its list never holds a dead
    // pointer. The storm's record of it remains, which is what makes the later lookup fail.
    board->RemoveToy(gone);
    DestroyImmediate(gone->gameObject());

    double t0 = Time::time();
    Run(records);
    ASSERT_EQ(strikes.size(), 8u);
    // The tolerance of 0.015 s is one and a half frames. A skipped toy that still cost its wait
    // would show up as a gap of 0.4 s.
    for (size_t i = 1; i < strikes.size(); ++i)
        EXPECT_NEAR(strikes[i] - strikes[i - 1], 0.2, 0.015) << "strike " << i << " (the skip adds no wait)";
    EXPECT_NEAR(strikes[0], t0, 1e-9) << "the first strike comes at once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no board toy of index " + std::to_string(records[4]->index)));
    EXPECT_GT(made, 1) << "strikes 0.2 s apart overlap their bolts";

    Frames(100, 0.01f);
    EXPECT_EQ(board->toys.size(), 3u) << "only the goal kind is left";
    for (const auto& r : records) EXPECT_EQ(board->FindToy(r->index), nullptr);
    EXPECT_EQ(returned, static_cast<int>(strikes.size())) << "every bolt came back when its cloud stopped";
    // Reused bolts count once per strike in the returned total but lie in the pool once, so the
    // pool is compared with the number made.
    EXPECT_EQ(static_cast<int>(pool.size()), made);
}

TEST_F(StormTest, StopsWithTheLevel) {
    bool gaming = true;
    boardHost.isGaming = [&gaming] { return gaming; };
    ASSERT_TRUE(Start("aaabbbcccDDD"));
    Frames(20);
    auto records = TakeStorm(9);
    auto task = board->Storm(records, [this, &gaming] {
        // The size is read before Pop adds the new strike, so the level stops during the second
        // request. That strike still lands, which gives two strikes and leaves seven of the nine
        // toys.
        if (strikes.size() == 1) gaming = false;
        return Pop();
    });
    StepUntil([&task] { return task.IsCompleted(); }, 400, 0.01f);
    // Another 0.6 s lets the second strike finish and would reveal a third one.
    Frames(60, 0.01f);
    EXPECT_EQ(strikes.size(), 2u);
    int left = 0;
    for (const auto& r : records) left += board->FindToy(r->index) != nullptr;
    EXPECT_EQ(left, 7);
}

} // namespace
