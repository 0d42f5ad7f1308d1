// Booster unlock levels and coin prices.
#include <stdexcept>

#include <gtest/gtest.h>

#include "board/HintLogic.h"
#include "support/EngineTest.h"

namespace {

class HintLogicTest : public TestSupport::EngineTest {};

TEST_F(HintLogicTest, UnlockLevelsFollowTheConfiguredList) {
    EXPECT_EQ(HintLogic::getUnlockLevel(static_cast<int>(ItemType::Shuffle)), 7);
    EXPECT_EQ(HintLogic::getUnlockLevel(static_cast<int>(ItemType::Hint)), 3);
    EXPECT_EQ(HintLogic::getUnlockLevel(static_cast<int>(ItemType::Undo)), 5);
    EXPECT_THROW(HintLogic::getUnlockLevel(static_cast<int>(ItemType::UnlimitedLife)), std::out_of_range);
    EXPECT_THROW(HintLogic::getUnlockLevel(-1), std::out_of_range);
}

TEST_F(HintLogicTest, PricesOfBoostersAndUnlimitedPasses) {
    struct Case {
        ItemType type;
        int count;
        int price;
    } cases[] = {
        {ItemType::Shuffle, 0, 70},        {ItemType::Hint, 5, 100},          {ItemType::Freeze, 0, 80},
        {ItemType::AddTime, 0, 100},       {ItemType::Storm, 0, 70},          {ItemType::Undo, 0, 40},
        {ItemType::UnlimitedHint, 30, 50}, {ItemType::UnlimitedUndo, 120, 40}, {ItemType::UnlimitedStorm, 720, 140},
        {ItemType::UnlimitedHint, 0, 0},   {ItemType::UnlimitedShuffle, 15, 35}, {ItemType::UnlimitedLife, 60, 0},
        {ItemType::DoubleWeekly, 60, 0},   {ItemType::UnlimitedAddtime, 361, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintLogic::GetHintPrice(static_cast<int>(c.type), c.count), c.price)
            << static_cast<int>(c.type) << " x " << c.count;
    // Halves round to even.
    EXPECT_EQ(HintLogic::GetUnlimitedItemPrice(45, 10), 22);
    EXPECT_EQ(HintLogic::GetUnlimitedItemPrice(47, 10), 24);
    EXPECT_EQ(HintLogic::GetUnlimitedItemPrice(10, 540), 15);
}

} // namespace
