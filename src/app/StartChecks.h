// Checks made before the game touches any record: the data folder and the settings it needs.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace App {

/// Creates the data folder when it is missing. The reason, naming the folder, when it cannot hold
/// the records (a file in the way, a folder that cannot be made or written); nullopt when it can.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& dir);

/// Takes the data folder for this process: an exclusive flock on its lock file, held until the
/// process ends (the kernel drops it when the process dies, so a killed game leaves nothing
/// stale). The reason, naming the folder, when another process holds it; nullopt once held.
std::optional<std::string> LockDataFolder(const std::filesystem::path& dir);

/// The lock file of a data folder.
std::filesystem::path LockFile(const std::filesystem::path& dataDir);

/// The first setting that would stop the game from reading or writing its data (a missing or bad
/// cipher key), as one line naming it and its file; nullopt when all are good.
std::optional<std::string> CheckSettings();

/// The error log file of a data folder.
std::filesystem::path ErrorLogFile(const std::filesystem::path& dataDir);

} // namespace App
