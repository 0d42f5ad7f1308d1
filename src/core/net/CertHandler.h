// The certificate check attached to the requests of the enciphered transport in debug builds.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Http.h"

namespace Orvane {

/// Accepts only a server certificate that passes standard TLS server validation. The HTTP client
/// has already chained the certificate to a trusted authority when it asks, and checks the host name
/// itself; this adds the certificate's own conditions: well formed, inside its validity period, and
/// meant for a TLS server.
class CertHandler : public Engine::CertificateHandler {
public:
    bool ValidateCertificate(const std::vector<uint8_t>& certificateData) override;
};

} // namespace Orvane
