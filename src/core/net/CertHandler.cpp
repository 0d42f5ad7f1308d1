// Standard server-certificate checks on the DER bytes the HTTP client hands over.
#include "core/net/CertHandler.h"

#include <memory>

#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace Orvane {

bool CertHandler::ValidateCertificate(const std::vector<uint8_t>& certificateData) {
    if (certificateData.empty()) return false;
    const unsigned char* p = certificateData.data();
    std::unique_ptr<X509, decltype(&X509_free)> cert(
        d2i_X509(nullptr, &p, static_cast<long>(certificateData.size())), X509_free);
    if (!cert || p != certificateData.data() + certificateData.size()) return false;
    // X509_cmp_current_time: -1 when the time is before now, 1 when after, 0 on a bad time field.
    if (X509_cmp_current_time(X509_get0_notBefore(cert.get())) >= 0) return false;
    if (X509_cmp_current_time(X509_get0_notAfter(cert.get())) <= 0) return false;
    return X509_check_purpose(cert.get(), X509_PURPOSE_SSL_SERVER, 0) == 1;
}

} // namespace Orvane
