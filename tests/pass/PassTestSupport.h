// Fixture of the battle-pass tests: a fake UTC clock, the built tables, the screen manager and the
// pass's logic objects in the logic owner.
#pragma once
#include <chrono>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/flow/YarvTimer.h"
#include "core/flow/YarvTimerManager.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Time.h"
#include "pass/GActivityManagerLogic.h"
#include "pass/GoldenPassLogic.h"
#include "pass/PassScreens.h"
#include "pass/SeasonTime.h"
#include "shell/LogicMng.h"
#include "shop/IShopPass.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIScreens.h"

namespace PassTest {

using Orvane::DateTime;
using Orvane::DateTimeKind;

inline DateTime Utc(int y, int mo, int d, int h, int mi, int s) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }

class PassFixture : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LogicMng::Reset();
        DataMng::ResetInstance();
        DateTimeUtil::IsDebug = true;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetUtcNow(Utc(2023, 5, 20, 10, 0, 0));
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        PassScreens::Register();
        LoadTables();
        SetLevel(11);
    }
    void TearDown() override {
        LogicMng::Reset();
        DataMng::ResetInstance();
        GameTable::Reset();
        DateTimeUtil::IsDebug = false;
        UITest::TearDown();
    }

    static void SetUtcNow(const DateTime& utc) {
        Engine::DeviceClock::SetFakeNow(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(utc.ToUnixTimeMilliseconds())));
    }
    /// Moves the device clock and the frame clock on together, one frame per second.
    static void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::DeviceClock::AdvanceFake(std::chrono::seconds(1));
            Frame(1);
        }
    }
    static void LoadTables() {
        auto task = GameTable::ForceInit("Table");
        StepUntil([&] { return task.IsCompleted(); });
        task.Result();
    }
    static void SetLevel(int level) {
        DataMng::Instance().PlayerData->Level = level;
        DataMng::Instance().PlayerData->Save();
    }
    static void SetRemote(nlohmann::json values) {
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues(std::move(values));
        TestSupport::FetchRemoteConfig(service);
    }
    /// The pass and the scheduler as the logic owner holds them; the scheduler is not run.
    static void MakeLogic(bool withScheduler = true) {
        auto& m = LogicMng::Instance();
        m.GoldenPassLogic = std::make_shared<GoldenPassLogic>();
        m.GoldenPassLogic->Init();
        if (withScheduler) m.GActivityManagerLogic = std::make_shared<GActivityManagerLogic>();
    }
    /// A new process: records read back from their files, new logic objects.
    static void Restart() {
        LogicMng::Reset();
        DataMng::ResetInstance();
        MakeLogic();
    }
    static GoldenPassLogic& Pass() { return *LogicMng::Instance().GoldenPassLogic; }
    static GActivityManagerLogic& Scheduler() { return *LogicMng::Instance().GActivityManagerLogic; }
    static PassData& Record() { return *DataMng::Instance().PassData; }
    static GActivityStatus Status() { return Pass().activity->status; }
    /// Runs the pass's season computation as the scheduler does.
    static bool Compute() {
        auto task = Scheduler().C2CGoldenPassInfo();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    /// New logic objects and a season computed that runs now.
    static void StartRunningSeason() {
        MakeLogic();
        ASSERT_TRUE(Compute());
        ASSERT_EQ(Status(), GActivityStatus::Go);
    }
    /// Countdowns still ticking after one more frame (cancelled ones are dropped by then).
    static size_t LiveTimers() {
        Frame(0);
        return YarvTimer::manager ? YarvTimer::manager->TickingCount() + YarvTimer::manager->PendingCount() : 0;
    }

    Orvane::UI::UIManager* manager = nullptr;
};

/// The pass as the app hands it to the shop.
class ShopPass : public IShopPass {
public:
    bool hasPass() override { return LogicMng::Instance().GoldenPassLogic->hasPass(); }
    bool isGoResult() override { return LogicMng::Instance().GoldenPassLogic->isGoResult(-1); }
    std::string getGroupIAPName() override { return LogicMng::Instance().GoldenPassLogic->getGroupIAPName(); }
};

} // namespace PassTest
