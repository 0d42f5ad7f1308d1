/*
 * Checks that using DataMng after a detach leaves a PlayerIdSource in place that answers with the
 * player record's current id.
 */
#include "core/net/GameNetwork.h"
#include "data/records/DataMng.h"
#include "support/EngineTest.h"

namespace {

class DataMngWiringTest : public TestSupport::EngineTest {};

TEST_F(DataMngWiringTest, TheGameServerNamesThePlayerByThePlayerRecordsId) {
    // Detaching first rules out a source left by earlier code.
    PlayerIdSource::Detach();
    DataMng::Instance().PlayerData->Id("player-42");
    ASSERT_TRUE(PlayerIdSource::Get());
    EXPECT_EQ(PlayerIdSource::Get()->PlayerId(), "player-42");
}

} // namespace
