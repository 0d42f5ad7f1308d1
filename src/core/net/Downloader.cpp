// Awaitable GET downloads into memory or a file.
#include "core/net/Downloader.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/net/Network.h"
#include "core/net/YarvDownloadCertHandler.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Http.h"

namespace Orvane::Download {

// Fetches a URL into memory and, for Download, writes the finished body to disk. Download builds
// on Get, so a failed request throws before any folder or file is touched. The timeout and the
// size limit pass unchanged into the HTTP request.
Engine::Task<std::vector<uint8_t>> Downloader::Get(std::string uri, int timeout, uint64_t maxBytes) {
    Engine::HttpRequest request;
    request.url = uri;
    request.timeoutSeconds = timeout;
    request.maxBodyBytes = maxBytes;
    request.certificateHandler = std::make_shared<YarvDownloadCertHandler>();
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    if (!response.ok()) {
        Engine::Debug::LogError("Network Get " + uri + " Error: " + response.error);
        throw NetworkError("Network Get Error");
    }
    co_return std::vector<uint8_t>(response.body.begin(), response.body.end());
}

Engine::Task<void> Downloader::Download(std::string uri, int timeout, std::string filePathName, uint64_t maxBytes) {
    // Only '/' counts as a separator. For "a/b/c.bin" the last one is at index 3, so the folder
    // created below is "a/b".
    auto slash = filePathName.rfind('/');
    if (slash == std::string::npos)
        throw std::invalid_argument("Downloader.Download: " + filePathName + " names no folder");
    std::vector<uint8_t> bytes = co_await Get(std::move(uri), timeout, maxBytes);
    // With the slash at index 0 the file sits in the root, and the folder name would be empty, so
    // there is nothing to create.
    if (slash > 0) std::filesystem::create_directories(filePathName.substr(0, slash));
    std::string error;
    if (!Engine::Files::WriteAtomic(filePathName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                    &error))
        throw std::runtime_error("Downloader.Download: " + error);
}

} // namespace Orvane::Download
