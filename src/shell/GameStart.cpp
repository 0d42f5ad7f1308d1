// GameStart: the start sequence and the application callbacks around it.
#include "shell/GameStart.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "core/track/AppTrackEvents.h"
#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/time/DateTimeUtil.h"
#include "core/time/NTPLocalTime.h"
#include "core/storage/StorageHelp.h"
#include "core/track/TrackEventMng.h"
#include "core/util/Util.h"
#include "core/event/YarvEventManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/IOS14ATT.h"
#include "shell/AppConfig.h"
#include "shell/DeviceUtil.h"
#include "shell/IStartSteps.h"
#include "shell/LoadingAnimToEventParams.h"
#include "shell/RemoteConfigClient.h"
#include "shell/Util2.h"
#include "shell/YarvEventName.h"

using Engine::Debug;

namespace {

// Neighbouring separators give empty parts, but a trailing one adds none: "a--b" yields "a", "",
// "b", while "API-" yields just "API". Empty text yields no parts.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

/// The steps without a provider: each is skipped.
class NoStartSteps final : public IStartSteps {
public:
    void InitDebugPanel() override {}
    void OpenLoadingScreen() override {}
    Engine::Task<bool> InitAnalytics() override { co_return false; }
    void CreateLogic() override {}
    void InitAds() override {}
    void InitCrossPromotion() override {}
    void InitTrackers() override {}
    Engine::Task<void> LoadTables() override { co_return; }
    Engine::Task<void> LoadToyCatalogue() override { co_return; }
    void InitLevelData() override {}
    // With no provider, false leaves isFirstOpen unset, so the run does not count as a first
    // start.
    bool SetFirstOpenDefaults() override { return false; }
    void InitLogic() override {}
    void StartAudioBySetting() override {}
    void UpdateCashToDisplay() override {}
    void UnregisterNotifications() override {}
    void RegisterNotifications() override {}
    Engine::Task<void> PreloadToyAssets() override { co_return; }
    void UnloadLastLevelAssets() override {}
    void UpdateLogic() override {}
};

// Looks the provider up at each call, so one registered or removed during the start counts from
// the next step on. Callers need no null check, because the static fallback stands in.
IStartSteps& Steps() {
    static NoStartSteps none;
    IStartSteps* steps = StartSteps::Get();
    return steps ? *steps : none;
}

} // namespace

bool GameStart::ShowFPS() { return AppConfig::IsDebug() && showFPS; }

void GameStart::Awake() { instance = this; }

void GameStart::OnDestroy() {
    // Clears the pointer only if it still refers to this object; when a newer GameStart has
    // already taken over in Awake, its registration must survive this late call.
    if (instance.get() == this) instance = nullptr;
}

void GameStart::Start() {
    // The sequence is a coroutine that waits across frames, so Update may run long before it ends.
    // IsStarted marks the end.
    startTask_ = Engine::RunOwned(*this, [this] { return StartSequence(); });
}

void GameStart::InitCore() {
    // Comes first so that the key is in place before the later steps read or write stored records.
    Orvane::Data::StorageHelp::SetStorageKey(AppConfig::Keys::Storage());
    DateTimeUtil::IsDebug = AppConfig::IsDebug();
    AudioMng::Instance().Init("Audio/Music/", "Audio/Sound/");
    // Not awaited: the start goes on with the clock as it is, and the offset arrives whenever the
    // request ends.
    NTPLocalTime::Instance().UpdateTimeOffsetFromNTP().Forget();
    // The low-memory notification reaches this component through the engine (OnLowMemory).
}

// The event carries a pointer to a local variable, so listeners must copy the value and not keep
// the pointer.
void GameStart::SendProgress(float progress) {
    LoadingAnimToEventParams params;
    params.progress = progress;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::LoadingAnimTo, &params);
}

// Requests the quit but does not end the caller, which has to return by itself, as StartSequence
// does. IsStarted stays false, so Update does not run the logic meanwhile.
void GameStart::Fail(const std::string& step, const std::string& reason) {
    failure = "the game could not start (" + step + "): " + reason;
    Debug::LogError("GameStart " + *failure);
    Engine::Application::Quit();
}

Engine::Task<void> GameStart::StartSequence() {
    instance = this;
    InitCore();
    Engine::Time::setTargetFrameRate(30);
    m_LastUpdateShowTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (AppConfig::IsDebug()) Steps().InitDebugPanel();
    Util2::CloseLogStackTrace();
    IOS14ATT::RequestTrackingAuthorization();
    DeviceUtil::LogDevice();
    Steps().OpenLoadingScreen();
    co_await Steps().InitAnalytics();
    RemoteConfigClient::Init();
    // Awaited before the logic and ads steps because some values are copied at first use, such as
    // the banner unit ids in the AdMob records. Reading them earlier would fix them at values from
    // before the fetch.
    co_await RemoteConfigClient::Fetch();
    SendProgress(Progress1);
    Steps().CreateLogic();
    Steps().InitAds();
    Steps().InitCrossPromotion();
    Steps().InitTrackers();
    SendProgress(Progress2);
    {
        // Without its tables the game has nothing to show: stop with one clear message.
        std::string problem;
        try {
            co_await Steps().LoadTables();
        } catch (const Engine::TaskCanceled&) {
            // Must stand before the general handler: a cancelled start would otherwise be reported
            // as broken tables and quit the application.
            throw;
        } catch (const std::exception& e) {
            problem = e.what();
        }
        if (!problem.empty()) {
            Fail("design tables", problem);
            co_return;
        }
    }
    co_await Steps().LoadToyCatalogue();
    SendProgress(Progress3);
    Steps().InitLevelData();
    {
        // The first start's records reach the disk together: until they do, the next start is a
        // first start again.
        Orvane::Data::StorageHelp::SaveBatch firstRecords(Orvane::Data::StorageHelp::SaveBatch::Wait::Writer);
        isFirstOpen = Steps().SetFirstOpenDefaults();
        Steps().InitLogic();
    }
    Steps().StartAudioBySetting();
    Steps().UpdateCashToDisplay();
    Steps().UnregisterNotifications();
    co_await Steps().PreloadToyAssets();
    // Taken after the last awaited step, so loading time does not count as game time.
    GameStartTime = DateTimeUtil::Now();
    SendProgress(Progress4);
    InitLightShadow();
    // Set only after the steps above have finished, because Update starts calling UpdateLogic as
    // soon as it is true.
    IsStarted = true;
    AppOpenTrackEvent().Trigger();
    // Started without waiting, since the loop in CheckInternet has no normal end and awaiting it
    // would keep this sequence open.
    Engine::RunOwned(*this, [this] { return CheckInternet(); }).Forget();
}

// Switches shadows off for the Amazon store and for API levels up to 28. A system name with a part
// "API-28" loses them and "API-29" keeps them; a name without "API-" also keeps them.
void GameStart::InitLightShadow() {
    auto shadowsOff = [this] {
        if (directionalLight) directionalLight->shadows = Engine::LightShadows::None;
    };
    if (Util::GetIapProvider() == IapProvider::Amazon) {
        shadowsOff();
        return;
    }
    const std::string os = Engine::SystemInfo::Current().operatingSystem;
    Debug::Log("<color=green>GameStart-->InitLightShadow</color> " + os);
    std::string apiPart;
    for (const std::string& part : Split(os, ' '))
        if (part.find("API-") != std::string::npos) {
            apiPart = part;
            break;
        }
    if (apiPart.empty()) return;
    Debug::Log("<color=green>GameStart-->InitLightShadow</color> " + apiPart);
    std::vector<std::string> pieces = Split(apiPart, '-');
    // A level that is not a whole number keeps the shadows and the start goes on.
    int level = 0;
    try {
        size_t used = 0;
        if (pieces.size() < 2) throw std::invalid_argument("no level");
        level = std::stoi(pieces[1], &used);
        // stoi stops at the first non-digit, so "28x" would pass as 28 without this comparison (2
        // characters used of 3). A number too large for int throws as well and ends in the same
        // handler.
        if (used != pieces[1].size()) throw std::invalid_argument("not a whole number");
    } catch (const std::exception&) {
        Debug::LogWarning("GameStart InitLightShadow: the platform API level of \"" + apiPart +
                          "\" is not a whole number; shadows stay on");
        return;
    }
    if (level <= 28) shadowsOff();
}

// Returns a copy, so a caller can set IsDebug on it without changing the shared record. Providers
// other than Apple and Amazon get the GP record.
Orvane::Ad::ISConfig GameStart::GetISConfig() {
    switch (Util::GetIapProvider()) {
    case IapProvider::Apple: return AppConfig::IS::Apple();
    case IapProvider::Amazon: return AppConfig::IS::Amazon();
    default: return AppConfig::IS::GP();
    }
}

const Orvane::Ad::AdMobConfig& GameStart::GetAdMobConfig() {
    switch (Util::GetIapProvider()) {
    case IapProvider::Apple: return AppConfig::AdMob::Apple();
    case IapProvider::Amazon: return AppConfig::AdMob::Amazon();
    default: return AppConfig::AdMob::GP();
    }
}

void GameStart::Update() {
    if (IsStarted) Steps().UpdateLogic();
    if (!AppConfig::IsDebug()) return;
    ++m_FrameUpdate;
    float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    float elapsed = now - m_LastUpdateShowTime;
    if (elapsed >= m_UpdateShowDeltaTime) {
        // Divides by the time that really passed, not by the nominal window, which a frame usually
        // overshoots: 31 frames in 1.03 seconds give about 30.1.
        m_FPS = static_cast<float>(m_FrameUpdate) / elapsed;
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }
}

void GameStart::OnApplicationFocus(bool focused) {
    Debug::Log(std::string("GameStart OnApplicationFocus ") + (focused ? "true" : "false"));
    if (focused) {
        Orvane::Track::EnterForegroundTrackEvent().Trigger();
        Steps().UnregisterNotifications();
    } else {
        Orvane::Track::EnterBackgroundTrackEvent().Trigger();
        // Clears before registering, so repeated focus losses do not pile up duplicate
        // notifications. OnApplicationQuit does the same, as it can follow a focus loss.
        Steps().UnregisterNotifications();
        Steps().RegisterNotifications();
    }
}

void GameStart::OnApplicationPause(bool paused) {
    Debug::Log(std::string("GameStart OnApplicationPause ") + (paused ? "true" : "false"));
}

void GameStart::OnApplicationQuit() {
    Debug::Log("GameStart OnApplicationQuit");
    Steps().UnregisterNotifications();
    Steps().RegisterNotifications();
    Orvane::Track::ApplicationQuitTrackEvent().Trigger();
}

void GameStart::OnLowMemory() {
    Debug::Log("<color=orange>[ToyAssetsLoader] 触发OnLowMemory</color>");
    Steps().UnloadLastLevelAssets();
}

Engine::Task<void> GameStart::CheckInternet() {
    // The first reading is only the starting point and sends no event; listeners hear of changes
    // after it.
    isInternetReachable = Util::IsInternetReachable();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    for (;;) {
        co_await AsyncHelp::Delay(1);
        bool now = Util::IsInternetReachable();
        if (now == isInternetReachable) continue;
        // The event is chosen from the old state: if the network was reachable, the change means
        // it is gone. The field is updated after the send, so a listener called during the send
        // still reads the old value.
        bus.SendEventMessage(isInternetReachable ? YarvEventName::InternetDisconnected : YarvEventName::InternetConnected);
        isInternetReachable = now;
    }
}

void GameStart::restartApp() {
    Engine::Scene& scene = Engine::Scene::Instance();
    // The objects that otherwise outlive a scene load; their services are made afresh.
    std::vector<Engine::GameObject*> roots = scene.RootObjects();
    for (Engine::GameObject* root : roots)
        for (const char* name : {"YarvCity", "GMTools", "AudioMng", "NTPLocalTimeSingleton"})
            if (root->name() == name) Engine::Destroy(root);
    // Listeners are dropped before the scene loads, so that events of the new run do not reach
    // objects of the old one.
    Orvane::Track::TrackEventMng::Instance().RemoveAllEventListener();
    Orvane::EventManager::YarvEventManager::Instance().UnRegisterAllEventMessage();
    scene.LoadScene(0);
}
