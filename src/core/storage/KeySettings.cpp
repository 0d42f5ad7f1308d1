// Key checks: present, text, printable ASCII, exactly the cipher's length in bytes.
#include "core/storage/KeySettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Settings.h"

// The table is built once, on the first call, and its string views point at literals, so entries
// and copies of them stay valid for the whole run. The order matters to FirstProblem, which
// reports the earliest bad entry.
const std::vector<KeySettings::Key>& KeySettings::All() {
    static const std::vector<Key> keys = {
        {"Keys/Storage", 16, "the saved records"},
        {"Keys/Network", 32, "the game server's messages"},
        {"Keys/Table", 32, "the design tables"},
        {"Keys/Level", 32, "the level files"},
    };
    return keys;
}

std::optional<KeySettings::Key> KeySettings::Find(std::string_view path) {
    for (const Key& key : All())
        if (key.path == path) return key;
    return std::nullopt;
}

// Returns the tail of a sentence that Problem completes with the setting's name. Empty text passes
// the character test and is caught by the length test.
std::optional<std::string> KeySettings::ProblemOfText(const std::string& text, size_t bytes) {
    // The cipher takes a key's characters as bytes, one each: anything beyond ASCII has no such byte.
    bool ascii = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
    if (!ascii) return "holds characters other than printable ASCII";
    if (text.size() != bytes)
        return "is " + std::to_string(text.size()) + " bytes long; it must be exactly " + std::to_string(bytes) +
               " bytes";
    return std::nullopt;
}

std::optional<std::string> KeySettings::Problem(const Key& key) {
    std::string name = "setting " + std::string(key.path);
    const nlohmann::json* value = &Engine::Settings::Get();
    // Walks the path one member at a time. For "Keys/Storage" (12 characters) it takes 0 to 4,
    // "Keys", then 5 to 12, "Storage"; begin becomes 13 and the loop ends.
    for (size_t begin = 0; value && begin <= key.path.size();) {
        size_t end = std::min(key.path.find('/', begin), key.path.size());
        std::string member(key.path.substr(begin, end - begin));
        // The const operator[] must not be given an absent member, so contains comes first. A null
        // result stops the walk and means missing.
        value = value->is_object() && value->contains(member) ? &(*value)[member] : nullptr;
        begin = end + 1;
    }
    if (!value) {
        std::string files;
        for (const auto& file : Engine::Settings::Files()) files += (files.empty() ? "" : ", ") + file.string();
        return name + ", the key of " + std::string(key.use) + ", is missing (read " + files + ")";
    }
    std::string where = " (in " + Engine::Settings::SourceOf(key.path) + ")";
    // Must precede get<std::string>, which throws on a value that is not text.
    if (!value->is_string()) return name + where + ", the key of " + std::string(key.use) + ", is not text";
    if (auto problem = ProblemOfText(value->get<std::string>(), key.bytes))
        return name + where + ", the key of " + std::string(key.use) + ", " + *problem;
    return std::nullopt;
}

std::optional<std::string> KeySettings::FirstProblem() {
    for (const Key& key : All())
        if (auto problem = Problem(key)) return problem;
    return std::nullopt;
}
