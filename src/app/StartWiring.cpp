// StartWiring: what the start sequence and the loading screen call in the later subsystems.
#include "app/StartWiring.h"

#include <stdexcept>

#include "ads/AdMng.h"
#include "ads/CrossPromotion.h"
#include "ads/ISImpressionLevelRevenueLogic.h"
#include "analytics/FirebaseSDK.h"
#include "analytics/TrackMng.h"
#include "app/AdsWiring.h"
#include "app/Launcher.h"
#include "app/ClearScreenWiring.h"
#include "app/DataWiring.h"
#include "app/LogicWiring.h"
#include "data/records/DataMng.h"
#include "data/records/DataMngHelp.h"
#include "data/tables/GameTable.h"
#include "board/GroundMgr.h"
#include "board/MatchLogic.h"
#include "data/records/SettingLogic.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "home/NotificationManager.h"
#include "home/UpdateAppLogic.h"
#include "levels/BundleDownloadConfig.h"
#include "levels/BundleManager.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/AppConfig.h"
#include "shell/GameConfig.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "shell/RemoteConfigClient.h"
#include "shop/ShopLogic.h"
#include "ui/LoadingUI.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace App {
namespace {

Engine::Task<void> LoadTables() {
    co_await GameTable::ForceInit("Table");
    if (!GameTable::IsInit()) throw std::runtime_error("the design tables did not load");
}

Engine::Task<void> LoadToyCatalogue() { co_await ToyItems::Load(); }

Engine::Task<void> PreloadToyAssets() {
    if (ToyAssetsLoader* loader = ToyAssetsLoader::Instance()) co_await loader->PreLoadAssetsIfNeeded();
}

RemoteConfigClient::Subject ReadSubject() {
    DataMng& data = DataMng::Instance();
    RemoteConfigClient::Subject s;
    s.playerId = data.PlayerData->Id();
    s.level = data.PlayerData->Level;
    s.dollar = data.StatData->Dollar;
    s.isOrganic = data.OtherData->IsOrganic;
    s.campaign = data.OtherData->Campaign;
    s.costCentsUSD = data.OtherData->CostCentsUSD;
    return s;
}

} // namespace

void StartWiring::Install() {
    RegisterScreens();
    LogicWiring::Install();
    DataWiring::Install();
    ClearScreenWiring::Install();
    AdsWiring::Install();
    RemoteConfigClient::ReadSubject = ReadSubject;
    PlayerData::UpdateLogicCashToDisplay = [] { UIHelp::UpdateLogicCashToDisplay(); };
    LoadingUI::ShowUpdatePromptIfNeeded = [] { return LogicMng::Instance().UpdateAppLogic->ShowIfNeeded(); };
    LoadingUI::EnterFirstLevel = [] {
        DataMng::Instance().PlayerData->addUnlimitedLifeTime(GameConfig::InitUnlimitedLifeTime);
        GameCtrl::Instance().startPuzzle();
    };

    GameStart::Services& s = GameStart::services;
    s.OpenLoadingScreen = [] { UIHelp::Open(UIName::LoadingUI); };
    s.InitAnalytics = [] { return FirebaseSDK::Instance().Init(); };
    s.CreateLogic = [] { LogicMng::Instance().ISImpressionRevenueLogic->RegisterCB(); };
    s.InitAds = [] {
        Orvane::Ad::ISConfig is = GameStart::GetISConfig();
        is.IsDebug = AppConfig::IsDebug();
        AdsWiring::InstallSdks();
        AdMng::Instance().Init(DataMng::Instance().PlayerData->Id(), is, GameStart::GetAdMobConfig());
    };
    s.InitCrossPromotion = [] {
        CrossPromotion::Instance().Init(
            Orvane::CrossPromotionConfig(DataMng::Instance().PlayerData->UserId(), "Pondrel", AppConfig::IsDebug()));
        CrossPromotion::Instance().UpdateServerInfo().Forget();
    };
    s.InitTrackers = [] { TrackMng::Instance().Init(); };
    s.LoadTables = LoadTables;
    s.LoadToyCatalogue = LoadToyCatalogue;
    s.InitLevelData = [] {
        if (BundleManager::Instance) BundleManager::Instance->Init(BundleDownloadConfig(AppConfig::IsDebug()));
    };
    s.SetFirstOpenDefaults = [] { return DataMngHelp::SetDefault(); };
    s.InitLogic = [] { LogicMng::Instance().Init(); };
    s.StartAudioBySetting = [] { LogicMng::Instance().SettingLogic->StartAudioBySetting(); };
    s.UpdateCashToDisplay = [] { UIHelp::UpdateLogicCashToDisplay(); };
    s.UnregisterNotifications = [] { NotificationManager::UnregisterAllNotifications(); };
    s.RegisterNotifications = [] { NotificationManager::RegisterNotifications(); };
    s.PreloadToyAssets = PreloadToyAssets;
    // The toy-asset loader hears the low-memory notice itself; a second unload would race it.
    s.UnloadLastLevelAssets = nullptr;
    s.UpdateLogic = [] { LogicMng::Instance().Update(); };

    Engine::Scene::Instance().SetSceneBuilder(0, BuildStartScene);
}

void StartWiring::BuildStartScene() {
    using namespace Engine;
    Orvane::UI::UIManager::CreateRoot();
    GameObject::Create("BundleManager")->AddComponent<BundleManager>();
    GameObject::Create("ToyAssetsLoader")->AddComponent<ToyAssetsLoader>();
    // The board's rules and its owner, published before the start sequence like the other singletons.
    auto* board = GameObject::Create("GameScene");
    // A pick that meets every goal stops taps at once, before the win's animations run.
    board->AddComponent<MatchLogic>()->winReachedAction = [] { GameCtrl::Instance().isGamingTouch = false; };
    board->AddComponent<GroundMgr>();
    auto* light = GameObject::Create("Directional Light")->AddComponent<Light>();
    light->type = LightType::Directional;
    auto* start = GameObject::Create("GameStart")->AddComponent<GameStart>();
    start->directionalLight = light;
}

} // namespace App
