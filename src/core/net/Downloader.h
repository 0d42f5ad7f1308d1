// Plain awaitable GET downloads: a URL's bytes, or those bytes written to a file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace Orvane::Download {

class Downloader {
public:
    static constexpr uint64_t DefaultMaxBytes = 64ull << 20;

    /// The body of a GET of `uri`; fails with NetworkError("Network Get Error") after logging the
    /// client's error, also when the body is larger than `maxBytes`.
    static Engine::Task<std::vector<uint8_t>> Get(std::string uri, int timeout, uint64_t maxBytes = DefaultMaxBytes);
    /// Fetches `uri` and replaces `filePathName` with its bytes (atomically), creating the folder.
    /// A path without a folder fails before anything is fetched.
    static Engine::Task<void> Download(std::string uri, int timeout, std::string filePathName,
                                       uint64_t maxBytes = DefaultMaxBytes);
};

} // namespace Orvane::Download
