#pragma once
// What a new process of the game starts with, for the whole-app tests: the saved records stay in
// the data folder, everything held in memory starts over.
#include <filesystem>
#include <memory>

#include "app/StartWiring.h"
#include "board/ToyTemplates.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "home/NotificationManager.h"
#include "platform/RemoteConfigService.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"

namespace TestSupport {

/// Empties the engine and the logic objects, clears the start flags, installs the remote
/// configuration stand-in (`remote`, or a local one) and the app's wiring; with `toyModels`, the
/// catalogue's toy templates from the toy models, as the launcher does.
inline void FreshGameProcess(const std::filesystem::path& dataDir,
                             std::unique_ptr<Platform::IRemoteConfigService> remote = nullptr,
                             bool toyModels = true) {
    Engine::EngineLoop::Reset();
    Engine::Application::SetResourcesPath(BuildResources());
    Engine::Application::SetPersistentDataPath(dataDir);
    LogicMng::Reset();
    GameStart::IsStarted = false;
    GameStart::isFirstOpen = false;
    GameStart::failure.reset();
    NotificationManager::unregisterCount = NotificationManager::registerCount = 0;
    if (!remote) remote = std::make_unique<Platform::LocalRemoteConfigService>();
    Platform::RemoteConfigService::Install(std::move(remote));
    App::StartWiring::Install();
    if (toyModels) ToyTemplates::Install();
}

/// A whole-app test that starts each case as a fresh process on its own data folder.
class FreshProcessTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FreshProcess();
    }
    void TearDown() override {
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    void FreshProcess() { FreshGameProcess(dataDir); }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
};

} // namespace TestSupport
