// Resources by path from the build's resources folder ("Table/0/Item", "Json/Items", ...).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Task.h"

namespace Engine {

struct AudioClip;
class Prefab;
class SpriteAtlas;

struct TextAsset {
    std::string name;
    std::string text;
};

class Resources {
public:
    /// The file behind a resource path: the exact path, or the path with one extension added.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    /// Reads the file on a worker thread and completes on the main thread as soon as the bytes are
    /// in (at the next drain of the main-thread queue); null when there is no such resource.
    static Task<std::shared_ptr<TextAsset>> LoadTextAsync(std::string path);
    /// The template registered at `path` ("UI/NoticeUI"), or null.
    static std::shared_ptr<const Prefab> LoadTemplate(std::string_view path);
    /// The atlas described by "<path>.json" ("Textures/common3d"), or null when there is none; a
    /// damaged description is logged as an error and gives null.
    static std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    /// The clip described by "<path>.json" ({"length": seconds}), named after the path's last part.
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    /// How many synchronous loads asked for `path` since the last reset (found or not).
    static int LoadCount(std::string_view path);
    /// Releases what nothing uses any more; counts the calls.
    static void UnloadUnusedAssets();
    static int UnloadCount();
    static void Reset();
};

} // namespace Engine
