// The league and versus tests' common ground: the loopback server as the game server, a fake trusted
// clock in UTC at kNow and the design tables loaded; the versus form adds the duel controller's reset
// and the remote configuration.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameServerFixture.h"
#include "core/net/GameNetwork.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/PKActivityData.h"
#include "data/records/PlayerData.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "support/RemoteConfigFetch.h"
#include "versus/PKGameCtrl.h"

namespace LeagueTests {

constexpr int64_t kNow = 1735732800000; // 2025-01-01 12:00 UTC
constexpr int64_t kSec = 1000;
constexpr int64_t kHour = 3600 * kSec;
constexpr int64_t kDay = 24 * kHour;

/// A season window as the server's season routes take it.
inline nlohmann::json Window(int times, int64_t begin, int64_t end) {
    return {{"times", times}, {"beginTime", begin}, {"endTime", end}};
}

class LeagueServerFixture : public CoreTests::GameServerFixture {
protected:
    LeagueServerFixture() = default;
    /// `versus`: the duel controller is reset around each test and the remote configuration installed.
    explicit LeagueServerFixture(bool versus) : versus_(versus) {}

    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::Settings::Overlay({{"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
        GameNetwork::ResetInstance();
        DataMng::ResetInstance();
        if (versus_) PKGameCtrl::ResetInstance();
        DateTimeUtil::IsDebug = true;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetNow(kNow);
        if (versus_) remote = TestSupport::InstallRemoteConfig();
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
    }
    void TearDown() override {
        if (versus_) PKGameCtrl::ResetInstance();
        GameTable::Reset();
        DataMng::ResetInstance();
        GameNetwork::ResetInstance();
        DateTimeUtil::IsDebug = false;
        GameServerFixture::TearDown();
    }

    static void SetNow(int64_t ms) {
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
    }
    static void Online(bool on) {
        Engine::SystemInfo::Current().internetReachability =
            on ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
    }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    static std::string Me() { return DataMng::Instance().PlayerData->Id(); }
    /// The task as a bool so the fixture's helpers can wait on it.
    static Engine::Task<bool> Finish(Engine::Task<void> task) {
        co_await task;
        co_return true;
    }

    /// Set in the versus form only.
    Platform::LocalRemoteConfigService* remote = nullptr;

private:
    bool versus_ = false;
};

class VersusServerFixture : public LeagueServerFixture {
protected:
    VersusServerFixture() : LeagueServerFixture(true) {}

    static PKActivityData& Data() { return *DataMng::Instance().PKActivityData; }
    void Remote(nlohmann::json values) {
        remote->SetValues(values);
        TestSupport::FetchRemoteConfig(remote);
    }
};

} // namespace LeagueTests
