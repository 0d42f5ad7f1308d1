// The certificate handlers' own checks of a server certificate.
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "core/net/CertHandler.h"
#include "core/net/YarvDownloadCertHandler.h"
#include "support/TestTls.h"

namespace {

std::vector<uint8_t> Der(X509* cert) {
    int size = i2d_X509(cert, nullptr);
    std::vector<uint8_t> out(static_cast<size_t>(size));
    unsigned char* p = out.data();
    i2d_X509(cert, &p);
    return out;
}

/// A self-signed certificate valid from `fromDays` to `toDays` around now, with an optional
/// extended key usage ("serverAuth", "clientAuth").
std::vector<uint8_t> MakeCertificate(long fromDays, long toDays, const char* extendedKeyUsage = nullptr) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 7);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), fromDays * 86400);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), toDays * 86400);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509_set_pubkey(cert.get(), key.get());
    if (extendedKeyUsage) {
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_ext_key_usage, extendedKeyUsage);
        X509_add_ext(cert.get(), ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert.get(), key.get(), EVP_sha256());
    return Der(cert.get());
}

TEST(CertHandler, AcceptsAServerCertificateInItsValidityPeriodOnly) {
    FILE* f = std::fopen(TestSupport::TestCertificates::Get().certFile.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::unique_ptr<X509, decltype(&X509_free)> server(PEM_read_X509(f, nullptr, nullptr, nullptr), X509_free);
    std::fclose(f);
    ASSERT_TRUE(server);

    struct Case {
        const char* name;
        std::vector<uint8_t> der;
        bool accepted;
    };
    std::vector<uint8_t> truncated = Der(server.get());
    truncated.resize(truncated.size() / 2);
    const Case cases[] = {
        {"test server certificate", Der(server.get()), true},
        {"current, for TLS servers", MakeCertificate(-1, 1, "serverAuth"), true},
        {"expired", MakeCertificate(-10, -1), false},
        {"not yet valid", MakeCertificate(1, 10), false},
        {"for clients only", MakeCertificate(-1, 1, "clientAuth"), false},
        {"truncated", truncated, false},
        {"not a certificate", {'h', 'e', 'l', 'l', 'o'}, false},
        {"empty", {}, false},
    };
    Orvane::CertHandler transport;
    Orvane::Download::YarvDownloadCertHandler download;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(transport.ValidateCertificate(c.der), c.accepted);
        EXPECT_EQ(download.ValidateCertificate(c.der), c.accepted);
    }
}

} // namespace
