// Checks made before the game touches any record: the data folder and the settings it needs.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace App {

/// Creates the data folder when it is missing. The reason, naming the folder, when it cannot hold
/// the records (a file in the way, a folder that cannot be made or written); nullopt when it can.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& dir);

/// The first setting that would stop the game from reading or writing its data (a missing or bad
/// cipher key), as one line naming it and its file; nullopt when all are good.
std::optional<std::string> CheckSettings();

/// The error log file of a data folder.
std::filesystem::path ErrorLogFile(const std::filesystem::path& dataDir);

} // namespace App
