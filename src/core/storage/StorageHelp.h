// Loads and saves saved records: one enciphered JSON file per record in the persistent data folder.
//
// A record file is <data folder>/<GetName()>.dat and holds one line of Base64 text: the record's
// compact JSON (see core/storage/Storage.h) enciphered by SecurityUtil::Encrypt with StorageKey(). A save
// replaces the file atomically, so a crash mid-save leaves the previous record. Loading never writes
// the record file. A file that fails to load is copied, byte for byte as it was found, to
// <name>.dat.bad (<name>.dat.bad.2 and on when an earlier, different copy holds that name) before
// the next save replaces it; something other than a regular file at the
// path (a directory, a FIFO) is refused without blocking. Both, and a failed save, are reported
// to the player through Debug::ReportError.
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
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/storage/Storage.h"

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
    /// "DataMng Save Fail: " and the reason, and keeps the previous file; the first failure of a
    /// record after a good save is also reported to the player.
    static void Save(Storage& data);

    /// While one is alive, saves are held and each record saved meanwhile is written once when the
    /// outermost one ends, one file after another with nothing in between: the changes of one
    /// action (a won level) reach the disk together, never a part of them. No record saved inside
    /// may be destroyed or replaced before the batch ends.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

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
        // The file as found, kept byte for byte when it cannot be read into a record.
        std::optional<std::string> found;
        bool replaced = false;
        try {
            std::optional<nlohmann::ordered_json> json = ReadRecordFile(*data, found);
            if (!json) return;
            // Read into a fresh record and swapped in only when every member fits: whole or not at all.
            auto loaded = make();
            loaded->ReadMembers(*json);
            data = std::move(loaded);
            replaced = true;
            data->AfterLoad();
        } catch (const std::exception& e) {
            LoadFailed(e.what(), *data, replaced ? std::nullopt : std::move(found), !replaced);
        } catch (...) {
            LoadFailed("unknown error", *data, replaced ? std::nullopt : std::move(found), !replaced);
        }
    }

    /// The JSON of the record's file, or nullopt when there is no file; runs BeforeLoad first.
    /// `found` receives the file's bytes once they are read.
    static std::optional<nlohmann::ordered_json> ReadRecordFile(Storage& current, std::optional<std::string>& found);
    /// Logs a failed load and, when the file itself failed, keeps `found` as the rescue copy and
    /// tells the player.
    static void LoadFailed(const std::string& message, const Storage& current, std::optional<std::string> found,
                           bool fileFailed) noexcept;
    static void SaveFailed(const std::string& name, const std::string& message) noexcept;
    static void WriteNow(Storage& data);
    static inline int batchDepth_ = 0;
    static inline std::vector<Storage*> batched_;
    /// Records whose last save failed.
    static std::set<std::string>& FailingSaves();
};

} // namespace Orvane::Data
