#include <gtest/gtest.h>

#include "shell/GameConfig.h"
#include "shell/RemoteConfigClient.h"
#include "support/EngineTest.h"

namespace {

class GameConfigTest : public TestSupport::EngineTest {
protected:
    Platform::LocalRemoteConfigService& Service() {
        auto local = std::make_unique<Platform::LocalRemoteConfigService>();
        auto* raw = local.get();
        Platform::RemoteConfigService::Install(std::move(local));
        return *raw;
    }
    // One fetch answered by the service, as the start sequence runs it.
    void Fetch(Platform::LocalRemoteConfigService& service) {
        RemoteConfigClient::Init();
        service.AddFetchCompleted(&RemoteConfigClient::ApplyRemoteSettings);
        service.FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
        StepUntil([] { return RemoteConfigClient::IsFetchDone(); });
    }
};

TEST_F(GameConfigTest, TableGroupFollowsTheRemoteValueOnlyAfterAUsableFetch) {
    auto& service = Service();
    service.SetValues({{"TableGroup", 2}});
    EXPECT_EQ(GameConfig::TableGroup(), 0);

    service.SetAnswerOrigin(Platform::ConfigOrigin::Default);
    Fetch(service);
    EXPECT_FALSE(RemoteConfigClient::IsFetchValueOK());
    EXPECT_EQ(GameConfig::TableGroup(), 0);

    service.SetAnswerOrigin(Platform::ConfigOrigin::Remote);
    Fetch(service);
    EXPECT_EQ(GameConfig::TableGroup(), 2);

    service.SetValues({{"Other", 1}});
    Fetch(service);
    EXPECT_EQ(GameConfig::TableGroup(), 0) << "an absent key gives the default";
}

} // namespace
