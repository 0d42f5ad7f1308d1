// Record files: atomic enciphered saves, tolerant loads, and a kept copy of a damaged file.
#include "core/storage/StorageHelp.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "core/storage/SecurityUtil.h"
#include "engine/Application.h"
#include "engine/Debug.h"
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

// Forgotten on every reset, so that each test (and a restart) starts from the setting again.
void RegisterStorageKeyReset() {
    static bool registered = (Engine::Singletons::Register([] { g_storageKey.reset(); }), true);
    (void)registered;
}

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
        if (std::find(batched_.begin(), batched_.end(), &data) == batched_.end()) batched_.push_back(&data);
        return;
    }
    WriteNow(data);
}

StorageHelp::SaveBatch::SaveBatch() { ++batchDepth_; }

StorageHelp::SaveBatch::~SaveBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Storage*> held;
    held.swap(batched_);
    for (Storage* data : held) WriteNow(*data);
}

void StorageHelp::WriteNow(Storage& data) {
    std::string name;
    try {
        name = data.GetName();
        std::string path = GetDataFilePath(data);
        // A text member with broken UTF-8 must not block every later save of the record.
        std::string text = data.GetJObject().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        std::string cipherText = SecurityUtil::Encrypt(text, StorageKey());
        std::string error;
        if (!Engine::Files::WriteAtomic(path, cipherText, &error)) throw std::runtime_error(error);
        FailingSaves().erase(name);
        data.AfterSave();
    } catch (const std::exception& e) {
        SaveFailed(name, e.what());
    } catch (...) {
        SaveFailed(name, "unknown error");
    }
}

std::optional<nlohmann::ordered_json> StorageHelp::ReadRecordFile(Storage& current, std::optional<std::string>& found) {
    std::string path = GetDataFilePath(current);
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    current.BeforeLoad();
    std::string error;
    found = Engine::Files::ReadRegularFile(path, &error);
    if (!found) throw std::runtime_error(error);
    std::string plain = SecurityUtil::Decrypt(TrimmedAscii(*found), StorageKey());
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(plain);
    if (!json.is_object()) throw std::runtime_error("The record's JSON is not an object");
    return json;
}

void StorageHelp::LoadFailed(const std::string& message, const Storage& current, std::optional<std::string> found,
                             bool fileFailed) noexcept {
    try {
        std::string name = current.GetName();
        Engine::Debug::LogError("DataMng Load Fail: " + message + ",FileName:" + name);
        if (!fileFailed || !IsPlainFileName(name)) return;
        std::string path = GetDataFilePath(current);
        if (!found) {
            // Nothing readable stands there (a directory, a FIFO): nothing to keep, nothing overwritten.
            Engine::Debug::ReportError("saved record " + name + " could not be read (" + message +
                                       "); it starts from its defaults");
            return;
        }
        // The next save replaces the file; keep it as it was found so it can still be rescued.
        std::string kept = RescuePath(path, *found);
        std::string error;
        if (Engine::Files::WriteAtomic(kept, *found, &error)) {
            Engine::Debug::LogWarning("DataMng kept the unreadable file as " + kept);
            Engine::Debug::ReportError("saved record " + name + " could not be read (" + message +
                                       "); the file is kept as " + kept + " and the record starts from its defaults");
        } else {
            Engine::Debug::LogError("DataMng could not keep the unreadable file " + path + ": " + error);
            Engine::Debug::ReportError("saved record " + name + " could not be read (" + message +
                                       ") nor kept as " + kept + " (" + error + "); it starts from its defaults");
        }
    } catch (...) {
        // Reporting a failed load must not fail the caller.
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
