// The patch loader against the loopback server's files: when the digest brings a new patch, and
// which local patches reach the runtime (none runs code in this build).
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <openssl/evp.h>

#include "core/GameServerFixture.h"
#include "core/net/YarvDownloadManager.h"
#include "core/storage/SecurityUtil.h"
#include "debug/LoadFixPatch.h"
#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;

/// An Ed25519 key pair made for the test.
struct SigningKey {
    // The context is needed only to make the key, so it is freed at once; the key stays valid
    // without it.
    SigningKey() {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
    }
    // The struct owns the key through a raw pointer, so instances are used in place and not
    // copied: a copy would free the same key again.
    ~SigningKey() { EVP_PKEY_free(key); }
    // Gives the bare 32 key bytes in Base64, without a PEM or DER wrapping. This is the form the
    // tests put into the `Keys/PatchPublic` setting.
    std::string PublicBase64() const {
        unsigned char raw[32];
        size_t n = sizeof raw;
        EVP_PKEY_get_raw_public_key(key, raw, &n);
        return SecurityUtil::Base64Encode(std::string_view(reinterpret_cast<char*>(raw), n));
    }
    // Ed25519 signatures are deterministic and 64 bytes long. Signing the same message twice gives
    // the same bytes, which lets a test compare a signature file with a newly made signature.
    std::string Sign(const std::string& message) const {
        unsigned char sig[64];
        size_t n = sizeof sig;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        // Ed25519 does its own hashing, so the digest type stays null and the whole message goes
        // through one `EVP_DigestSign` call, with no update steps.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(ctx, sig, &n, reinterpret_cast<const unsigned char*>(message.data()), message.size());
        EVP_MD_CTX_free(ctx);
        return std::string(reinterpret_cast<char*>(sig), n);
    }
    EVP_PKEY* key = nullptr;
};

/// Keeps what reaches the runtime.
struct RecordingRuntime : IPatchRuntime {
    // Drains the stream and adds one entry per call, so the size of `loaded` also tells how often
    // a patch was handed over.
    void Load(std::istream& patch) override {
        std::ostringstream s;
        s << patch.rdbuf();
        loaded.push_back(s.str());
    }
    std::vector<std::string> loaded;
};

// Replaces a file that already exists. Binary mode keeps the bytes as given, which digests and
// signatures depend on, and the temporary stream closes at the end of the statement, so the file
// is complete when the function returns.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LoadFixPatchTest : public CoreTests::GameServerFixture {
protected:
    // The base fixture goes first, as the address below comes from its server. The public half of
    // `signer` becomes the configured key, so whatever `signer` signs is accepted unless a test
    // overlays another key.
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::Settings::Overlay({{"FixPatchUrl", server->BaseUrl() + "/files/"}, {"Keys", {{"PatchPublic", signer.PublicBase64()}}}});
        root = LoadFixPatch::LocalRoot();
        patch = root / LoadFixPatch::PatchFileName;
        // The suffix follows the full patch name and does not replace its extension.
        sig = fs::path(patch.string() + ".sig");
        digest = root / "md5.txt";
    }
    /// The server's path of a file of this build's patch folder.
    std::string Remote(const std::string& name) const {
        std::string url = LoadFixPatch::RemoteRoot() + name;
        return url.substr(url.find("files/") + 6);
    }
    void PutLocal(const std::string& bytes, const std::string& signature, const std::string& md5) {
        Write(patch, bytes);
        Write(sig, signature);
        Write(digest, md5);
    }
    // A true result is not the end of the work: the transfers finish while the pump runs, so files
    // may be read only afterwards. The loader stays alive through the wait. A failed ASSERT leaves
    // this helper, not the calling test.
    void Download() {
        LoadFixPatch loader;
        ASSERT_TRUE(loader.DownLoadFixFile());
        EXPECT_TRUE(TestSupport::PumpUntil([] { return Orvane::Download::YarvDownloadManager::Instance().IsAllFinish(); }, 15.0));
    }

    SigningKey signer;
    fs::path root, patch, sig, digest;
};

// The server's digest is compared as exact text with the local one, so a change of case or an
// added line break already counts as a new patch. An empty or absent digest leaves the local files
// alone.
TEST_F(LoadFixPatchTest, TheDigestDecidesWhetherThePatchIsFetchedAgain) {
    const std::string local = "old patch", fresh = "new patch";
    const std::string md5 = SecurityUtil::CalcMD5(local);
    std::string upper = md5;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::optional<std::string> serverDigest;  // none: the server has no digest file
        bool fetches;
    };
    const Case cases[] = {{"the same digest", md5, false},
                          {"upper-case letters", upper, true},
                          {"a trailing line break", md5 + "\n", true},
                          {"another patch", SecurityUtil::CalcMD5(fresh), true},
                          {"an empty digest", std::string(), false},
                          {"no digest on the server", std::nullopt, false}};
    // The server counts requests over the whole test, so the expected number is a running total:
    // 0, 1, 2, 3, 3, 3 after the six cases.
    int fetched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have replaced the local files, so each round starts again from the
        // old patch.
        PutLocal(local, signer.Sign(local), md5);
        server->PutFile(Remote(LoadFixPatch::PatchFileName), fresh);
        server->PutFile(Remote(std::string(LoadFixPatch::PatchFileName) + ".sig"), signer.Sign(fresh));
        // In the last round the server still holds the digest file of the rounds before, so its
        // absence has to be forced with a 404.
        if (c.serverDigest) server->PutFile(Remote("md5.txt"), *c.serverDigest);
        else server->InjectFault(Remote("md5.txt"), {TestServer::FaultKind::Status, 404, 0});
        Download();
        fetched += c.fetches ? 1 : 0;
        EXPECT_EQ(server->RequestCount("files/" + Remote(LoadFixPatch::PatchFileName)), fetched);
        // Patch and signature must change together; a new patch beside the old signature would not
        // verify.
        EXPECT_EQ(Read(patch), c.fetches ? fresh : local);
        EXPECT_EQ(Read(sig), c.fetches ? signer.Sign(fresh) : signer.Sign(local));
    }
}

TEST_F(LoadFixPatchTest, DownloadsNeedAnHttpsAddress) {
    const std::string route = Remote("md5.txt");
    server->PutFile(route, "0123");
    for (const std::string& url : {std::string(), "http://" + server->BaseUrl().substr(8) + "/files/"}) {
        Engine::Settings::Overlay({{"FixPatchUrl", url}});
        LoadFixPatch loader;
        EXPECT_FALSE(loader.DownLoadFixFile()) << url;
        // The result is ignored: the wait only gives a wrongly started request time to reach the
        // server before the count is checked.
        TestSupport::PumpUntil([] { return Orvane::Download::YarvDownloadManager::Instance().IsAllFinish(); }, 1.0);
    }
    EXPECT_EQ(server->RequestCount("files/" + route), 0);
    EXPECT_TRUE(log.Contains("not an https address"));
}

// The MD5 and the signature are separate conditions: a well signed patch with another digest is
// refused, and so is a matching one whose signature or key fails. An empty key refuses the patch
// and does not switch the check off.
TEST_F(LoadFixPatchTest, OnlyASignedPatchWithItsDigestReachesTheRuntime) {
    const std::string bytes = "patched method bodies";
    SigningKey other;
    std::string flipped = signer.Sign(bytes);
    // One flipped bit keeps the length at 64 bytes, so the refusal comes from the verification and
    // not from a size check.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    struct Case {
        const char* name;
        std::string md5, signature, key;
        bool hasSignature;
        bool handed;
    };
    const std::string md5 = SecurityUtil::CalcMD5(bytes), good = signer.Sign(bytes), key = signer.PublicBase64();
    const Case cases[] = {{"signed and matching", md5, good, key, true, true},
                          {"another MD5", SecurityUtil::CalcMD5("other"), good, key, true, false},
                          {"no signature file", md5, "", key, false, false},
                          {"a damaged signature", md5, flipped, key, true, false},
                          {"signed by another key", md5, other.Sign(bytes), key, true, false},
                          {"no key set", md5, good, "", true, false},
                          {"a key that is not Base64", md5, good, "not base64!", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutLocal(bytes, c.signature, c.md5);
        // `PutLocal` has written an empty signature file; removing it tests a missing file instead
        // of an empty one.
        if (!c.hasSignature) fs::remove(sig);
        Engine::Settings::Overlay({{"Keys", {{"PatchPublic", c.key}}}});
        auto runtime = std::make_shared<RecordingRuntime>();
        LoadFixPatch loader(runtime);
        auto result = loader.LoadFixFile();
        EXPECT_EQ(result, c.handed ? LoadFixPatch::LoadResult::Handed : LoadFixPatch::LoadResult::Refused);
        EXPECT_EQ(runtime->loaded, c.handed ? std::vector<std::string>{bytes} : std::vector<std::string>{});
        // `PutLocal` puts the patch back in the next round, so a deletion does not carry over.
        EXPECT_EQ(fs::exists(patch), c.handed) << "a refused patch is deleted";
    }
}

// `NoPatch` is kept apart from `Refused`: having no local patch is a normal start.
TEST_F(LoadFixPatchTest, WithoutALocalPatchNothingIsLoadedAndThisBuildRunsNone) {
    auto runtime = std::make_shared<RecordingRuntime>();
    EXPECT_EQ(LoadFixPatch(runtime).LoadFixFile(), LoadFixPatch::LoadResult::NoPatch);
    EXPECT_TRUE(runtime->loaded.empty());

    const std::string bytes = "patched method bodies";
    PutLocal(bytes, signer.Sign(bytes), SecurityUtil::CalcMD5(bytes));
    // No runtime is passed here and the result is still `Handed`, so that value means the patch
    // passed the checks, not that any of its code ran.
    EXPECT_EQ(LoadFixPatch().LoadFixFile(), LoadFixPatch::LoadResult::Handed);
    EXPECT_TRUE(log.Contains("no patch runtime in this build"));
}

} // namespace
#endif
