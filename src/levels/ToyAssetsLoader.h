// The toy asset cache: toy templates and portrait sprites by toy id, loaded ahead for the coming level
// and dropped for the level left behind.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/records/LevelData.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/Task.h"

class ToyAssetsLoader : public Engine::Component {
public:
    ToyAssetsLoader();
    ~ToyAssetsLoader() override;

    /// The live loader (the last one made); null when there is none.
    static ToyAssetsLoader* Instance();

    /// The level whose assets were last preloaded.
    std::shared_ptr<const LevelData> levelData;
    std::unordered_map<std::string, std::shared_ptr<const Engine::Prefab>> ResourcePrefabDic;
    std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> ResourceSpriteDic;

    /// The difficulty manager's current adjusted level (none before the first level is loaded); it may
    /// hand out a fresh copy on each call.
    std::function<std::shared_ptr<const LevelData>()> curLevelData;
    /// The battle pass: unlocked for the player's current level, its bonus bank full, and the running
    /// season's toy id. Unset: the pass is locked.
    std::function<bool()> passUnlocked;
    std::function<bool()> passBonusFull;
    std::function<std::string()> passToyId;

    /// The cached template, or a synchronous load of the toy's template path (cached when found).
    std::shared_ptr<const Engine::Prefab> GetPrefab(const std::string& id);
    /// The same for the portrait sprite.
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id);
    bool HasPrefabResource(const std::string& id) const { return ResourcePrefabDic.count(id) != 0; }
    bool HasSpriteResource(const std::string& id) const { return ResourceSpriteDic.count(id) != 0; }

    /// Loads the current level's board assets and the pass toy's.
    Engine::Task<void> PreLoadAssetsIfNeeded();
    /// Drops the assets of the last preloaded level that the current level does not use, one per frame,
    /// then has the resources release what nothing uses.
    Engine::Task<void> UnloadLastLevelAssets();
    /// Loads the assets of the entries; the result counts the templates it started to load.
    Engine::Task<int> LoadAssetByArr(std::vector<LevelItem> entries);

    /// A template or a sprite by resource path, ready at the next frame; null (logged) when missing.
    template <class T>
    Engine::Task<std::shared_ptr<T>> LoadAssetAsyncFromResource(std::string path);
    template <class T>
    std::shared_ptr<T> LoadAssetFromResource(const std::string& path);

    /// Templates loaded by the last preload (debug line and tests).
    int lastPreloadCount() const { return lastPreloadCount_; }

protected:
    void OnLowMemory() override;

private:
    bool PassUnlocked() const { return passUnlocked && passUnlocked(); }
    int lastPreloadCount_ = 0;
};

/// Portraits are sprites of an atlas under "Textures/": "toys/duck" is sprite "duck" of "Textures/toys".
template <>
std::shared_ptr<Engine::Sprite> ToyAssetsLoader::LoadAssetFromResource<Engine::Sprite>(const std::string& path);
template <>
std::shared_ptr<const Engine::Prefab> ToyAssetsLoader::LoadAssetFromResource<const Engine::Prefab>(const std::string& path);

template <class T>
Engine::Task<std::shared_ptr<T>> ToyAssetsLoader::LoadAssetAsyncFromResource(std::string path) {
    // The resources answer a request at the next frame.
    co_await Engine::NextFrame();
    co_return LoadAssetFromResource<T>(path);
}
