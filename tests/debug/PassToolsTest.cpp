// The debug page's battle-pass points tool on a running season.
#include <memory>

#include <gtest/gtest.h>

#include "core/storage/StorageHelp.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "pass/PassTestSupport.h"

namespace {

using namespace PassTest;

class PassToolsTest : public PassFixture {
protected:
    // The season has to be in the `Go` state before the debug options start, since the tool adds
    // points to a running pass.
    void SetUp() override {
        PassFixture::SetUp();
        MakeLogic();
        ASSERT_TRUE(Compute());
        ASSERT_EQ(Status(), GActivityStatus::Go);
        DebugOptions::OnStartup();
    }
    void TearDown() override {
        DebugOptions::Reset();
        PassFixture::TearDown();
    }
    static DebugOptionRegistry& registry() { return DebugOptionRegistry::Instance(); }
    /// The pass points a record holds, its steps counted in points.
    static int Banked(const PassData& d) {
        // Adding points can complete a step and lower `Score`, so the finished steps are counted
        // back in. With `Step` 2, `Score` 5 and step scores of 10 and 20, the total is 35.
        int total = d.Score;
        for (int s = 1; s <= d.Step; ++s) total += Pass().getStepScore(s);
        return total;
    }
};

TEST_F(PassToolsTest, AddedPointsBankAsAWonLevelsWouldAndNothingBelowTheUnlockOrAtZero) {
    struct Case {
        // Level 10 is just below the unlock and 11 is the first level that banks.
        int level, points;
        bool banks;
    } cases[] = {{11, 0, false}, {11, -5, false}, {10, 50, false}, {11, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.points) + " points");
        SetLevel(c.level);
        // The record carries over between cases, so only the difference is checked.
        const int before = Banked(Record());
        ASSERT_TRUE(registry().Set("PassScore", c.points));
        // The option keeps even 0 and -5 as typed; they are turned down only when the button is
        // pressed.
        EXPECT_EQ(registry().Get("PassScore"), c.points);
        ASSERT_TRUE(registry().Press("AddPassScore"));
        EXPECT_EQ(Banked(Record()), before + (c.banks ? c.points : 0));
        auto saved = std::make_shared<PassData>();
        Orvane::Data::StorageHelp::Load(saved);
        EXPECT_EQ(Banked(*saved), Banked(Record())) << "what was banked is saved";
    }
}

} // namespace
