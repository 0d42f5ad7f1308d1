// The patch loader: downloads the newest code patch of this version and verifies it before use.
// No runtime in this build runs downloaded code: a verified patch goes to `IPatchRuntime`, whose
// only implementation here loads nothing.
#pragma once
#ifndef NDEBUG
#include <istream>
#include <memory>
#include <string>

/// Installs a verified patch. A build with a hot-patch runtime implements it.
class IPatchRuntime {
public:
    virtual ~IPatchRuntime() = default;
    virtual void Load(std::istream& patch) = 0;
};

/// The runtime of this build: logs that it has none and runs nothing.
class NoPatchRuntime : public IPatchRuntime {
public:
    void Load(std::istream& patch) override;
};

class LoadFixPatch {
public:
    static constexpr const char* PatchFileName = "GameCode.patch.bytes";
    static constexpr const char* DigestFileName = "md5.txt";
    static constexpr const char* SignatureSuffix = ".sig";

    enum class LoadResult { NoPatch, Refused, Handed };

    explicit LoadFixPatch(std::shared_ptr<IPatchRuntime> runtime = std::make_shared<NoPatchRuntime>());

    /// Queues the digest's download and, when it names another patch, the patch's; false when no
    /// request was made (the "FixPatchUrl" setting empty or not https). Returns at once.
    bool DownLoadFixFile();
    /// Hands the local patch to the runtime when its MD5 matches the digest file and its Ed25519
    /// signature ("<patch>.sig", 64 bytes) verifies against the "Keys/PatchPublic" setting (Base64 of
    /// the 32-byte key). A patch that fails is deleted.
    LoadResult LoadFixFile();

    /// The data folder's "Fix/<version>".
    static std::string LocalRoot();
    /// The server folder of this build's patches, or "" when downloads are off.
    static std::string RemoteRoot();
    /// Whether `signature` is a valid Ed25519 signature of `message` under the raw 32-byte `publicKey`.
    static bool VerifySignature(const std::string& message, const std::string& signature, const std::string& publicKey);

private:
    // Static: the download may finish after the loader that queued it is gone.
    static void OnDigestDownloaded(const std::string& remoteRoot, const std::string& error);
    std::shared_ptr<IPatchRuntime> runtime_;
};
#endif
