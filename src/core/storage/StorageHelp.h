// Loads and saves saved records: one enciphered JSON file per record in the persistent data folder.
//
// A record file is <data folder>/<GetName()>.dat and holds one line of Base64 text: the record's
// compact JSON (see core/storage/Storage.h) enciphered by SecurityUtil::Encrypt with StorageKey(). A save
// replaces the file atomically, so a crash mid-save leaves the previous record; a batch replaces all
// its files or none (a commit file, below). Loading never writes the record file, except that a
// file that fails to load is kept, byte for byte as it was found, as <name>.dat.bad
// (<name>.dat.bad.2 and on when an earlier, different copy holds that name) and the record is then
// saved from its defaults at once, so that the damage is reported once. A file above
// MaxRecordFileBytes, or one that cannot be read (no permission), is moved aside as that copy
// without being read; something other than a regular file at the path (a directory, a FIFO) is
// refused without blocking. These, and a failed save, are reported to the player through
// Debug::ReportError.
//
// A save made inside a frame of the engine loop is held until the frame ends: each record saved in
// the frame is then written once, as it was at its last save, so that no record is written twice in
// one frame. At the frame's end the held records, enciphered, go to the writer thread
// (Engine::FileWriter), which writes and syncs all their temporary files, replaces the records one
// by one (each atomically) and syncs the folder, so the frame does not wait on the disk. A frame's
// end that hands over saves first waits for those on their way: frames land in order, and a crash
// loses at most the changes of the last two frames that saved. Failures are reported, and AfterSave
// runs, on the main thread once the writes are done (at a later frame's end or the next wait).
// A load of a record waits for its save on the way and writes its held save first; a batch, a
// save outside a frame, Recover, FlushFrame and a reset (the quit) wait for every write on the way,
// and a batch or a save outside a frame that writes the record takes the held one's place; a
// record destroyed before the frame ends is still written. Saves outside a frame (tests, tools,
// the quit after the loop) are written at once. The process does not end with writes on the way.
//
// A batch of several records writes each to its temporary file (Engine::Files::TempPath) and
// syncs it, then writes the commit file Records.commit naming them, renames them, syncs the folder
// and removes the commit file. The first load or save in a data folder first finishes a batch
// whose commit file is there (its temporary files are whole) or removes the temporary files a
// stopped game left. A batch made with SaveBatch::Wait::Writer inside a frame goes through the
// same steps on the writer thread, after the saves on their way; until it is settled, a load of
// one of its records, a batch touching one and every wait above wait for it, and a save held for
// the frame's end that it took the place of is still written when it fails.
//
//     auto player = std::make_unique<PlayerData>();   // defaults
//     StorageHelp::Load(player);                      // now the saved copy, when there is one
//     player->Cash += 10;
//     player->Save();
#pragma once
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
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

    /// Writes the record to its file and then runs its AfterSave; inside a frame the write (and the
    /// AfterSave) comes when the frame ends. Never throws: a failure logs "DataMng Save Fail: " and
    /// the reason, and keeps the previous file; the first failure of a record after a good save is
    /// also reported to the player.
    static void Save(Storage& data);

    /// Writes the saves held for the end of the frame now and waits for every write on the way (the
    /// frame loop hands the held saves to the writer on its own).
    static void FlushFrame();
    /// Waits for the writes on the way, then reports their failures and runs their AfterSave.
    static void WaitForWrites();
    /// Called as a record object goes: a save it left held is still written, without its AfterSave.
    static void Released(const Storage& data) noexcept;

    /// While one is alive, saves are held and each record saved meanwhile is written once when the
    /// outermost one ends, all of them or none (see the top of this file): the changes of one
    /// action (a won level, a purchase) reach the disk together, never a part of them. When an
    /// exception leaves a batch, every record it touched is put back as it was before the
    /// outermost batch began and nothing is written. No record saved inside may be destroyed or
    /// replaced before the batch ends.
    class SaveBatch {
    public:
        /// When the outermost batch's files are written.
        enum class Wait {
            /// Before the batch ends.
            Now,
            /// Inside a frame, by the writer thread after the batch ends, all of them or none as
            /// ever: for a caller that need not know the disk has them before it goes on. A batch
            /// holding any Now batch waits.
            Writer,
        };
        SaveBatch();
        explicit SaveBatch(Wait wait);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        int uncaught_;
    };

    /// Tells the running batch (if any) that `data` is about to change, so that an exception can
    /// put back exactly this state. A record saved in a batch without it is put back as last
    /// loaded or written.
    static void Touch(Storage& data);

    /// The last save of `data`'s record failed and none has worked since.
    static bool IsSaveFailing(const Storage& data);

    /// A record file above this size is no record: it is moved aside unread.
    static constexpr std::uintmax_t MaxRecordFileBytes = 4 * 1024 * 1024;
    /// The commit file of a batch in the data folder.
    static constexpr const char* CommitFileName = "Records.commit";

    /// Finishes the batch a stopped game left in the data folder, or removes its stray temporary
    /// files. The first load or save in a folder runs it; a start may call it earlier.
    static void Recover();

    /// Test hook: runs before every step that changes the data folder (writing a temporary or
    /// commit file, a rename, a removal), with the name of the file it changes.
    static inline std::function<void(const std::string& file)> BeforeWriteForTests;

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
        Found found;
        bool replaced = false;
        bool rescued = false;
        try {
            std::optional<nlohmann::ordered_json> json = ReadRecordFile(*data, found);
            if (!json) return;
            // Read into a fresh record and swapped in only when every member fits: whole or not at all.
            auto loaded = make();
            try {
                loaded->ReadMembers(*json);
            } catch (const std::exception& e) {
                found.problem = std::string("does not fit the record (") + e.what() + ")";
                throw;
            }
            data = std::move(loaded);
            replaced = true;
            Loaded(*data);
            data->AfterLoad();
        } catch (const std::exception& e) {
            rescued = LoadFailed(e.what(), *data, std::move(found), !replaced);
        } catch (...) {
            rescued = LoadFailed("unknown error", *data, std::move(found), !replaced);
        }
        // Saved from its defaults at once, so that the next start does not meet the damage again.
        if (rescued) Save(*data);
    }

    /// What a load found at the record's path.
    struct Found {
        /// The file's bytes once read.
        std::optional<std::string> bytes;
        /// The file was above MaxRecordFileBytes and not read.
        bool oversized = false;
        /// A regular file stood there but could not be read (no permission, an I/O error).
        bool unreadable = false;
        /// What is wrong with it, in the player's words ("is not valid JSON").
        std::string problem;
    };
    /// A record touched by the running batch and its state before the batch.
    struct Held {
        Storage* data;
        std::string before;
    };

    /// The JSON of the record's file, or nullopt when there is no file; runs BeforeLoad first.
    /// `found` receives the file's bytes once they are read.
    static std::optional<nlohmann::ordered_json> ReadRecordFile(Storage& current, Found& found);
    /// Logs a failed load and, when the file itself failed, keeps it as the rescue copy and tells
    /// the player; true when the rescue copy is kept.
    static bool LoadFailed(const std::string& message, const Storage& current, Found found, bool fileFailed) noexcept;
    static void SaveFailed(const std::string& name, const std::string& message) noexcept;
    /// Notes the state of a record just read from its file.
    static void Loaded(const Storage& data);
    struct Flight;
    struct BatchFile;
    /// Writes the records, all or none; each written one runs its AfterSave.
    static void WriteTogether(const std::vector<Storage*>& records);
    /// WriteTogether by the writer thread: reports and AfterSave come when the writes are done.
    static void HandOverTogether(const std::vector<Storage*>& records);
    /// Fills a batch's records (name, path, text) and their files (enciphered); false, with every
    /// record reported, when one cannot be.
    static bool PrepareBatch(const std::vector<Storage*>& records, Flight& flight, std::vector<BatchFile>& files);
    /// The disk steps of a batch, on whichever thread calls it: fills the flight's outcome.
    static void WriteBatchFiles(const std::vector<BatchFile>& files, Flight& flight);
    /// Writes the temporary file of each file marked in `ok`, whole and synced, all started before
    /// the first is waited for, so that they reach the disk together. A file that cannot be written
    /// loses its mark and gets its error; with `allOrNone` the first such file ends the writing and
    /// its index is returned.
    static std::optional<size_t> WriteTemporaryFiles(const std::vector<BatchFile>& files, std::vector<bool>& ok,
                                                     std::vector<std::string>& errors, bool allOrNone);
    /// A flight not yet settled (a batch only, when `batchesOnly`) holds the record `name`.
    static bool OnItsWay(const std::string& name, bool batchesOnly);
    /// The frame loop's hook that writes the saves held for the frame's end.
    static void EnsureFlushHook();
    /// Holds a save made inside a frame for the frame's end.
    static void Defer(Storage& data);
    /// Writes the held saves, of the record `name` only when given; on the writer thread when
    /// `background`, else at once.
    static void WriteDeferred(const std::string* name, bool background);
    /// The flights handed to the writer and not yet settled.
    static std::vector<std::shared_ptr<Flight>>& Flights();
    /// On the main thread once a flight's writes are done: reports, notes and runs the hooks.
    static void Settle(Flight& flight);
    /// Puts back every record the batch holds.
    static void PutBack() noexcept;
    static void EnsureRecovered();
    static inline int batchDepth_ = 0;
    /// A batch of the running ones waits for its files (Wait::Now).
    static inline bool batchWaits_ = false;
    static inline std::vector<Held> batched_;
    /// Records whose last save failed.
    static std::set<std::string>& FailingSaves();
};

} // namespace Orvane::Data
