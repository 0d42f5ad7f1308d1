// Record files: atomic enciphered saves, tolerant loads, and a kept copy of a damaged file.
#include "core/storage/StorageHelp.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <sys/types.h>
#include <utility>
#include <vector>

#include "core/storage/SecurityUtil.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"

namespace Orvane::Data {
namespace {

std::optional<std::string> g_storageKey;

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string TrimmedAscii(const std::string& text) {
    const char* space = " \t\r\n";
    size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(space);
    return text.substr(begin, end - begin + 1);
}

// "<path>.bad", or when an earlier, different rescue copy holds that name, the first free
// "<path>.bad.N": a second failure (a start with the wrong key, say) must not replace the first copy.
std::string RescuePath(const std::string& path, const std::string& content) {
    std::string candidate = path + ".bad";
    for (int n = 2;; ++n) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
        auto existing = Engine::Files::ReadRegularFile(candidate);
        if (existing && *existing == content) return candidate;
        candidate = path + ".bad." + std::to_string(n);
    }
}

// The state of each record as last loaded or written, by name: what a failed batch puts back.
std::map<std::string, std::string> g_committed;
// The data folder whose leftovers were last dealt with.
std::optional<std::filesystem::path> g_recovered;

// A save held for the end of the frame: the record as it was at its last save (enciphered when
// written, so a record saved several times in a frame is enciphered once).
struct Deferred {
    const Orvane::Data::Storage* data; // null once the object is gone
    std::string name;
    std::filesystem::path path;
    std::string plain;
};
// Never destroyed: a record object going at exit still looks here.
std::vector<Deferred>& g_deferred = *new std::vector<Deferred>;
// The frame loop's hook that writes them (0: none since the last reset).
int g_flushHook = 0;

} // namespace

// Saves handed to the writer and not yet settled on the main thread. The writer fills `errors`,
// `written` and `folderErrors`; the main thread reads them once the writer is done with them.
struct StorageHelp::Flight {
    std::vector<Deferred> records;
    /// A batch (all or none), not the saves of a frame.
    bool batch = false;
    /// Of a batch: the saves held for the frame's end that it took the place of.
    std::vector<Deferred> superseded;
    std::vector<std::string> errors;
    std::vector<bool> written;
    std::vector<std::string> folderErrors;
};

// One record file of a batch: where it goes, its temporary file and what is written.
struct StorageHelp::BatchFile {
    std::filesystem::path path, tmp;
    std::string cipherText;
};

std::vector<std::shared_ptr<StorageHelp::Flight>>& StorageHelp::Flights() {
    // Never destroyed, like the held saves.
    static auto* flights = new std::vector<std::shared_ptr<Flight>>;
    return *flights;
}

namespace {

// Forgotten on every reset, so that each test (and a restart) starts from the setting again.
void RegisterStorageKeyReset() {
    static bool registered = (Engine::Singletons::Register([] {
                                  // A reset clears the frame hooks; what a frame still held is written first.
                                  Orvane::Data::StorageHelp::FlushFrame();
                                  g_flushHook = 0;
                                  g_storageKey.reset();
                                  g_committed.clear();
                                  g_recovered.reset();
                              }),
                              true);
    (void)registered;
}

std::string PlainText(const Orvane::Data::Storage& data) {
    // A text member with broken UTF-8 must not block every later save of the record.
    return data.GetJObject().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void BeforeWrite(const std::filesystem::path& file) {
    if (Orvane::Data::StorageHelp::BeforeWriteForTests)
        Orvane::Data::StorageHelp::BeforeWriteForTests(file.filename().string());
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    BeforeWrite(to);
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = "rename " + from.string() + ": " + std::strerror(errno);
    return false;
}

void Remove(const std::filesystem::path& file) {
    BeforeWrite(file);
    ::unlink(file.c_str());
}

using Renames = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;

// Writes the commit file that names each temporary file and the record it becomes, and syncs the
// folder: from then on the batch is on disk, and a start that finds the file finishes it. A failure
// leaves neither the file nor its temporary.
bool WriteCommitFile(const std::filesystem::path& folder, const Renames& renames, std::string& error) {
    const std::filesystem::path commit = folder / Orvane::Data::StorageHelp::CommitFileName;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [tmp, path] : renames)
        list.push_back({{"From", tmp.filename().string()}, {"To", path.filename().string()}});
    nlohmann::ordered_json document = {{"Renames", list}};
    std::filesystem::path commitTmp = Engine::Files::TempPath(commit);
    BeforeWrite(commitTmp);
    if (Engine::Files::WriteSynced(commitTmp, document.dump(), &error) && Rename(commitTmp, commit, error) &&
        Engine::Files::SyncFolder(folder, &error))
        return true;
    ::unlink(commitTmp.c_str());
    ::unlink(commit.c_str());
    return false;
}

// "<name>.dat.<pid>.tmp" or "Records.commit.<pid>.tmp": the process that wrote it, else 0.
pid_t TempOwner(const std::string& file) {
    if (!file.ends_with(".tmp")) return 0;
    std::string stem = file.substr(0, file.size() - 4);
    size_t dot = stem.rfind('.');
    if (dot == std::string::npos) return 0;
    std::string base = stem.substr(0, dot), digits = stem.substr(dot + 1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    if (!base.ends_with(".dat") && base != Orvane::Data::StorageHelp::CommitFileName) return 0;
    return static_cast<pid_t>(std::stol(digits));
}

bool ProcessGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Two objects of one record name share a file: the one the batch met last is written.
std::vector<Orvane::Data::Storage*> LatestOfEachName(const std::vector<Orvane::Data::Storage*>& all) {
    std::vector<Orvane::Data::Storage*> records;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        bool later = std::any_of(records.begin(), records.end(), [&](Orvane::Data::Storage* r) {
            try {
                return r->GetName() == (*it)->GetName();
            } catch (...) {
                return false;
            }
        });
        if (!later) records.insert(records.begin(), *it);
    }
    return records;
}

// The damage of a record file, in the player's words, for the report.
class RecordDamage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

const std::string& StorageHelp::StorageKey() {
    RegisterStorageKeyReset();
    if (!g_storageKey) g_storageKey = Engine::Settings::Text("Keys/Storage");
    return *g_storageKey;
}

void StorageHelp::SetStorageKey(std::string key) {
    RegisterStorageKeyReset();
    g_storageKey = std::move(key);
}

std::string StorageHelp::GetDataFilePath(const Storage& data) {
    std::string name = data.GetName();
    // The name becomes a path; one that could leave the data folder is a bug in the record.
    if (!IsPlainFileName(name)) throw std::invalid_argument("Record name is not a plain file name: \"" + name + "\"");
    return Engine::Application::persistentDataPath().string() + "/" + name + ".dat";
}

void StorageHelp::Save(Storage& data) {
    if (batchDepth_ > 0) {
        auto held = std::find_if(batched_.begin(), batched_.end(), [&](const Held& h) { return h.data == &data; });
        if (held != batched_.end()) return;
        std::string before;
        try {
            // A batch of the record still on its way settles first: its state is the one put back.
            if (OnItsWay(data.GetName(), true)) Engine::FileWriter::WaitIdle();
            auto known = g_committed.find(data.GetName());
            before = known != g_committed.end() ? known->second : data.DefaultMembers().dump();
        } catch (...) {
            before.clear();
        }
        batched_.push_back({&data, std::move(before)});
        return;
    }
    if (Engine::EngineLoop::InFrame()) {
        Defer(data);
        return;
    }
    WriteTogether({&data});
}

void StorageHelp::Defer(Storage& data) {
    Deferred d{&data, {}, {}, {}};
    try {
        d.name = data.GetName();
        d.path = GetDataFilePath(data);
        d.plain = PlainText(data);
        // The key is read now, so a missing key fails this save, not the frame's end.
        StorageKey();
    } catch (const std::exception& e) {
        SaveFailed(d.name, e.what());
        return;
    }
    RegisterStorageKeyReset();
    // A later save of the name replaces the held one: the last state of the frame is written.
    auto same = std::find_if(g_deferred.begin(), g_deferred.end(), [&](const Deferred& h) { return h.name == d.name; });
    if (same != g_deferred.end()) *same = std::move(d);
    else g_deferred.push_back(std::move(d));
    EnsureFlushHook();
}

void StorageHelp::EnsureFlushHook() {
    if (g_flushHook == 0)
        g_flushHook = Engine::EngineLoop::AddFrameCallback(Engine::FramePhase::AfterFrame, [] {
            if (g_deferred.empty()) {
                // Nothing new to write: what the writer finished is settled, nothing is waited for.
                Engine::FileWriter::RunFinished();
                return;
            }
            // The saves on their way land before this frame's go: a crash loses at most the changes
            // of the last two frames that saved.
            Engine::FileWriter::WaitIdle();
            WriteDeferred(nullptr, true);
        });
}

void StorageHelp::FlushFrame() {
    Engine::FileWriter::WaitIdle();
    WriteDeferred(nullptr, false);
}

void StorageHelp::WaitForWrites() { Engine::FileWriter::WaitIdle(); }

bool StorageHelp::OnItsWay(const std::string& name, bool batchesOnly) {
    return std::any_of(Flights().begin(), Flights().end(), [&](const auto& flight) {
        return (flight->batch || !batchesOnly) &&
               std::any_of(flight->records.begin(), flight->records.end(), [&](const Deferred& d) { return d.name == name; });
    });
}

std::optional<size_t> StorageHelp::WriteTemporaryFiles(const std::vector<BatchFile>& files, std::vector<bool>& ok,
                                                       std::vector<std::string>& errors, bool allOrNone) {
    std::vector<Engine::Files::SyncedWrite> writes(files.size());
    auto failed = [&](size_t i, std::string error) {
        ok[i] = false;
        errors[i] = std::move(error);
        return allOrNone;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        if (!ok[i]) continue;
        std::string error;
        bool started = false;
        try {
            std::error_code ec;
            std::filesystem::create_directories(files[i].path.parent_path(), ec);
            BeforeWrite(files[i].tmp);
            started = writes[i].Start(files[i].tmp, files[i].cipherText, &error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!started && failed(i, std::move(error))) return i;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (!ok[i]) continue;
        std::string error;
        if (!writes[i].Finish(&error) && failed(i, std::move(error))) return i;
    }
    return std::nullopt;
}

void StorageHelp::Released(const Storage& data) noexcept {
    for (Deferred& d : g_deferred)
        if (d.data == &data) d.data = nullptr;
    for (const auto& flight : Flights()) {
        for (Deferred& d : flight->records)
            if (d.data == &data) d.data = nullptr;
        for (Deferred& d : flight->superseded)
            if (d.data == &data) d.data = nullptr;
    }
}

void StorageHelp::WriteDeferred(const std::string* name, bool background) {
    std::vector<Deferred> due;
    if (name) {
        // A save of the record still on its way lands before the file is read or written again.
        if (OnItsWay(*name, false)) Engine::FileWriter::WaitIdle();
        auto it = std::find_if(g_deferred.begin(), g_deferred.end(), [&](const Deferred& d) { return d.name == *name; });
        if (it == g_deferred.end()) return;
        due.push_back(std::move(*it));
        g_deferred.erase(it);
    } else {
        due.swap(g_deferred);
    }
    if (due.empty()) return;
    EnsureRecovered();
    auto flight = std::make_shared<Flight>();
    flight->records = std::move(due);
    const size_t count = flight->records.size();
    flight->errors.resize(count);
    flight->written.assign(count, false);
    // What the writer needs, copied: it never touches the records themselves.
    auto files = std::make_shared<std::vector<BatchFile>>(count);
    auto ready = std::make_shared<std::vector<bool>>(count, false);
    for (size_t i = 0; i < count; ++i) {
        BatchFile& file = (*files)[i];
        file.path = flight->records[i].path;
        try {
            file.cipherText = SecurityUtil::Encrypt(flight->records[i].plain, StorageKey());
            file.tmp = Engine::Files::TempPath(file.path);
            (*ready)[i] = true;
        } catch (const std::exception& e) {
            flight->errors[i] = e.what();
        }
    }
    // Every temporary file is whole and synced before the first record file is replaced; each
    // record stands alone, so one that fails leaves the others to be written.
    auto work = [flight, files, ready] {
        WriteTemporaryFiles(*files, *ready, flight->errors, false);
        std::vector<std::filesystem::path> folders;
        for (size_t i = 0; i < files->size(); ++i) {
            const BatchFile& file = (*files)[i];
            if (!(*ready)[i]) continue;
            std::string error;
            if (!Rename(file.tmp, file.path, error)) {
                ::unlink(file.tmp.c_str());
                flight->errors[i] = error;
                continue;
            }
            flight->written[i] = true;
            std::filesystem::path folder = file.path.parent_path();
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
        }
        for (const auto& folder : folders) {
            std::string error;
            if (!Engine::Files::SyncFolder(folder, &error)) flight->folderErrors.push_back(error);
        }
    };
    auto settle = [flight] { Settle(*flight); };
    if (!background) {
        work();
        settle();
        return;
    }
    Flights().push_back(flight);
    Engine::FileWriter::Write(std::move(work), std::move(settle));
}

void StorageHelp::Settle(Flight& flight) {
    std::erase_if(Flights(), [&](const auto& f) { return f.get() == &flight; });
    std::vector<Deferred>& due = flight.records;
    for (size_t i = 0; i < due.size(); ++i)
        if (!flight.written[i]) SaveFailed(due[i].name, flight.errors[i]);
    for (const std::string& error : flight.folderErrors) Engine::Debug::LogError("DataMng Save Fail: " + error);
    for (size_t i = 0; i < due.size(); ++i) {
        if (!flight.written[i]) continue;
        g_committed[due[i].name] = std::move(due[i].plain);
        FailingSaves().erase(due[i].name);
    }
    for (size_t i = 0; i < due.size(); ++i) {
        // AfterSave may save again: that save is held for the next flush.
        if (!flight.written[i] || !due[i].data) continue;
        try {
            const_cast<Storage*>(due[i].data)->AfterSave();
        } catch (const std::exception& e) {
            Engine::Debug::LogError("DataMng AfterSave of " + due[i].name + ": " + e.what());
        }
    }
}

void StorageHelp::Touch(Storage& data) {
    if (batchDepth_ == 0) return;
    auto held = std::find_if(batched_.begin(), batched_.end(), [&](const Held& h) { return h.data == &data; });
    if (held == batched_.end()) batched_.push_back({&data, PlainText(data)});
}

StorageHelp::SaveBatch::SaveBatch() : SaveBatch(Wait::Now) {}

StorageHelp::SaveBatch::SaveBatch(Wait wait) : uncaught_(std::uncaught_exceptions()) {
    if (batchDepth_++ == 0) batchWaits_ = false;
    if (wait == Wait::Now) batchWaits_ = true;
}

StorageHelp::SaveBatch::~SaveBatch() {
    --batchDepth_;
    if (std::uncaught_exceptions() > uncaught_) {
        // Left by an exception: the action did not happen, in memory nor on disk.
        size_t count = batched_.size();
        PutBack();
        // Told once, by the innermost batch the exception leaves.
        if (count > 0)
            Engine::Debug::LogError("DataMng batch left by an exception: " + std::to_string(count) +
                                " record(s) put back, nothing written");
        return;
    }
    if (batchDepth_ > 0) return;
    std::vector<Held> held;
    held.swap(batched_);
    std::vector<Storage*> records;
    for (const Held& h : held) records.push_back(h.data);
    if (!batchWaits_ && Engine::EngineLoop::InFrame()) HandOverTogether(records);
    else WriteTogether(records);
}

void StorageHelp::PutBack() noexcept {
    std::vector<Held> held;
    held.swap(batched_);
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        try {
            if (it->before.empty()) continue;
            LoadingScope quiet(it->data->GetName());
            it->data->ReadMembers(nlohmann::ordered_json::parse(it->before));
        } catch (...) {
            // A record that cannot be put back keeps its state; its file is unchanged.
        }
    }
}

// The disk steps of a batch, all or none: every file written whole and synced before any record
// file is replaced (all written before the first is waited for, so that they reach the disk
// together), the commit file when there are several, the renames, the folder synced and the commit
// file removed. A failure before the renames leaves every record as it was. Fills the flight's
// `written` or error of each file (in the order of its records) and the folder's errors.
void StorageHelp::WriteBatchFiles(const std::vector<BatchFile>& files, Flight& flight) {
    std::vector<std::string>& errors = flight.errors;
    std::vector<bool>& written = flight.written;
    errors.assign(files.size(), {});
    written.assign(files.size(), false);
    std::vector<bool> ok(files.size(), true);
    if (std::optional<size_t> failed = WriteTemporaryFiles(files, ok, errors, true)) {
        for (const BatchFile& file : files) ::unlink(file.tmp.c_str());
        const std::string error = errors[*failed];
        for (size_t i = 0; i < files.size(); ++i)
            errors[i] = i == *failed ? error : "not saved, as " + flight.records[*failed].name + " could not be";
        return;
    }
    const std::filesystem::path folder = files.front().path.parent_path();
    std::string error;
    if (files.size() > 1) {
        Renames renames;
        for (const BatchFile& file : files) renames.emplace_back(file.tmp, file.path);
        if (!WriteCommitFile(folder, renames, error)) {
            for (const BatchFile& file : files) ::unlink(file.tmp.c_str());
            errors.assign(files.size(), error);
            return;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (Rename(files[i].tmp, files[i].path, error)) {
            written[i] = true;
        } else {
            ::unlink(files[i].tmp.c_str());
            errors[i] = error;
        }
    }
    if (!Engine::Files::SyncFolder(folder, &error)) flight.folderErrors.push_back(error);
    if (files.size() > 1) Remove(folder / Orvane::Data::StorageHelp::CommitFileName);
}

void StorageHelp::WriteTogether(const std::vector<Storage*>& all) {
    if (all.empty()) return;
    const std::vector<Storage*> records = LatestOfEachName(all);
    // A save on its way lands first: an older state never follows a newer one.
    Engine::FileWriter::WaitIdle();
    EnsureRecovered();
    Flight batch;
    std::vector<BatchFile> files;
    if (!PrepareBatch(records, batch, files)) return;
    WriteBatchFiles(files, batch);
    // Written with a newer state, a save held for the frame's end is done with (when this write
    // fails, the held one is still written then).
    for (size_t i = 0; i < batch.records.size(); ++i)
        if (batch.written[i])
            std::erase_if(g_deferred, [&](const Deferred& d) { return d.name == batch.records[i].name; });
    Settle(batch);
}

bool StorageHelp::PrepareBatch(const std::vector<Storage*>& records, Flight& flight, std::vector<BatchFile>& files) {
    flight.batch = true;
    for (Storage* data : records) {
        Deferred d{data, {}, {}, {}};
        BatchFile file;
        try {
            d.name = data->GetName();
            d.path = GetDataFilePath(*data);
            d.plain = PlainText(*data);
            file.path = d.path;
            file.tmp = Engine::Files::TempPath(d.path);
            file.cipherText = SecurityUtil::Encrypt(d.plain, StorageKey());
        } catch (const std::exception& e) {
            SaveFailed(d.name, e.what());
            for (Storage* other : records)
                if (other != data) SaveFailed(other->GetName(), "not saved, as " + d.name + " could not be");
            return false;
        }
        flight.records.push_back(std::move(d));
        files.push_back(std::move(file));
    }
    return true;
}

void StorageHelp::HandOverTogether(const std::vector<Storage*>& all) {
    if (all.empty()) return;
    const std::vector<Storage*> records = LatestOfEachName(all);
    EnsureRecovered();
    auto flight = std::make_shared<Flight>();
    auto files = std::make_shared<std::vector<BatchFile>>();
    if (!PrepareBatch(records, *flight, *files)) return;
    const size_t count = flight->records.size();
    flight->errors.resize(count);
    flight->written.assign(count, false);
    // The batch holds a newer state than a save of its records held for the frame's end, which
    // would otherwise land after it; that one is written again only when the batch is not.
    for (const Deferred& d : flight->records) {
        auto held = std::find_if(g_deferred.begin(), g_deferred.end(), [&](const Deferred& h) { return h.name == d.name; });
        if (held == g_deferred.end()) continue;
        flight->superseded.push_back(std::move(*held));
        g_deferred.erase(held);
    }
    // The writer reads the records' names and the files, and fills the flight's outcome.
    auto work = [flight, files] { WriteBatchFiles(*files, *flight); };
    auto settle = [flight] {
        Settle(*flight);
        for (Deferred& held : flight->superseded) {
            auto mine = std::find_if(flight->records.begin(), flight->records.end(),
                                     [&](const Deferred& d) { return d.name == held.name; });
            if (mine != flight->records.end() && flight->written[static_cast<size_t>(mine - flight->records.begin())])
                continue;
            bool newer = std::any_of(g_deferred.begin(), g_deferred.end(), [&](const Deferred& d) { return d.name == held.name; });
            if (newer) continue;
            g_deferred.push_back(std::move(held));
            EnsureFlushHook();
        }
        flight->superseded.clear();
    };
    Flights().push_back(flight);
    EnsureFlushHook();
    Engine::FileWriter::Write(std::move(work), std::move(settle));
}

void StorageHelp::Loaded(const Storage& data) {
    try {
        g_committed[data.GetName()] = PlainText(data);
    } catch (...) {
    }
}

void StorageHelp::EnsureRecovered() {
    RegisterStorageKeyReset();
    if (g_recovered && *g_recovered == Engine::Application::persistentDataPath()) return;
    Recover();
}

void StorageHelp::Recover() {
    RegisterStorageKeyReset();
    Engine::FileWriter::WaitIdle();
    const std::filesystem::path folder = Engine::Application::persistentDataPath();
    g_recovered = folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    const std::filesystem::path commit = folder / CommitFileName;
    if (std::filesystem::symlink_status(commit, ec).type() != std::filesystem::file_type::not_found) {
        // Written whole before any rename, so a commit file that does not read was never one of ours.
        std::string error;
        auto text = Engine::Files::ReadRegularFile(commit, &error);
        int finished = 0;
        try {
            if (!text) throw std::runtime_error(error);
            if (text->size() > 65536) throw std::runtime_error("it is too large");
            auto document = nlohmann::ordered_json::parse(*text);
            // Every entry is checked before the first rename, so a commit file that is not ours
            // changes no record.
            std::vector<std::pair<std::string, std::string>> renames;
            for (const auto& entry : document.at("Renames")) {
                std::string from = entry.at("From").get<std::string>(), to = entry.at("To").get<std::string>();
                if (!IsPlainFileName(from) || !IsPlainFileName(to) || !to.ends_with(".dat") ||
                    from.rfind(to + ".", 0) != 0 || TempOwner(from) == 0)
                    throw std::runtime_error("it names \"" + from + "\" and \"" + to + "\"");
                renames.emplace_back(std::move(from), std::move(to));
            }
            for (const auto& [from, to] : renames) {
                if (std::filesystem::symlink_status(folder / from, ec).type() != std::filesystem::file_type::regular)
                    continue; // renamed before the stop
                if (!Rename(folder / from, folder / to, error)) throw std::runtime_error(error);
                ++finished;
            }
            Engine::Files::SyncFolder(folder);
            Engine::Debug::LogWarning("DataMng finished the batch a stopped game left: " + std::to_string(finished) +
                                      " file(s) replaced");
        } catch (const std::exception& e) {
            Engine::Debug::ReportError("the commit file " + commit.string() + " could not be finished (" + e.what() +
                                       "); it is removed and the records stay as they are");
        }
        Remove(commit);
    }
    // Temporary files of stopped processes; a live one (a tool sharing the folder) keeps its own.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string file = entry.path().filename().string();
        pid_t owner = TempOwner(file);
        if (owner != 0 && ProcessGone(owner)) Remove(entry.path());
    }
}

std::optional<nlohmann::ordered_json> StorageHelp::ReadRecordFile(Storage& current, Found& found) {
    EnsureRecovered();
    std::string path = GetDataFilePath(current);
    const std::string name = current.GetName();
    WriteDeferred(&name, false);
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    current.BeforeLoad();
    if (status.type() == std::filesystem::file_type::regular) {
        auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > MaxRecordFileBytes) {
            found.oversized = true;
            found.problem = "is " + std::to_string(size / (1024 * 1024)) + " MB, far larger than any record";
            throw RecordDamage("the file is larger than " + std::to_string(MaxRecordFileBytes) + " bytes");
        }
    }
    std::string error;
    found.bytes = Engine::Files::ReadRegularFile(path, &error);
    if (!found.bytes) {
        // Still the player's record: it must not be replaced by the next save.
        found.unreadable = status.type() == std::filesystem::file_type::regular;
        throw std::runtime_error(error);
    }
    std::string plain;
    try {
        plain = SecurityUtil::Decrypt(TrimmedAscii(*found.bytes), StorageKey());
    } catch (const std::exception& e) {
        found.problem = "could not be deciphered (damaged, or written with another storage key)";
        throw RecordDamage(std::string("decipher: ") + e.what());
    }
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(plain);
    } catch (const std::exception& e) {
        found.problem = "is not valid JSON";
        throw RecordDamage(e.what());
    }
    if (!json.is_object()) {
        found.problem = "does not hold a JSON object";
        throw RecordDamage("The record's JSON is not an object");
    }
    return json;
}

bool StorageHelp::LoadFailed(const std::string& message, const Storage& current, Found found,
                             bool fileFailed) noexcept {
    try {
        std::string name = current.GetName();
        Engine::Debug::LogError("DataMng Load Fail: " + message + ",FileName:" + name);
        if (!fileFailed || !IsPlainFileName(name)) return false;
        std::string path = GetDataFilePath(current);
        const std::string what = "saved record " + name + " could not be read: the file " + path + " ";
        const bool moveAside = found.oversized || found.unreadable;
        if (!found.bytes && !moveAside) {
            // Nothing readable stands there (a directory, a FIFO): nothing to keep, nothing overwritten.
            Engine::Debug::ReportError(what + "could not be read (" + message + "); the record starts from its defaults");
            return false;
        }
        std::string problem = found.problem.empty() ? "could not be read (" + message + ")" : found.problem;
        std::string error;
        std::string kept;
        bool keptOk = false;
        if (moveAside) {
            // Moved, not copied: a huge file costs no read and no second copy, and an unreadable
            // one needs no read to be kept.
            kept = path + ".bad";
            for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(kept)); ++n)
                kept = path + ".bad." + std::to_string(n);
            keptOk = ::rename(path.c_str(), kept.c_str()) == 0;
            if (!keptOk) error = std::strerror(errno);
        } else {
            // The next save replaces the file; keep it as it was found so it can still be rescued.
            kept = RescuePath(path, *found.bytes);
            keptOk = Engine::Files::WriteAtomic(kept, *found.bytes, &error);
        }
        if (keptOk) {
            Engine::Debug::LogWarning("DataMng kept the unreadable file as " + kept);
            Engine::Debug::ReportError(what + problem + "; the file is kept as " + kept +
                                       " and the record starts from its defaults");
            return true;
        }
        Engine::Debug::LogError("DataMng could not keep the unreadable file " + path + ": " + error);
        Engine::Debug::ReportError(what + problem + ", and it could not be kept as " + kept + " (" + error +
                                   "); the record starts from its defaults");
        return false;
    } catch (...) {
        // Reporting a failed load must not fail the caller.
        return false;
    }
}

void StorageHelp::SaveFailed(const std::string& name, const std::string& message) noexcept {
    try {
        Engine::Debug::LogError("DataMng Save Fail: " + message);
        // Told once per record until a save of it works again, not at every change.
        if (FailingSaves().insert(name).second)
            Engine::Debug::ReportError("saved record " + (name.empty() ? std::string("?") : name) +
                                       " could not be saved: " + message);
    } catch (...) {
    }
}

bool StorageHelp::IsSaveFailing(const Storage& data) {
    try {
        return FailingSaves().count(data.GetName()) > 0;
    } catch (...) {
        return true;
    }
}

std::set<std::string>& StorageHelp::FailingSaves() {
    static std::set<std::string> failing;
    static bool registered = (Engine::Singletons::Register([] { failing.clear(); }), true);
    (void)registered;
    return failing;
}

StorageHelp::LoadingScope::LoadingScope(std::string name) : previous_(std::move(Storage::LoadingName)) {
    Storage::LoadingName = std::move(name);
}

StorageHelp::LoadingScope::~LoadingScope() { Storage::LoadingName = std::move(previous_); }

} // namespace Orvane::Data
