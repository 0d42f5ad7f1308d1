// StartWiring: what the start sequence and the loading screen call in the later subsystems.
#include "app/StartWiring.h"

#include <stdexcept>

#include "ads/AdMng.h"
#include "ads/CrossPromotion.h"
#include "ads/ISImpressionLevelRevenueLogic.h"
#include "analytics/FirebaseSDK.h"
#include "analytics/TrackMng.h"
#include "app/AdsWiring.h"
#include "app/CrossPromotionWiring.h"
#include "app/Launcher.h"
#include "app/ClearScreenWiring.h"
#include "app/DataWiring.h"
#include "app/DebugWiring.h"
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
#include "home/RewardLayoutManager.h"
#include "home/UpdateAppLogic.h"
#include "levels/BundleDownloadConfig.h"
#include "levels/BundleManager.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "pass/GoldenPassLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/AppConfig.h"
#include "shell/GameConfig.h"
#include "shell/GameStart.h"
#include "shell/IStartSteps.h"
#include "shell/LogicMng.h"
#include "shell/RemoteConfigClient.h"
#include "shop/ShopLogic.h"
#include "ui/ILoadingExit.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace App {
namespace {

/// The start steps of the later subsystems.
class StartStepsProvider final : public IStartSteps {
public:
    // No debug panel yet.
    void InitDebugPanel() override {}
    void OpenLoadingScreen() override { UIHelp::Open(UIName::LoadingUI); }
    Engine::Task<bool> InitAnalytics() override { return FirebaseSDK::Instance().Init(); }
    // The SDKs first: the impression subscription would otherwise install an unscripted one.
    void CreateLogic() override {
        AdsWiring::InstallSdks();
        LogicMng::Instance().ISImpressionRevenueLogic->RegisterCB();
    }
    void InitAds() override {
        Orvane::Ad::ISConfig is = GameStart::GetISConfig();
        is.IsDebug = AppConfig::IsDebug();
        AdsWiring::InstallSdks();
        AdMng::Instance().Init(DataMng::Instance().PlayerData->Id(), is, GameStart::GetAdMobConfig());
    }
    void InitCrossPromotion() override {
        CrossPromotion::Instance().Init(
            Orvane::CrossPromotionConfig(DataMng::Instance().PlayerData->UserId(), "Pondrel", AppConfig::IsDebug()));
        CrossPromotion::Instance().UpdateServerInfo().Forget();
    }
    void InitTrackers() override { TrackMng::Instance().Init(); }
    Engine::Task<void> LoadTables() override {
        co_await GameTable::ForceInit("Table");
        if (!GameTable::IsInit()) throw std::runtime_error("the design tables did not load");
    }
    Engine::Task<void> LoadToyCatalogue() override { co_await ToyItems::Load(); }
    void InitLevelData() override {
        if (BundleManager::Instance) BundleManager::Instance->Init(BundleDownloadConfig(AppConfig::IsDebug()));
    }
    bool SetFirstOpenDefaults() override { return DataMngHelp::SetDefault(); }
    void InitLogic() override { LogicMng::Instance().Init(); }
    void StartAudioBySetting() override { LogicMng::Instance().SettingLogic->StartAudioBySetting(); }
    void UpdateCashToDisplay() override { UIHelp::UpdateLogicCashToDisplay(); }
    void UnregisterNotifications() override { NotificationManager::UnregisterAllNotifications(); }
    void RegisterNotifications() override { NotificationManager::RegisterNotifications(); }
    Engine::Task<void> PreloadToyAssets() override {
        if (ToyAssetsLoader* loader = ToyAssetsLoader::Instance()) co_await loader->PreLoadAssetsIfNeeded();
    }
    // The toy-asset loader hears the low-memory notice itself; a second unload would race it.
    void UnloadLastLevelAssets() override {}
    void UpdateLogic() override { LogicMng::Instance().Update(); }
};

/// The loading screen's hand-over: the update prompt of the home subsystem, the first level.
class LoadingExitProvider final : public ILoadingExit {
public:
    bool ShowUpdatePromptIfNeeded() override { return LogicMng::Instance().UpdateAppLogic->ShowIfNeeded(); }
    void EnterFirstLevel() override {
        DataMng::Instance().PlayerData->addUnlimitedLifeTime(GameConfig::InitUnlimitedLifeTime);
        GameCtrl::Instance().startPuzzle();
    }
};

/// The remote configuration's subject, from the saved records.
class RecordsConfigSubject final : public IRemoteConfigSubject {
public:
    RemoteConfigClient::Subject Read() override {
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
};

void InstallStartSteps() {
    static StartStepsProvider steps;
    StartSteps::Attach(&steps);
}

void InstallLoadingExit() {
    static LoadingExitProvider exitProvider;
    LoadingExit::Attach(&exitProvider);
}

void InstallConfigSubject() {
    static RecordsConfigSubject subject;
    RemoteConfigSubject::Attach(&subject);
}

} // namespace

void StartWiring::Install() {
    RegisterScreens();
    LogicWiring::Install();
    DataWiring::Install();
    ClearScreenWiring::Install();
    AdsWiring::Install();
    InstallConfigSubject();
    DebugWiring::Install();
    CrossPromotionWiring::Install();
    InstallLoadingExit();
    InstallStartSteps();

    Engine::Scene::Instance().SetSceneBuilder(0, BuildStartScene);
}

void StartWiring::BuildStartScene() {
    using namespace Engine;
    Orvane::UI::UIManager::CreateRoot();
    GameObject::Create("BundleManager")->AddComponent<BundleManager>();
    auto* toys = GameObject::Create("ToyAssetsLoader")->AddComponent<ToyAssetsLoader>();
    // The level the difficulty manager made current, read afresh on each call.
    toys->curLevelData = []() -> std::shared_ptr<const LevelData> {
        const auto& adjust = DataMng::Instance().LevelAdjustData;
        if (!adjust || !adjust->CurLevelData) return nullptr;
        return std::make_shared<const LevelData>(*adjust->CurLevelData);
    };
    // The pass toy's assets load with each level while the pass is unlocked.
    toys->passUnlocked = [] {
        auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
        return pass && pass->isUnlock();
    };
    toys->passBonusFull = [] {
        auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
        return pass && pass->isBonusFull();
    };
    toys->passToyId = [] {
        auto pass = LogicMng::Live(&LogicMng::GoldenPassLogic);
        return pass ? pass->GetAcitvityItemID() : std::string{};
    };
    // The board's rules and its owner, published before the start sequence like the other singletons.
    auto* board = GameObject::Create("GameScene");
    // A pick that meets every goal stops taps at once, before the win's animations run.
    board->AddComponent<MatchLogic>()->winReachedAction = [] { GameCtrl::Instance().isGamingTouch = false; };
    board->AddComponent<GroundMgr>();
    auto* light = GameObject::Create("Directional Light")->AddComponent<Light>();
    light->type = LightType::Directional;
    auto* start = GameObject::Create("GameStart")->AddComponent<GameStart>();
    start->directionalLight = light;
    // The reward presentation of the scene; the home screen hands it its fly targets.
    RewardLayoutManager::Create();
}

} // namespace App
