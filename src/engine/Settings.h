// Build settings: settings.json of the resources folder, overlaid member by member by
// settings.local.json beside it and by the file that <prefix>_SETTINGS names (the application's prefix).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class Settings {
public:
    /// The merged settings (loaded on first use).
    static const nlohmann::json& Get();
    /// A member by a "/"-separated path ("Keys/Storage"); throws when it is missing or not text.
    static std::string Text(std::string_view path);
    static int Int(std::string_view path);
    /// Loads from a folder; throws with the file name on a damaged file.
    static void Load(const std::filesystem::path& resourcesDir);
    /// Overlays `patch` on the loaded settings (tests).
    static void Overlay(const nlohmann::json& patch);
    /// The file that gave the member at `path` its value (the last one to set it), "" when none did.
    static std::string SourceOf(std::string_view path);
    /// The files read, in the order they were overlaid.
    static std::vector<std::filesystem::path> Files();
    /// Members of the overlay files that the first file does not have ("/"-separated paths), each
    /// with the file that holds it: a misspelt name, or a member of a newer build.
    struct Member {
        std::string path;
        std::filesystem::path file;
    };
    static std::vector<Member> UnknownMembers();
    static void Reset();
};

} // namespace Engine
