// The level-data manager: the apply at start (by renaming complete folders) and the background check.
#include "levels/BundleManager.h"

#include <regex>
#include <system_error>

#include "core/storage/SecurityUtil.h"
#include "core/net/YarvDownloadCertHandler.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"

namespace fs = std::filesystem;

namespace {

// The same name is used on the server, in the staging folder and in the active folder.
const char* const FileListName = "fileList.json";

// Reports progress to an installed BundleApplySteps; without one it does nothing.
void Step(const std::string& name) {
    if (auto* steps = BundleApplySteps::Get()) steps->OnApplyStep(name);
}

// Upper-case digits are refused because digests are later compared as plain strings.
bool IsDigest(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

fs::path Sibling(const fs::path& folder, const char* suffix) {
    fs::path p = folder;
    // The += joins the suffix to the last name instead of adding a folder level: "levelData/5"
    // becomes "levelData/5.new". Both therefore share a parent, and the swap is a plain rename.
    p += suffix;
    return p;
}

void RemoveAll(const fs::path& folder) {
    // The error code form does not throw for a file system error, so a folder that cannot be
    // removed costs a warning and does not stop the start.
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) Engine::Debug::LogWarning("cannot remove " + folder.string() + ": " + ec.message());
}

/// Leaves the active folder whole after a run that stopped inside an apply: a complete new folder
/// that had not yet taken the active one's place does so now; half-built folders go.
void RecoverActive(const fs::path& active) {
    const fs::path fresh = Sibling(active, ".new"), old = Sibling(active, ".old");
    std::error_code ec;
    // A stop after the old set was set aside leaves ".old" and ".new" but no active folder, so
    // ".new" moves in. A stop after the new set was in place leaves active and ".old", and only
    // ".old" goes.
    if (fs::exists(old, ec)) {
        // ".old" exists only once ".new" was complete.
        if (!fs::exists(active, ec)) {
            if (fs::exists(fresh, ec)) fs::rename(fresh, active, ec);
            else fs::rename(old, active, ec);
            if (ec) Engine::Debug::LogError("cannot restore the level data folder: " + ec.message());
        }
        RemoveAll(old);
    }
    // Without an ".old" beside it, nothing shows that ".new" was finished. Dropping it loses
    // nothing, because the staging folder is removed only at the very end of an apply and can be
    // built from again.
    if (fs::exists(fresh, ec)) RemoveAll(fresh);
}

} // namespace

BundleManager::BundleManager() { Instance = this; }

BundleManager::~BundleManager() {
    // Clears the pointer only if it is still this object, so destroying an older manager does not
    // unset a newer one.
    if (Instance == this) Instance = nullptr;
}

void BundleManager::Init(BundleDownloadConfig downloadConfig) {
    config = std::move(downloadConfig);
    // The apply runs to its end before LevelReader::init, so the folders are not swapped under a
    // reader already set up. The network check comes last and only stages files for a later start.
    checkApplyCacheData(*config);
    LevelReader::init();
    isInited = true;
    // Set before the check is started, because the check writes the final state itself and a later
    // assignment here could overwrite it.
    checkState = CheckState::Running;
    initFixedLevels(*config).Forget();
}

std::string BundleManager::getLocalBundlePath() const {
    // The path getters give an empty string until Init has stored a config.
    if (!config) return "";
    return (Engine::Application::resourcesPath() / config->basePath / "levels").string();
}

std::string BundleManager::getLevelFixedPath() const { return config ? config->LocalLevelPathName.string() : ""; }

std::string BundleManager::getLocalCacheFilePath(const std::string& path) const {
    return config ? (config->LocalCachePathName / path).string() : "";
}

std::string BundleManager::getLocalFilePath(const std::string& path) const {
    return config ? (config->LocalLevelPathName / path).string() : "";
}

std::string BundleManager::getServerFileUrl(const std::string& path) const {
    return config ? config->AppVersionResUrl() + "/" + path : "";
}

std::string BundleManager::decryptContent(std::string_view text) { return LevelCodec::Decrypt(text, LevelCodec::Key()); }

std::string BundleManager::unGzipContent(std::string_view text) { return LevelCodec::UnGzip(text); }

bool BundleManager::IsLevelDataPath(const std::string& path) {
    // regex_match must cover the whole string, so no prefix or suffix slips by.
    // "NewLevel/Level0012.txt" and "OldLevel_1/loopLevel.txt" match; "NewLevel/Level12.txt" has
    // too few digits, and "../NewLevel/loopLevel.txt" fails on its start.
    static const std::regex layout(R"((NewLevel|OldLevel)(_1)?/(Level[0-9]{4,9}|loopLevel)\.txt)");
    return std::regex_match(path, layout);
}

std::optional<std::vector<std::pair<std::string, std::string>>> BundleManager::ParseFileList(const std::string& json,
                                                                                              std::string* why) {
    // All or nothing: one bad entry refuses the whole list, and the caller gets nullopt with the
    // reason in why, if it passed one.
    auto fail = [&](std::string reason) -> std::optional<std::vector<std::pair<std::string, std::string>>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    nlohmann::ordered_json doc;
    try {
        // Counted first with the sorted form: the ordered one checks each key against all before it.
        auto counted = nlohmann::json::parse(json);
        if (!counted.is_object()) return fail("the list is not an object");
        if (counted.size() > MaxFiles)
            return fail("the list names " + std::to_string(counted.size()) + " files, more than " + std::to_string(MaxFiles));
        // The second parse keeps the entries in the order of the text, which is the order files
        // are later checked, copied and downloaded in.
        doc = nlohmann::ordered_json::parse(json);
    } catch (const std::exception& e) {
        return fail(std::string("bad JSON: ") + e.what());
    }
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Names are joined to local folders: only the level layout, nothing that could leave it.
        if (!IsLevelDataPath(it.key())) return fail("the list names \"" + it.key() + "\", not a level-data file");
        if (!it.value().is_string() || !IsDigest(it.value().get<std::string>()))
            return fail("the digest of \"" + it.key() + "\" is not 32 lower-case hexadecimal digits");
        entries.emplace_back(it.key(), it.value().get<std::string>());
    }
    return entries;
}

void BundleManager::checkApplyCacheData(const BundleDownloadConfig& config) {
    const fs::path active = config.LocalLevelPathName, staging = config.LocalCachePathName;
    // Comes before the early return below, so an interrupted swap is repaired even when nothing is
    // staged.
    RecoverActive(active);
    std::error_code ec;
    const fs::path stagedList = staging / FileListName;
    // Files without a list are an unfinished download. They stay where they are, and the next
    // download keeps those whose digest already fits.
    if (!fs::exists(stagedList, ec)) return;

    // Everything is checked before anything is touched: a bad staged set is dropped whole.
    auto discard = [&](const std::string& why) {
        Engine::Debug::LogError("the staged level data is discarded: " + why);
        RemoveAll(staging);
    };
    auto stored = Engine::Files::ReadText(stagedList);
    if (!stored) return discard("its list cannot be read");
    std::optional<std::vector<std::pair<std::string, std::string>>> entries;
    std::string why;
    try {
        // A decoding failure arrives as an exception and a refused list as nullopt; both leave
        // entries empty and the reason in why.
        entries = ParseFileList(LevelCodec::Decode(*stored, LevelCodec::Key()), &why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!entries) return discard(why);
    // The files were checked when downloaded, but have been lying on disk since, so each is hashed
    // again before it can reach the active folder.
    for (const auto& [path, digest] : *entries)
        if (Orvane::Utils::YarvUtils::GetMD5HashFromFile((staging / path).string()) != digest)
            return discard(path + " is missing or altered");

    // Built beside the active folder, then swapped in by renames: a stop at any point leaves the old
    // set or the new one, and RecoverActive finishes the swap at the next start.
    const fs::path fresh = Sibling(active, ".new"), old = Sibling(active, ".old");
    RemoveAll(fresh);
    Step("build");
    for (const auto& [path, digest] : *entries) {
        // The result is not tested here: if the folder is missing the copy fails too, and
        // copy_file writes its own outcome into the same ec.
        fs::create_directories((fresh / path).parent_path(), ec);
        fs::copy_file(staging / path, fresh / path, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            Engine::Debug::LogError("cannot copy the staged " + path + ": " + ec.message());
            // Only the half-built folder goes. Staging is kept, so the next start can try the
            // apply again, and the active set has not been touched yet.
            RemoveAll(fresh);
            return;
        }
        Step("copied " + path);
    }
    std::string error;
    // The stored text is written exactly as it was staged, still encoded. The update check hashes
    // this file and compares it with the server's digest, so writing the decoded form would make
    // the set look outdated at every start.
    if (!Engine::Files::WriteAtomic(fresh / FileListName, *stored, &error)) {
        Engine::Debug::LogError("cannot write the level data list: " + error);
        RemoveAll(fresh);
        return;
    }
    Step("built");
    fs::create_directories(active.parent_path(), ec);
    // On a first apply there is no active folder, and the set-aside step is skipped.
    if (fs::exists(active, ec)) {
        fs::rename(active, old, ec);
        if (ec) {
            Engine::Debug::LogError("cannot set the old level data aside: " + ec.message());
            RemoveAll(fresh);
            return;
        }
        Step("old set aside");
    }
    fs::rename(fresh, active, ec);
    if (ec) {
        Engine::Debug::LogError("cannot put the new level data in place: " + ec.message());
        RecoverActive(active);
        return;
    }
    Step("new in place");
    // Staging goes last. A stop between the two removals leaves a complete staged set, which the
    // next start applies again with the same result.
    RemoveAll(old);
    Step("old removed");
    RemoveAll(staging);
    Step("staging removed");
}

// Fetches a small file into memory. The parameters are taken by value because they must outlive
// the co_await, and resUrl is copied into each request since retries and the log still need it.
Engine::Task<std::optional<std::string>> BundleManager::downloadBuffer(std::string resUrl, int retryCount, uint64_t maxBytes) {
    while (true) {
        Engine::HttpRequest request;
        request.url = resUrl;
        request.timeoutSeconds = 30;
        request.maxBodyBytes = maxBytes;
        request.certificateHandler = std::make_shared<Orvane::Download::YarvDownloadCertHandler>();
        auto response = co_await Engine::Http::Send(std::move(request));
        if (response.ok() && response.status == 200) co_return std::move(response.body);
        Engine::Debug::LogError((response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error) + " " + resUrl);
        // retryCount counts the extra tries: with 1, the first failure passes the test and lowers
        // it to 0, and the second gives nullopt, so two requests are sent at most. They follow
        // each other without a pause.
        if (retryCount-- <= 0) co_return std::nullopt;
    }
}

// Streams to disk instead of memory. True means the transfer was whole and stored, not that the
// content is right; the caller compares digests.
Engine::Task<bool> BundleManager::downloadFile(std::string resUrl, std::string localPath, int retryCount) {
    const fs::path target(localPath);
    fs::path partial = target;
    // The partial file lies beside its target, so the final rename stays within one folder and
    // replaces an earlier file of that name.
    partial += ".download";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    while (true) {
        Engine::HttpRequest request;
        request.url = resUrl;
        request.timeoutSeconds = 30;
        request.maxBodyBytes = MaxFileBytes;
        request.downloadTo = partial;
        request.certificateHandler = std::make_shared<Orvane::Download::YarvDownloadCertHandler>();
        auto response = co_await Engine::Http::Send(std::move(request));
        if (response.ok() && response.status == 200) {
            // A broken transfer leaves no file: the body takes the file's place only when whole.
            fs::rename(partial, target, ec);
            if (!ec) co_return true;
            Engine::Debug::LogError("cannot store " + localPath + ": " + ec.message());
        } else {
            Engine::Debug::LogError((response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error) + " " + resUrl);
        }
        // Also reached when the rename failed; the next try then starts without a leftover partial
        // file.
        fs::remove(partial, ec);
        if (retryCount-- <= 0) co_return false;
    }
}

// listText is the encoded list as received. It is decoded only for reading here and stored
// unchanged, so that its digest still fits.
Engine::Task<bool> BundleManager::downloadFileCacheByFileList(BundleDownloadConfig config, std::string listText) {
    std::optional<std::vector<std::pair<std::string, std::string>>> entries;
    std::string why;
    try {
        entries = ParseFileList(LevelCodec::Decode(listText, LevelCodec::Key()), &why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!entries) {
        Engine::Debug::LogError("the server's level data list is refused: " + why);
        co_return false;
    }
    const std::string base = config.AppVersionResUrl();
    for (const auto& [path, digest] : *entries) {
        const fs::path staged = config.LocalCachePathName / path;
        // Files left by an earlier, stopped run are kept if their digest fits, so an update
        // resumes instead of starting over.
        if (Orvane::Utils::YarvUtils::GetMD5HashFromFile(staged.string()) == digest) continue;
        // The returned bool is not needed: a failed transfer leaves the file missing or outdated,
        // and the digest comparison that follows catches both.
        co_await downloadFile(base + "/" + path, staged.string(), 1);
        if (Orvane::Utils::YarvUtils::GetMD5HashFromFile(staged.string()) != digest) {
            // Never staged with a wrong digest; the next start fetches it again.
            std::error_code ec;
            fs::remove(staged, ec);
            Engine::Debug::LogError("the digest of the downloaded " + path + " is wrong; the update stops");
            co_return false;
        }
    }
    // The list goes last and whole: only a staging folder with its list counts as complete.
    std::string error;
    if (!Engine::Files::WriteAtomic(config.LocalCachePathName / FileListName, listText, &error)) {
        Engine::Debug::LogError("cannot write the staged level data list: " + error);
        co_return false;
    }
    co_return true;
}

// Each path ends by setting one final state: UpToDate, Staged or Failed. The active folder is only
// read here; a staged set takes effect through checkApplyCacheData at a later Init. The config is
// a copy, since the task outlives the call that started it.
Engine::Task<void> BundleManager::initFixedLevels(BundleDownloadConfig config) {
    auto end = [](CheckState state) { checkState = state; };
    const std::string base = config.AppVersionResUrl();
    // Level files steer what the game spawns: they come over verified TLS or not at all.
    if (base.rfind("https://", 0) != 0) {
        Engine::Debug::LogError("the level data server " + base + " is not an https address; no update is checked");
        co_return end(CheckState::Failed);
    }
    // The tiny digest file is asked for first, so an up-to-date install costs one small download
    // and never fetches the list.
    auto md5Text = co_await downloadBuffer(base + "/md5value", 1, MaxDigestBytes);
    if (!md5Text) co_return end(CheckState::Failed);
    std::string serverDigest;
    try {
        serverDigest = LevelCodec::Decode(*md5Text, LevelCodec::Key());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("md5value does not decode: ") + e.what());
        co_return end(CheckState::Failed);
    }
    // The digest of the active list file stands for the whole set, as the list holds the digest of
    // each file in it.
    const std::string localDigest =
        Orvane::Utils::YarvUtils::GetMD5HashFromFile((config.LocalLevelPathName / FileListName).string());
    if (serverDigest == localDigest) co_return end(CheckState::UpToDate);

    auto listText = co_await downloadBuffer(base + "/" + FileListName, 1, MaxListBytes);
    if (!listText) co_return end(CheckState::Failed);
    // Hashed as received, before any decoding, and with the same meaning as the local digest
    // above. A list that changed on the server between the two requests fails here, and a later
    // start checks again.
    if (SecurityUtil::CalcMD5(*listText) != serverDigest) {
        Engine::Debug::LogError("fileList.json does not have the digest md5value gives; the update stops");
        co_return end(CheckState::Failed);
    }
    bool staged = co_await downloadFileCacheByFileList(config, std::move(*listText));
    end(staged ? CheckState::Staged : CheckState::Failed);
}
