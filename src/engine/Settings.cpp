/*
 * Merges up to three JSON files into one process-wide object and answers path lookups from it. The
 * first Get loads the files, and the typed getters reach the merged object through At, which calls
 * Get. Beside the merged result, g_sources keeps an unmerged copy of each layer, so that SourceOf
 * and UnknownMembers can still tell which layer holds a member. A reference from Get or At points
 * into g_settings, so Load, Overlay and Reset can leave it dangling.
 */
#include "engine/Settings.h"

#include <limits>
#include <utility>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Files.h"

namespace Engine {
namespace {
nlohmann::json g_settings;
bool g_loaded = false;
/// Each file read, with its own members, in overlay order.
std::vector<std::pair<std::filesystem::path, nlohmann::json>> g_sources;

nlohmann::json::json_pointer Pointer(std::string_view path) {
    std::string text = "/";
    for (char c : path) {
        // "~" and "/" inside a name are escaped in a JSON pointer; "/" separates names here.
        if (c == '~') text += "~0";
        else text += c;
    }
    return nlohmann::json::json_pointer(text);
}

// Only two objects are merged member by member; anything else, arrays and null included, replaces
// the old value whole. {"a": {"x": 1, "y": 2}} with the patch {"a": {"y": 3}} gives {"a": {"x": 1,
// "y": 3}}.
void Merge(nlohmann::json& into, const nlohmann::json& patch) {
    if (!patch.is_object() || !into.is_object()) {
        into = patch;
        return;
    }
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        if (into.contains(it.key()) && into[it.key()].is_object() && it.value().is_object())
            Merge(into[it.key()], it.value());
        else
            into[it.key()] = it.value();
    }
}

void MergeFile(nlohmann::json& into, const std::filesystem::path& file, bool required,
               std::vector<std::pair<std::filesystem::path, nlohmann::json>>& sources) {
    auto text = Files::ReadText(file);
    if (!text) {
        if (required) throw std::runtime_error("Settings file not found: " + file.string());
        return;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        throw std::runtime_error("Settings file " + file.string() + " is not valid JSON: " + e.what());
    }
    if (!j.is_object()) throw std::runtime_error("Settings file " + file.string() + " is not a JSON object");
    // Merge copies from j, so it must run before j is moved into the sources.
    Merge(into, j);
    sources.emplace_back(file, std::move(j));
}

const nlohmann::json& At(std::string_view path) {
    const nlohmann::json* cur = &Settings::Get();
    std::string_view rest = path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string key(rest.substr(0, slash));
        // This check must come before the lookup below: operator[] on a const JSON object requires
        // the key to exist. An empty path skips the loop and gives the whole settings.
        if (!cur->is_object() || !cur->contains(key))
            throw std::runtime_error("Missing setting: " + std::string(path));
        cur = &(*cur)[key];
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return *cur;
}
} // namespace

void Settings::Load(const std::filesystem::path& dir) {
    // Everything is built in locals and moved to the globals at the end, so a file that throws
    // leaves the earlier settings and g_loaded as they were. After a failed first load the next
    // Get tries again.
    nlohmann::json merged = nlohmann::json::object();
    std::vector<std::pair<std::filesystem::path, nlohmann::json>> sources;
    MergeFile(merged, dir / "settings.json", true, sources);
    MergeFile(merged, dir / "settings.local.json", false, sources);
    if (const char* extra = Application::Environment("SETTINGS")) MergeFile(merged, extra, true, sources);
    g_settings = std::move(merged);
    g_sources = std::move(sources);
    g_loaded = true;
}

const nlohmann::json& Settings::Get() {
    if (!g_loaded) Load(Application::resourcesPath());
    return g_settings;
}

std::string Settings::Text(std::string_view path) {
    const auto& v = At(path);
    if (!v.is_string()) throw std::runtime_error("Setting is not text: " + std::string(path));
    return v.get<std::string>();
}

// Signed and unsigned values are tested apart, because 18446744073709551615 read as int64_t would
// turn into -1 and pass. A number written as 5.0 is stored as a float and is refused.
int Settings::Int(std::string_view path) {
    const auto& v = At(path);
    if (!v.is_number_integer()) throw std::runtime_error("Setting is not an integer: " + std::string(path));
    // A port of 4294967419 must not become port 123.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                               : !std::in_range<int>(v.get<int64_t>()))
        throw std::runtime_error("Setting is out of range: " + std::string(path));
    return v.get<int>();
}

void Settings::Overlay(const nlohmann::json& patch) {
    // Loads first, so that the patch lands on top of the files and the first source stays
    // settings.json.
    Get();
    Merge(g_settings, patch);
    g_sources.emplace_back("(overlay)", patch);
}

std::string Settings::SourceOf(std::string_view path) {
    Get();
    auto pointer = Pointer(path);
    // Goes from the newest layer to the oldest, since a later layer overrides an earlier one.
    for (auto it = g_sources.rbegin(); it != g_sources.rend(); ++it) {
        try {
            if (it->second.contains(pointer)) return it->first.string();
        } catch (const std::exception&) {
            // A path through a non-object member is not in this file.
        }
    }
    return {};
}

std::vector<std::filesystem::path> Settings::Files() {
    Get();
    std::vector<std::filesystem::path> files;
    for (const auto& [file, json] : g_sources) files.push_back(file);
    return files;
}

namespace {
// Walks both trees together and goes deeper only where both sides hold an object. An unknown
// object is reported once by its own path, without its members; a known name with another type of
// value is not reported.
void Unknown(const nlohmann::json& known, const nlohmann::json& overlay, const std::string& prefix,
             const std::filesystem::path& file, std::vector<Settings::Member>& out) {
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        std::string path = prefix.empty() ? it.key() : prefix + "/" + it.key();
        if (!known.contains(it.key())) out.push_back({path, file});
        else if (known[it.key()].is_object() && it.value().is_object())
            Unknown(known[it.key()], it.value(), path, file, out);
    }
}
} // namespace

std::vector<Settings::Member> Settings::UnknownMembers() {
    Get();
    std::vector<Member> out;
    if (g_sources.empty()) return out;
    const nlohmann::json& known = g_sources.front().second;
    for (size_t i = 1; i < g_sources.size(); ++i)
        if (g_sources[i].second.is_object()) Unknown(known, g_sources[i].second, "", g_sources[i].first, out);
    return out;
}

void Settings::Reset() {
    g_settings = nlohmann::json();
    g_sources.clear();
    g_loaded = false;
}

} // namespace Engine
