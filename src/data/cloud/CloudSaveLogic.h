// Cloud save: the cloud document packed from the records, uploaded, fetched and restored.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/GameServerRecords.h"
#include "engine/Task.h"

class CloudSaveLogic {
public:
    static constexpr const char* SAVECLOUD_C_VERSION = "ClientVersion";
    static constexpr const char* SAVECLOUD_TIME = "Time";
    static constexpr const char* SAVECLOUD_LV = "Lv";
    static constexpr const char* SAVECLOUD_COINS = "Coins";

    /// Packed from this device for the current visit.
    std::optional<SyncSocialAllData> localData;
    /// The account's document as last fetched; none when the server holds none.
    std::optional<SyncSocialAllData> cloudData;

    void Init();
    /// The save/load screen when signed in, else the sign-in screen.
    void openSaveLoadUI();
    /// Packs, fetches and opens the comparison screen; true when it opened.
    Engine::Task<bool> openCloudDataSelectUI(bool isSave);
    bool packageLocalData();
    Engine::Task<bool> loadCloudData();
    std::string getLocalDisplayData() const;
    nlohmann::json getLocalDisplayJObject() const;
    std::optional<nlohmann::json> getCloudDisplayJObject() const;
    Engine::Task<bool> checkConfirmSaveToCloud();
    /// Uploads `localData`; only a reply that says the document was stored counts as saved.
    Engine::Task<bool> saveToCloud();
    bool checkConfirmLoadFromCloud();
    /// Checks the whole cloud document, then replaces the records and restarts; else changes nothing.
    void loadFromCloud();
    /// This client's version is at least the one that wrote the cloud document.
    bool checkLoadClientVersion() const;
    void clearTempData();

    /// A summary's integer member; 0 when it is missing or not an integer.
    static int SummaryInt(const nlohmann::json& summary, const char* member);
    /// A summary's time as "yyyy-MM-dd HH:mm" in local time; "" when it is missing or damaged.
    static std::string SummaryTime(const nlohmann::json& summary);

private:
    static std::optional<nlohmann::json> ParseSummary(const std::string& text);
};
