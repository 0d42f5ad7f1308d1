// Loads and saves saved records: one enciphered JSON file per record in the persistent data folder.
//
// A record file is <data folder>/<GetName()>.dat and holds one line of Base64 text: the record's
// compact JSON (see core/Storage.h) enciphered by SecurityUtil::Encrypt with StorageKey(). A save
// replaces the file atomically, so a crash mid-save leaves the previous record. A file that fails
// to load is kept beside the record as <name>.dat.bad before the next save replaces it.
//
//     auto player = std::make_unique<PlayerData>();   // defaults
//     StorageHelp::Load(player);                      // now the saved copy, when there is one
//     player->Cash += 10;
//     player->Save();
#pragma once
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Storage.h"

namespace Orvane::Data {

class StorageHelp {
public:
    /// The cipher key of every record file (16 characters). Until start-up sets the build's
    /// storage key it is the setting "Keys/Storage", read on first use.
    static const std::string& StorageKey();
    static void SetStorageKey(std::string key);

    /// The record file's full path. Throws for a name that is not a plain file name.
    static std::string GetDataFilePath(const Storage& data);

    /// Writes the record to its file and then runs its AfterSave. Never throws: a failure logs
    /// "DataMng Save Fail: " and the reason, and keeps the previous file.
    static void Save(Storage& data);

    /// Loads the record saved under the name of the record `data` holds (a new default record
    /// when `data` is empty). With a readable file, runs BeforeLoad on the held record, replaces
    /// it by the record read from the file and runs AfterLoad on that one. Without a file nothing
    /// changes. Never throws: a failure logs "DataMng Load Fail: <reason>,FileName:<name>" and
    /// leaves the held record in place.
    template <class T>
        requires std::derived_from<T, Storage> && std::default_initializable<T>
    static void Load(std::unique_ptr<T>& data) {
        LoadInto(data, [] { return std::make_unique<T>(); });
    }
    template <class T>
        requires std::derived_from<T, Storage> && std::default_initializable<T>
    static void Load(std::shared_ptr<T>& data) {
        LoadInto(data, [] { return std::make_shared<T>(); });
    }

private:
    /// Sets Storage::LoadingName for the length of one load.
    class LoadingScope {
    public:
        explicit LoadingScope(std::string name);
        ~LoadingScope();
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        std::string previous_;
    };

    template <class Holder, class Make>
    static void LoadInto(Holder& data, Make make) {
        if (!data) data = make();
        LoadingScope loading(data->GetName());
        bool replaced = false;
        try {
            std::optional<nlohmann::ordered_json> json = ReadRecordFile(*data);
            if (!json) return;
            auto loaded = make();
            loaded->ReadMembers(*json);
            data = std::move(loaded);
            replaced = true;
            data->AfterLoad();
        } catch (const std::exception& e) {
            LoadFailed(e.what(), *data, !replaced);
        } catch (...) {
            LoadFailed("unknown error", *data, !replaced);
        }
    }

    /// The JSON of the record's file, or nullopt when there is no file; runs BeforeLoad first.
    static std::optional<nlohmann::ordered_json> ReadRecordFile(Storage& current);
    /// Logs a failed load and, when the file itself failed, keeps a copy of it.
    static void LoadFailed(const std::string& message, const Storage& current, bool fileFailed) noexcept;
};

} // namespace Orvane::Data
