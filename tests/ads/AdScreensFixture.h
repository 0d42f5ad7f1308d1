// Fixture of the ad screens' tests: the screen manager with the ad screens, the built tables, fresh
// records, and the coin flights the screens start.
#pragma once
#include <string_view>

#include "ads/AdScreens.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "support/FlightRecorder.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace AdTest {

class AdScreensFixture : public TestSupport::UITest {
protected:
    /// Opens the screen manager with the ad screens, records the coin flights, loads the tables and
    /// starts the records afresh.
    void OpenAdScreens() {
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        AdScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        CashFlight::Attach(&coins);
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
        DataMng::ResetInstance();
    }
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    /// The named screen while it is open and not closing.
    template <class T>
    T* Screen(std::string_view name) const {
        auto* ui = dynamic_cast<T*>(manager->GetUIByName(name));
        return ui && ui->gameObject()->activeSelf() && !ui->IsClosing() ? ui : nullptr;
    }
    /// Waits for the named screen to open and take taps.
    template <class T>
    T* Opened(std::string_view name) {
        T* ui = nullptr;
        StepUntil([&] { return (ui = Screen<T>(name)) && ui->CanClick(); }, 200);
        return ui;
    }

    Orvane::UI::UIManager* manager = nullptr;
    TestSupport::FlightRecorder coins;
};

} // namespace AdTest
