// CrossPromotion: the start-up fetch, the bundle downloads and the home-slot request.
#include "ads/CrossPromotion.h"

#include <filesystem>
#include <regex>
#include <set>
#include <system_error>

#include "ads/BlockAdBundle.h"
#include "ads/BlockAdWidget.h"
#include "ads/CrossPromotionNetwork.h"
#include "core/net/Downloader.h"
#include "core/track/AdTrackEvents.h"
#include "core/util/Util.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace {

// Fetches the promotions, brings their bundles to disk and fills a home slot with one of them.
// Init has to come first, as UpdateServerInfo stops without a configuration. The fetch stores the
// two replies, filters them with Sanitize, downloads the bundles, then gives the limits to the
// selection logic and sets isUpdateServerInfoFinished. LoadMainUIAd picks nothing until that flag
// is set; after that, LoadAd joins the loaded art with its app entry and passes both to the
// widget.
std::string UrlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned because isalnum must not get a negative value and c >> 4 is an
    // index into hex. The byte 0xC3 becomes "%C3": 12 picks C and 3 picks 3.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

/// Server text in a log line: quoted and escaped, so that it cannot forge lines.
std::string Quoted(const std::string& s) { return nlohmann::json(s).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace); }

} // namespace

void CrossPromotion::Init(Orvane::CrossPromotionConfig c) {
    config = std::move(c);
    crossPromotionTAEventTracker.RegisterEvents();
}

bool CrossPromotion::IsValidAdName(const std::string& adName) {
    static const std::regex pattern("[A-Za-z0-9._-]{1,64}");
    // The pattern alone would let "." and ".." through, hence the two comparisons.
    return adName != "." && adName != ".." && std::regex_match(adName, pattern);
}

bool CrossPromotion::IsValidStoreId(const std::string& id) {
    static const std::regex package(R"(^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+$)");
    static const std::regex number("^[0-9]{1,20}$");
    // A package name needs at least one dot: "com.example" passes, "example" does not. The length
    // is tested first, so the patterns see at most 255 characters.
    return id.size() <= 255 && (std::regex_match(id, package) || std::regex_match(id, number));
}

bool CrossPromotion::BundlePath(const std::string& folder, const std::string& adName, std::string& path) {
    if (folder.empty() || !IsValidAdName(adName)) return false;
    std::filesystem::path base = std::filesystem::path(folder).lexically_normal();
    std::filesystem::path full = (base / adName).lexically_normal();
    // Tested on the normalised path, so staying in the folder does not rest on the character check
    // alone: for "ads" and "a.bin" the parent must be "ads" and the last part "a.bin".
    if (full.parent_path() != base || full.filename() != adName) return false;
    path = full.string();
    return true;
}

void CrossPromotion::Sanitize() {
    std::vector<AdInfo> kept;
    for (AdInfo& a : adInfos) {
        if (!IsValidAdName(a.adName)) {
            Engine::Debug::LogError("CrossPromotion refuses the ad name " + Quoted(a.adName));
            continue;
        }
        // Refused names do not use up the limit: 70 entries with 5 bad names leave 65 good ones,
        // of which the first 64 stay.
        if (kept.size() == MaxAdInfos) {
            Engine::Debug::LogError("CrossPromotion keeps the first " + std::to_string(MaxAdInfos) + " ad infos");
            break;
        }
        kept.push_back(std::move(a));
    }
    adInfos = std::move(kept);
    if (!basicInfo.appInfos) return;
    for (AppInfo& app : *basicInfo.appInfos)
        for (std::string* id : {&app.apple, &app.googlePlay, &app.amazon})
            if (!id->empty() && !IsValidStoreId(*id)) {
                Engine::Debug::LogError("CrossPromotion ignores the store id " + Quoted(*id) + " of " + Quoted(app.app));
                // The app entry stays and just this id is emptied. OnSelect treats it like a
                // missing id and opens nothing.
                id->clear();
            }
}

Engine::Task<void> CrossPromotion::UpdateServerInfo() {
    ++serverInfoRequests;
    const int generation = ++fetchGeneration;
    isUpdateServerInfoFinished = false;
    if (!config) {
        Engine::Debug::LogError("CrossPromotion UpdateServerInfo Fail: not initialised");
        co_return;
    }
    try {
        IapProvider iapProvider = Util::GetIapProvider();
        std::string fromApp = config->App;
        std::string country = Engine::SystemInfo::Current().regionName;
        CrossPromotionNetwork network(config->Key, config->ServerUrl(), config->IsDebug);
        // Offline this is the usual outcome: taken without a throw.
        Engine::Outcome<BasicInfo> basic = co_await Engine::Try(network.GetBasicInfo(iapProvider, fromApp, country));
        if (!basic) {
            Engine::Debug::LogError("CrossPromotion UpdateServerInfo Fail: " + basic.What());
            co_return;
        }
        basicInfo = std::move(*basic);
        adInfos = co_await network.GetAdInfos(config->UserId, iapProvider, fromApp, country);
        Sanitize();
        // A throw from the ad list or from a download lands in the catch below, so this fetch then
        // never sets the ready flag.
        co_await DownloadAllBlockAds();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("CrossPromotion UpdateServerInfo Fail: ") + e.what());
        co_return;
    }
    // If fetch 2 started while fetch 1 was waiting, the number is now 2, and fetch 1 ends here
    // without setting the limits or the ready flag.
    if (generation != fetchGeneration) co_return;
    crossPromotionLogic.Init(basicInfo.mainUIMaxSameAppNum, basicInfo.clearUIBlockNum,
                             basicInfo.clearUIMaxCPDisplayNum, basicInfo.clearUIMaxAppDisplayNum);
    isUpdateServerInfoFinished = true;
    CrossPromotionUpdateServerInfoFinishedTrackEvent().Trigger();
}

Engine::Task<void> CrossPromotion::DownloadAllBlockAds() {
    std::set<std::string> seen;
    // The names are copied out before the first wait, so a change to adInfos during a download
    // does not disturb the loop. They keep the reply's order: A, B, A gives A, B.
    std::vector<std::string> names;
    for (const AdInfo& a : adInfos)
        if (seen.insert(a.adName).second) names.push_back(a.adName);
    for (const std::string& name : names) co_await DownloadBlockAd(name);
}

Engine::Task<void> CrossPromotion::DownloadBlockAd(std::string adName) {
    std::string path;
    if (!config || !BundlePath(config->LocalPathName(), adName, path))
        throw std::invalid_argument("CrossPromotion DownloadBlockAd: the ad name is not a plain file name");
    std::error_code ec;
    // With an error_code the check does not throw; if it fails it answers false and the download
    // goes ahead. A file counts by its name alone, so new art under an old name is not fetched.
    if (std::filesystem::exists(path, ec)) co_return;
    // The size limit passed here is the one Decode applies: 8 + 4096 + 1048576 = 1052680 bytes.
    co_await Orvane::Download::Downloader::Download(config->ResourceUrl + "/android/" + UrlEncode(adName),
                                                    DownloadTimeoutSeconds, path, BlockAdBundle::MaxFileBytes);
}

bool CrossPromotion::LoadMainUIAd(BlockAdWidget* blockAd) {
    if (!isUpdateServerInfoFinished) return false;
    std::optional<AdInfo> pick = crossPromotionLogic.SelectMainUIAdInfo(adInfos);
    // True means that the service was ready, not that a promotion was found. Without a pick the
    // widget is left as it is and no impression is recorded.
    if (!pick) return true;
    // Nobody awaits the fill, so the impression below is recorded without waiting for the art.
    LoadAd(pick, blockAd, PlacementType::MainBlock, 0).Forget();
    CrossPromotionMainImpressionTrackEvent e;
    e.AppName = pick->toApp;
    e.AdName = pick->adName;
    e.Trigger();
    return true;
}

Engine::Task<void> CrossPromotion::LoadAd(std::optional<AdInfo> adInfo, BlockAdWidget* blockAdWidget,
                                          PlacementType placementType, int clearPos) {
    if (!adInfo) co_return;
    // Taken before the wait, since the widget may be destroyed while the art loads.
    Engine::Ref<BlockAdWidget> widget(blockAdWidget);
    Engine::GameObject* instance = co_await adLoader.LoadAd(adInfo->adName);
    std::optional<AppInfo> appInfo;
    if (basicInfo.appInfos)
        for (const AppInfo& a : *basicInfo.appInfos)
            if (a.app == adInfo->toApp) {
                // The first entry with the app's name is used. Without a match the art is still
                // shown, but a tap finds no store id.
                appInfo = a;
                break;
            }
    if (!widget) {
        // No widget is left to take over the art, so it is destroyed here.
        if (instance) Engine::Destroy(instance);
        co_return;
    }
    widget->Show(instance, appInfo, *adInfo, placementType, clearPos);
}
