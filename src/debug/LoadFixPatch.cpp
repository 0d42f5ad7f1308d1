/*
 * Fetches a patch for the running app version and hands it to the patch runtime once its checks
 * pass. Downloading and loading meet only in the files under LocalRoot: the download side fetches
 * the digest first and the patch with its signature only if the local patch differs. LoadFixFile
 * starts no download; it judges what is on disk when called, first by MD5, then by Ed25519
 * signature.
 */
#ifndef NDEBUG
#include "debug/LoadFixPatch.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <openssl/evp.h>

#include "core/net/YarvDownloadManager.h"
#include "core/storage/SecurityUtil.h"
#include "core/util/Util.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "shell/AppConfig.h"

namespace fs = std::filesystem;

namespace {
// Nullopt means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps the bytes exact for the hash and signature checks.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The error_code overload keeps a failed delete from throwing; the result is ignored, and a
// missing file is no error.
void Remove(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

fs::path PatchFile() { return fs::path(LoadFixPatch::LocalRoot()) / LoadFixPatch::PatchFileName; }
fs::path SignatureFile() { return fs::path(PatchFile().string() + LoadFixPatch::SignatureSuffix); }
fs::path DigestFile() { return fs::path(LoadFixPatch::LocalRoot()) / LoadFixPatch::DigestFileName; }
} // namespace

// Reads nothing from the stream, yet LoadFixFile still returns Handed after this call.
void NoPatchRuntime::Load(std::istream&) { Engine::Debug::LogWarning("LoadFixPatch: no patch runtime in this build"); }

// `runtime` must not be null: LoadFixFile calls it unchecked.
LoadFixPatch::LoadFixPatch(std::shared_ptr<IPatchRuntime> runtime) : runtime_(std::move(runtime)) {}

// The version is part of the path, so a build with another version number does not see this one's
// patch.
std::string LoadFixPatch::LocalRoot() {
    return (Engine::Application::persistentDataPath() / "Fix" / std::to_string(AppConfig::Version)).string();
}

// An empty result means patches are off. Otherwise it ends in a slash, since callers append file
// names directly.
std::string LoadFixPatch::RemoteRoot() {
    std::string base = Engine::Settings::Text("FixPatchUrl");
    if (base.empty()) return {};
    if (base.rfind("https://", 0) != 0) {
        Engine::Debug::LogError("LoadFixPatch: FixPatchUrl is not an https address; patches are off");
        return {};
    }
    if (base.back() != '/') base += '/';
    const IapProvider store = Util::GetIapProvider();
    // Any store other than these two gets the IOS folder. Version 12 on GP gives the base followed
    // by "Fix/12/Debug/ANDROID/".
    const bool android = store == IapProvider::GP || store == IapProvider::Amazon;
    return base + "Fix/" + std::to_string(AppConfig::Version) + "/Debug/" + (android ? "ANDROID/" : "IOS/");
}

bool LoadFixPatch::DownLoadFixFile() {
    const std::string remote = RemoteRoot();
    if (remote.empty()) return false;
    // Deleted before the request, so a failed download cannot leave an old digest to be taken for
    // a new one. Until a new one arrives, LoadFixFile refuses a patch already on disk.
    Remove(DigestFile());
    std::error_code ec;
    fs::create_directories(LocalRoot(), ec);
    if (ec) {
        Engine::Debug::LogError("LoadFixPatch: cannot make " + LocalRoot() + ": " + ec.message());
        return false;
    }
    // `remote` is captured by value because the callback may run after this function has returned.
    return Orvane::Download::YarvDownloadManager::Instance().AddTask(
        remote + DigestFileName, LocalRoot(),
        [remote](const std::string&, const std::string& error) { OnDigestDownloaded(remote, error); });
}

void LoadFixPatch::OnDigestDownloaded(const std::string& remote, const std::string& error) {
    if (!error.empty()) Engine::Debug::LogWarning("LoadFixPatch: digest download failed: " + error);
    // Only the freshly downloaded digest counts: the old one was deleted before the request.
    auto digest = ReadFile(DigestFile());
    if (!digest || digest->empty()) return;
    // An exact string comparison: a trailing newline or different letter case in the digest file
    // counts as a changed patch.
    if (Orvane::Utils::YarvUtils::GetMD5HashFromFile(PatchFile().string()) == *digest) return;
    // Both old files go before either request, so an old patch is not left beside a new signature.
    Remove(PatchFile());
    Remove(SignatureFile());
    auto& downloads = Orvane::Download::YarvDownloadManager::Instance();
    downloads.AddTask(remote + PatchFileName, LocalRoot());
    downloads.AddTask(remote + PatchFileName + SignatureSuffix, LocalRoot());
}

bool LoadFixPatch::VerifySignature(const std::string& message, const std::string& signature,
                                   const std::string& publicKey) {
    // Both are raw bytes, not Base64 or hex: an Ed25519 public key is 32 bytes and a signature 64.
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(publicKey.data()), 32);
    if (!key) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The digest argument is null because Ed25519 does its own hashing. Only a return of 1 is a
    // match; 0 and negative errors both give false. The free calls below also run on failure, and
    // accept a null context.
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                               reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

LoadFixPatch::LoadResult LoadFixPatch::LoadFixFile() {
    if (!fs::is_regular_file(PatchFile())) return LoadResult::NoPatch;
    // Deletes the patch with its signature, so later calls return NoPatch until both are
    // downloaded again.
    auto refuse = [](const std::string& why) {
        Engine::Debug::LogError("LoadFixPatch: patch refused and deleted: " + why);
        Remove(PatchFile());
        Remove(SignatureFile());
        return LoadResult::Refused;
    };
    // Read once: the same bytes in memory are hashed, verified and loaded, so a change to the file
    // in between has no effect.
    auto patch = ReadFile(PatchFile());
    auto digest = ReadFile(DigestFile());
    if (!patch) return refuse("it cannot be read");
    if (!digest || SecurityUtil::CalcMD5(*patch) != *digest) return refuse("its MD5 differs from the digest file");
    std::string key;
    try {
        auto bytes = SecurityUtil::Base64Decode(Engine::Settings::Text("Keys/PatchPublic"));
        key.assign(bytes.begin(), bytes.end());
    } catch (const std::exception&) {
        // A key that fails to decode becomes empty and is refused by the size check below.
        key.clear();
    }
    if (key.size() != 32) return refuse("no valid patch-signing key (Keys/PatchPublic) is set");
    auto signature = ReadFile(SignatureFile());
    if (!signature) return refuse("it has no signature file");
    if (!VerifySignature(*patch, *signature, key)) return refuse("its signature does not verify");
    std::istringstream stream(*patch);
    runtime_->Load(stream);
    return LoadResult::Handed;
}
#endif
