// CloudSaveLogic: a document is only restored whole, and only for the account that is signed in.
#include "data/cloud/CloudSaveLogic.h"
#include "data/cloud/ICloudSaveHost.h"

#include "core/track/AppTrackEvents.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeUtil.h"
#include "core/net/GameNetwork.h"
#include "data/cloud/AccountLogic.h"
#include "data/screens/CloudDataSelectUI.h"
#include "data/records/DataMng.h"
#include "data/screens/SaveLoadConfirmUI.h"
#include "data/screens/SaveLoadUI.h"
#include "data/screens/SignInUI.h"
#include "engine/Debug.h"
#include "shell/AppConfig.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {
// Reads the account through LogicMng at each call, so no reference to it is kept here.
AccountLogic& Account() { return *LogicMng::Instance().AccountLogic; }
const char* const kNetworkProblem = "Oh no! There was a problem with the network. Please try again.";
const char* const kTitle = "Save&Load";

template <class T>
T* OpenAs(std::string_view name) {
    // Null when the opened screen is not a T or nothing opened, since dynamic_cast passes null
    // through; callers test the result before they set callbacks.
    return dynamic_cast<T*>(UIHelp::Open(name));
}
} // namespace

void CloudSaveLogic::Init() {}

void CloudSaveLogic::openSaveLoadUI() {
    // Both callbacks lead back into this method, which picks the screen again from the sign-in
    // state of that moment. loginAction also runs after a failed attempt, so an attempt that
    // leaves no account signed in ends at the sign-in screen again.
    if (Account().checkSignIn()) {
        if (auto* ui = OpenAs<SaveLoadUI>(UIName::SaveLoadUI)) ui->signOutAction = [this] { openSaveLoadUI(); };
    } else {
        UIHelp::Open(UIName::SignInUI);
        Account().loginAction = [this] { openSaveLoadUI(); };
    }
}

Engine::Task<bool> CloudSaveLogic::openCloudDataSelectUI(bool isSave) {
    Engine::Debug::Log(std::string("<color=green>CloudSaveLogic-->openCloudDataSelectUI</color> ") +
                       (isSave ? "True" : "False"));
    if (!AccountLogic::CheckInternetReachable()) co_return false;
    bool ok = packageLocalData();
    // Packing fails only when nobody is signed in, and the fetch is then skipped. A fetch that
    // finds no document still counts as success, so the screen also opens for an account that has
    // never saved, with cloudData empty.
    if (ok) ok = co_await loadCloudData();
    Engine::Debug::Log(std::string("<color=green>CloudSaveLogic-->openCloudDataSelectUI</color> result ") +
                       (ok ? "True" : "False") + " local " + (localData ? "True" : "False") + " cloud " +
                       (cloudData ? "True" : "False"));
    if (!ok) {
        UIHelp::Prompt(kNetworkProblem, kTitle, nullptr, "OK");
        co_return false;
    }
    if (auto* ui = OpenAs<CloudDataSelectUI>(UIName::CloudDataSelectUI)) {
        ui->closeAction = nullptr;
        if (isSave)
            ui->initSaveView();
        else
            ui->initLoadView();
    }
    co_return true;
}

bool CloudSaveLogic::packageLocalData() {
    // The document is keyed by account id and type, so without a signed-in account there is
    // nothing to file it under; localData then keeps its former value.
    if (!Account().checkSignIn()) return false;
    SyncSocialAllData doc;
    doc.socialId = Account().GetSocialIds();
    doc.socialType = static_cast<int>(Account().GetSocialType());
    doc.data = DataMng::Instance().GetAllData();
    doc.displayData = getLocalDisplayData();
    localData = std::move(doc);
    return true;
}

Engine::Task<bool> CloudSaveLogic::loadCloudData() {
    if (!Account().checkSignIn()) co_return false;
    // Copied before the wait, because GetSocialIds returns a reference and the account can change
    // while the request is under way. The reply is compared with the account that was asked for.
    std::string id = Account().GetSocialIds();
    int type = static_cast<int>(Account().GetSocialType());
    std::optional<SyncSocialAllData> reply;
    try {
        reply = co_await GameNetwork::Instance().SyncLoad(id, type);
    } catch (const Engine::TaskCanceled&) {
        // Cancellation has to pass through. The catch-all below would turn it into false, and
        // openCloudDataSelectUI would then show the network prompt for a request that was merely
        // cancelled.
        throw;
    } catch (...) {
        co_return false;
    }
    // A document keyed to another account is not this player's progress.
    if (reply && (reply->socialId != id || reply->socialType != type)) co_return false;
    // An empty reply is assigned too and drops a document fetched earlier, so after a successful
    // fetch an empty cloudData means that the server holds none.
    cloudData = std::move(reply);
    co_return true;
}

// Builds the small JSON text that travels beside the record map as displayData, so version, time,
// level and coins can be read without parsing the records. The Coins member is filled from the
// player's Cash.
std::string CloudSaveLogic::getLocalDisplayData() const {
    const PlayerData& player = *DataMng::Instance().PlayerData;
    nlohmann::ordered_json summary;
    summary[SAVECLOUD_C_VERSION] = AppConfig::Version;
    summary[SAVECLOUD_TIME] = DateTimeUtil::Now();
    summary[SAVECLOUD_LV] = player.Level;
    summary[SAVECLOUD_COINS] = player.Cash;
    return summary.dump();
}

std::optional<nlohmann::json> CloudSaveLogic::ParseSummary(const std::string& text) {
    // With exceptions switched off, damaged text parses to a discarded value. The is_object test
    // rejects that as well as valid JSON of another kind, such as an array or a number.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

nlohmann::json CloudSaveLogic::getLocalDisplayJObject() const {
    if (!localData) return nlohmann::json::object();
    return ParseSummary(localData->displayData).value_or(nlohmann::json::object());
}

// Keeps two cases apart: nullopt means there is no cloud document, while an empty object means
// there is one whose summary can't be read. The local counterpart gives an empty object for both.
std::optional<nlohmann::json> CloudSaveLogic::getCloudDisplayJObject() const {
    if (!cloudData) return std::nullopt;
    return ParseSummary(cloudData->displayData).value_or(nlohmann::json::object());
}

int CloudSaveLogic::SummaryInt(const nlohmann::json& summary, const char* member) {
    auto it = summary.find(member);
    // The type is tested before get, so 12 is returned as 12, while 12.5 and the string "12" both
    // give 0.
    if (it == summary.end() || !it->is_number_integer()) return 0;
    return it->get<int>();
}

std::string CloudSaveLogic::SummaryTime(const nlohmann::json& summary) {
    auto it = summary.find(SAVECLOUD_TIME);
    if (it == summary.end() || !it->is_string()) return "";
    auto time = Orvane::DateTime::TryParseIso8601(it->get<std::string>());
    // The stored time is converted to the device's zone for display: 22:30 UTC shows as 00:30 of
    // the next day on a device at UTC+2.
    return time ? time->ToLocalTime().ToString("yyyy-MM-dd HH:mm") : "";
}

Engine::Task<bool> CloudSaveLogic::checkConfirmSaveToCloud() {
    // With a document already in the cloud this only opens the confirmation, so true does not mean
    // that anything was uploaded. Without one there is nothing to overwrite, and the upload starts
    // at once.
    if (cloudData) {
        if (auto* ui = OpenAs<SaveLoadConfirmUI>(UIName::SaveLoadConfirmUI)) {
            ui->initSaveView();
            ui->closeAction = nullptr;
        }
        co_return true;
    }
    bool saved = co_await saveToCloud();
    if (!saved) co_return false;
    UIHelp::Close(UIName::SaveLoadUI);
    co_return true;
}

Engine::Task<bool> CloudSaveLogic::saveToCloud() {
    SyncSaveTrackEvent record;
    record.SyncAccountType = Account().GetSocialType();
    if (!localData) {
        record.IsSucc = false;
        record.Trigger();
        co_return false;
    }
    bool stored = false;
    std::string error;
    try {
        stored = co_await GameNetwork::Instance().SyncSave(*localData);
        // A refusal arrives as a plain false without an exception, so the log text is set here;
        // both kinds of failure then share the path below.
        if (!stored) error = "the server did not store the document";
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (stored) {
        // Drops the uploaded package, so another save needs packageLocalData first. The failure
        // path keeps it, and a retry can send the same document.
        clearTempData();
        record.IsSucc = true;
        record.Trigger();
        UIHelp::Prompt("Saved Successfully.", kTitle, nullptr, "OK");
        co_return true;
    }
    Engine::Debug::LogError("saveToCloud--> Error: " + error);
    record.IsSucc = false;
    record.Trigger();
    UIHelp::Prompt(std::string(" ") + kNetworkProblem, kTitle, nullptr, "OK");
    co_return false;
}

bool CloudSaveLogic::checkConfirmLoadFromCloud() {
    // Restores nothing itself; the records are replaced only in loadFromCloud.
    if (auto* ui = OpenAs<SaveLoadConfirmUI>(UIName::SaveLoadConfirmUI)) {
        ui->initLoadView();
        ui->closeAction = nullptr;
    }
    return true;
}

bool CloudSaveLogic::checkLoadClientVersion() const {
    if (!cloudData) return false;
    // Prefers the version packed into localData and falls back to the running app's. Local 12
    // against cloud 11 or 12 passes; local 12 against cloud 13 does not.
    int local = localData ? SummaryInt(getLocalDisplayJObject(), SAVECLOUD_C_VERSION) : AppConfig::Version;
    auto cloud = getCloudDisplayJObject();
    return cloud && local >= SummaryInt(*cloud, SAVECLOUD_C_VERSION);
}

void CloudSaveLogic::loadFromCloud() {
    if (!cloudData) return;
    auto summary = ParseSummary(cloudData->displayData);
    auto version = summary ? summary->find(SAVECLOUD_C_VERSION) : nlohmann::json::iterator{};
    // Testing summary first matters: without a summary the iterator is default-made and must not
    // be compared or read.
    bool versionReadable = summary && version != summary->end() && version->is_number_integer();
    // Only a readable, newer version leads to the update prompt. SummaryInt would turn an
    // unreadable one into 0, which would pass as old, so that case is thrown inside the try below
    // and reported as a failed load.
    if (versionReadable && !checkLoadClientVersion()) {
        UIHelp::Prompt("The archive is not compatible with the current version, please update now for better "
                       "experience.",
                       kTitle, [] {
                           if (auto* host = CloudSaveHost::Get()) host->UpdateApp();
                       }, "UPDATE");
        return;
    }
    SyncLoadTrackEvent record;
    record.SyncAccountType = Account().GetSocialType();
    try {
        if (!versionReadable) throw std::invalid_argument("the cloud summary has no client version");
        // Checked again at the moment of restoring, since the signed-in account may have changed
        // after the fetch.
        if (cloudData->socialId != Account().GetSocialIds() ||
            cloudData->socialType != static_cast<int>(Account().GetSocialType()))
            throw std::invalid_argument("the cloud document belongs to another account");
        // All or nothing: a member that does not fit its record throws before any record changes.
        DataMng::Instance().SetAllData(cloudData->data);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("loadFromCloud--> Error: ") + e.what());
        record.IsSucc = false;
        record.Trigger();
        UIHelp::Prompt(kNetworkProblem, kTitle, nullptr, "OK");
        return;
    }
    record.IsSucc = true;
    record.Trigger();
    // Runs only after SetAllData has succeeded, as the packed local document now describes
    // replaced records. The restart comes last, so the event is already triggered and the game
    // starts again on the restored records.
    clearTempData();
    if (auto* host = CloudSaveHost::Get())
        host->Restart();
    else if (GameStart::instance)
        GameStart::instance->restartApp();
}

void CloudSaveLogic::clearTempData() {
    localData.reset();
    cloudData.reset();
}
