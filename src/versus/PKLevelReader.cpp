// PKLevelReader: bundle paths, the size cap and the level file decoding shared with the recordings.
#include "versus/PKLevelReader.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "levels/LevelCodec.h"
#include "levels/LevelReader.h"

namespace fs = std::filesystem;

// Accepting only these characters keeps dots and slashes out of the path, so "Level0012" passes
// while "../x" is refused at its first dot. The size test also refuses an empty name.
bool PKLevelReader::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string PKLevelReader::LevelName(int levId) {
    char buffer[32];
    // The width is a minimum, so 7 gives "Level0007" and 12345 gives "Level12345"; the buffer
    // holds any int.
    std::snprintf(buffer, sizeof buffer, "Level%04d", levId);
    return buffer;
}

// Both name parts go into the path as given, so a caller checks them first, as ReadLevelString
// does. Through `found` a caller can tell a missing asset from one whose text is empty.
std::string PKLevelReader::ReadAssetText(const std::string& folder, const std::string& fileName, bool* found) {
    if (found) *found = false;
    if (!LevelReader::levelBundle) return {};
    fs::path file = *LevelReader::levelBundle / LevelReader::BundleRoot / folder / fileName;
    std::error_code ec;
    // The error_code form makes a missing file return false here instead of throwing.
    if (!fs::is_regular_file(file, ec)) return {};
    // The stored text is larger than what it deciphers to, so capping it caps the cipher's output.
    auto size = fs::file_size(file, ec);
    if (ec || size > LevelCodec::MaxPlainSize)
        throw LevelDecodeError(folder + "/" + fileName + " is larger than " + std::to_string(LevelCodec::MaxPlainSize) +
                               " bytes");
    auto text = Engine::Files::ReadText(file);
    if (!text) throw LevelDecodeError(folder + "/" + fileName + " cannot be read");
    if (found) *found = true;
    return LevelCodec::Decode(*text, LevelCodec::Key());
}

std::string PKLevelReader::ReadLevelString(const std::string& levelFileName) {
    if (!IsSafeName(levelFileName)) throw std::invalid_argument("versus level name \"" + levelFileName + "\" is refused");
    bool found = false;
    std::string text = ReadAssetText(LevelPathKey, levelFileName + ".txt", &found);
    // Testing the flag and not the text lets an existing but empty level reach the JSON parser,
    // which rejects it with its own error.
    if (!found) throw LevelDecodeError("no versus level " + LevelPathKey + "/" + levelFileName + ".txt in the level bundle");
    return text;
}

nlohmann::json PKLevelReader::ReadLevelJObject(const std::string& levelFileName) {
    auto json = nlohmann::json::parse(ReadLevelString(levelFileName));
    if (!json.is_object()) throw std::runtime_error("versus level " + levelFileName + " is not a JSON object");
    return json;
}

LevelData PKLevelReader::ReadLevel(const std::string& levelFileName) {
    auto level = ReadLevelJObject(levelFileName).get<LevelData>();
    // CheckBounds answers with the reason for a refusal; an empty answer lets the level through.
    if (auto why = level.CheckBounds(); !why.empty())
        throw std::runtime_error("versus level " + levelFileName + ": " + why);
    return level;
}

LevelData PKLevelReader::ReadLevel(int levId) {
    // The range is tested before the name is built, because LevelName would also format a negative
    // or five-digit number.
    if (levId < MinLevel || levId > MaxLevel)
        throw std::out_of_range("versus level " + std::to_string(levId) + " is outside 1 to 9999");
    return ReadLevel(LevelName(levId));
}
