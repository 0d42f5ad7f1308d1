/*
 * Turns resource paths into files under the resources folder and loads texts, sprite atlases and
 * audio clips from them, while templates come from the Templates registry. Each load first counts
 * the request, then locates and reads its file, and gives null when that fails. Parsed atlases are
 * shared through g_atlases until Reset; texts and clips are made anew on each call. LoadTextAsync
 * leaves the reading to a worker and brings the result back through the main-thread queue.
 */
#include "engine/Resources.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Debug.h"
#include "engine/FileReader.h"
#include "engine/Files.h"
#include "engine/MainThread.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

namespace Engine {
namespace {
int g_unloads = 0;
std::map<std::string, int, std::less<>> g_loads;
// Parsed atlases by file: every screen that shows a sprite of one shares one parse.
std::map<std::filesystem::path, std::shared_ptr<SpriteAtlas>> g_atlases;

// Called before the lookup, so requests for missing resources count too.
void CountLoad(std::string_view path) {
    auto it = g_loads.find(path);
    if (it == g_loads.end()) g_loads.emplace(std::string(path), 1);
    else ++it->second;
}

// "Textures/common3d" gives "common3d"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
// The order is the priority: with both "Items.txt" and "Items.json" present, "Items" finds the
// .txt file.
constexpr const char* kExtensions[] = {".txt", ".json", ".bytes", ".tsv"};

bool SafeResourcePath(std::string_view path) {
    // A leading slash is refused because joining an absolute path to the resources folder would
    // replace the folder.
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p(path);
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    if (!SafeResourcePath(path)) return std::nullopt;
    std::filesystem::path base = Application::resourcesPath() / std::filesystem::path(path);
    // With an error code, a failing file query counts as "not a file" instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : kExtensions) {
        std::filesystem::path p = base;
        // Appended rather than replaced, so a dot in the name survives: "map.v2" becomes
        // "map.v2.txt".
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

namespace {
/// The file "<path>.json" of the resources folder, when the path is safe.
std::optional<std::filesystem::path> DescriptorFile(std::string_view path) {
    if (!SafeResourcePath(path)) return std::nullopt;
    std::filesystem::path file = Application::resourcesPath() / std::filesystem::path(path);
    file += ".json";
    return file;
}

/// The text of "<path>.json", when the path is safe and the file exists.
std::optional<std::string> ReadDescriptor(std::string_view path) {
    auto file = DescriptorFile(path);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    return Files::ReadText(*file);
}
} // namespace

std::shared_ptr<const Prefab> Resources::LoadTemplate(std::string_view path) {
    CountLoad(path);
    return Templates::Find(path);
}

std::shared_ptr<SpriteAtlas> Resources::LoadSpriteAtlas(std::string_view path) {
    CountLoad(path);
    auto file = DescriptorFile(path);
    if (!file) return nullptr;
    // A cached atlas is returned without looking at the disk, so a changed file is seen only after
    // Reset. All callers get the same atlas object.
    if (auto it = g_atlases.find(*file); it != g_atlases.end()) return it->second;
    auto text = ReadDescriptor(path);
    if (!text) return nullptr;
    try {
        auto atlas = SpriteAtlas::Parse(LastPart(path), *text);
        // Only a successful parse is kept; a damaged file is read and logged again on each
        // request.
        g_atlases.emplace(*file, atlas);
        return atlas;
    } catch (const std::exception& e) {
        Debug::LogError("Resources: damaged sprite atlas " + std::string(path) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    CountLoad(path);
    auto text = ReadDescriptor(path);
    if (!text) return nullptr;
    // Parsing runs with exceptions off: malformed text yields a discarded value, which the next
    // check catches along with a missing, non-numeric or negative length. A length of 0 is
    // accepted.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("length") || !doc["length"].is_number() ||
        !std::isfinite(doc["length"].get<double>()) || doc["length"].get<double>() < 0) {
        Debug::LogError("Resources: damaged audio clip " + std::string(path) + ": needs {\"length\": seconds}");
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip{LastPart(path), doc["length"].get<float>(), std::string(path)});
}

int Resources::LoadCount(std::string_view path) {
    auto it = g_loads.find(path);
    return it == g_loads.end() ? 0 : it->second;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    CountLoad(path);
    auto file = Locate(path);
    if (!file) return nullptr;
    auto text = Files::ReadText(*file);
    if (!text) return nullptr;
    // The asset is named after the file without its last extension, so "Table/0/Item" and
    // "Table/0/Item.txt" both give "Item".
    return std::make_shared<TextAsset>(TextAsset{file->stem().string(), std::move(*text)});
}

Task<std::shared_ptr<TextAsset>> Resources::LoadTextAsync(std::string path) {
    CountLoad(path);
    // Everything the worker needs is taken here; it touches no engine state.
    std::optional<std::filesystem::path> file = Locate(path);
    // Copies of the source share one completion, so the one captured by the callbacks completes
    // the task awaited below.
    TaskCompletionSource<std::shared_ptr<TextAsset>> done;
    if (!file) {
        done.TrySetResult(nullptr);
    } else {
        // The read callback only builds the asset and posts it; completing the task there would
        // resume the awaiting code off the main thread. A failed read posts null.
        FileReader::Read(*file, [done](std::optional<std::string> text, const std::filesystem::path& from) mutable {
            std::shared_ptr<TextAsset> asset;
            if (text) asset = std::make_shared<TextAsset>(TextAsset{from.stem().string(), std::move(*text)});
            MainThread::Post([done, asset]() mutable { done.TrySetResult(asset); });
        });
    }
    co_return co_await done.task();
}

void Resources::UnloadUnusedAssets() { ++g_unloads; }
int Resources::UnloadCount() { return g_unloads; }
void Resources::Reset() {
    g_unloads = 0;
    g_loads.clear();
    // Atlases already handed out stay alive with their holders, but the next load parses a new
    // one.
    g_atlases.clear();
}

} // namespace Engine
