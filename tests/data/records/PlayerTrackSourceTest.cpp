// The tracking helper reads the player record that the record owner holds.
#include <gtest/gtest.h>

#include "data/RecordTestSupport.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"

namespace {

using PlayerTrackSourceTest = RecordTest::RecordFixture;

TEST_F(PlayerTrackSourceTest, TheHelperReadsTheOwnersPlayerRecord) {
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 9;
    player.addItemNum(ItemType::Storm, 4);
    player.addUnlimitedLifeTime(30);
    player.AddUnlimitedItemTime(ItemType::UnlimitedHint, 15);
    Advance(std::chrono::seconds(61));
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 9);
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::Storm), 4);
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::UnlimitedLife), 28);
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::UnlimitedHint), 13);

    // A restore puts a new record in the owner; the helper follows it.
    DataMng::Instance().PlayerData = std::make_shared<PlayerData>();
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 1);
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::Storm), 0);
}

} // namespace
