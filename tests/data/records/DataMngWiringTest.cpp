#include "core/net/GameNetwork.h"
#include "data/records/DataMng.h"
#include "support/EngineTest.h"

namespace {

class DataMngWiringTest : public TestSupport::EngineTest {};

TEST_F(DataMngWiringTest, TheGameServerNamesThePlayerByThePlayerRecordsId) {
    GameNetwork::PlayerIdProvider = nullptr;
    DataMng::Instance().PlayerData->Id("player-42");
    ASSERT_TRUE(GameNetwork::PlayerIdProvider);
    EXPECT_EQ(GameNetwork::PlayerIdProvider(), "player-42");
}

} // namespace
