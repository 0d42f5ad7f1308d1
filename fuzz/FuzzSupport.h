// Set-up shared by the fuzz targets: a quiet engine, the repository's settings, a private data folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzSupport {

/// Once per process: binds the main thread, turns logging off, reads config/settings.json of
/// the source tree and points the persistent data folder at a fresh temporary folder (removed at exit).
void Init();
/// The temporary data folder of this process.
const std::filesystem::path& DataDir();
/// The fuzz input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
/// Aborts with the message, so that libFuzzer records the input as a finding.
[[noreturn]] void Fail(const std::string& message);

} // namespace FuzzSupport
