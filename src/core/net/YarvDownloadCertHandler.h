// The certificate check attached to plain downloads.
#pragma once
#include "core/net/CertHandler.h"

namespace Orvane::Download {

/// The same standard server validation as the transport's handler, for GET downloads.
class YarvDownloadCertHandler : public CertHandler {};

} // namespace Orvane::Download
