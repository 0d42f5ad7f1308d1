/*
 * Caches toy templates and portrait sprites in two maps keyed by toy id, filled on demand by
 * GetPrefab and GetSprite or ahead of time by the preload coroutines. Ids become resource paths
 * through the ToyItems catalogue, which therefore has to be installed first. A preload records its
 * level in levelData and an unload compares that record with the current level, so the unload for
 * a level change must run before the next preload overwrites the record. The coroutines test a Ref
 * to the loader after each suspension, since the component may be destroyed while they wait.
 */
#include "levels/ToyAssetsLoader.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "levels/ToyItems.h"

using namespace Engine;

namespace {
/// Live loaders, oldest first; the newest is the Instance.
std::vector<ToyAssetsLoader*>& Live() {
    static std::vector<ToyAssetsLoader*> live;
    return live;
}

void Missing(const std::string& path) { Debug::LogError("[ToyAssetsLoader]: 未找到资源!!! path:" + path); }
} // namespace

ToyAssetsLoader::ToyAssetsLoader() {
    ResourcePrefabDic.reserve(50);
    ResourceSpriteDic.reserve(50);
    // A loader made while one lives (the start-up scene built again) takes over; when it goes, the
    // one before it is the Instance again.
    Live().push_back(this);
}

ToyAssetsLoader::~ToyAssetsLoader() { std::erase(Live(), this); }

ToyAssetsLoader* ToyAssetsLoader::Instance() { return Live().empty() ? nullptr : Live().back(); }

template <>
std::shared_ptr<Sprite> ToyAssetsLoader::LoadAssetFromResource<Sprite>(const std::string& path) {
    // The last slash parts the atlas from the sprite: "a/b/c" asks atlas "Textures/a/b" for sprite
    // "c". A path without a slash, or ending in one, loads nothing and is reported as missing.
    auto slash = path.rfind('/');
    std::shared_ptr<Sprite> sprite;
    if (slash != std::string::npos && slash + 1 < path.size())
        if (auto atlas = Resources::LoadSpriteAtlas("Textures/" + path.substr(0, slash)))
            sprite = atlas->GetSprite(path.substr(slash + 1));
    if (!sprite) Missing(path);
    return sprite;
}

template <>
std::shared_ptr<const Prefab> ToyAssetsLoader::LoadAssetFromResource<const Prefab>(const std::string& path) {
    auto prefab = Resources::LoadTemplate(path);
    if (!prefab) Missing(path);
    return prefab;
}

std::shared_ptr<const Prefab> ToyAssetsLoader::GetPrefab(const std::string& id) {
    if (auto it = ResourcePrefabDic.find(id); it != ResourcePrefabDic.end()) return it->second;
    auto item = ToyItems::Instance().Find(id);
    if (!item) return nullptr;
    // Only a found template is cached, so a missing one is looked up and logged again on the next
    // call.
    auto prefab = LoadAssetFromResource<const Prefab>(item->prefab);
    if (prefab) ResourcePrefabDic[id] = prefab;
    return prefab;
}

std::shared_ptr<Sprite> ToyAssetsLoader::GetSprite(const std::string& id) {
    if (auto it = ResourceSpriteDic.find(id); it != ResourceSpriteDic.end()) return it->second;
    auto item = ToyItems::Instance().Find(id);
    if (!item) return nullptr;
    auto sprite = LoadAssetFromResource<Sprite>(item->portrait);
    if (sprite) ResourceSpriteDic[id] = sprite;
    return sprite;
}

// The entries are taken by value because the coroutine's frame must own them across its
// suspensions.
Task<int> ToyAssetsLoader::LoadAssetByArr(std::vector<LevelItem> entries) {
    Ref<ToyAssetsLoader> self(this);
    int count = 0;
    for (const LevelItem& entry : entries) {
        if (!self) co_return count;
        auto item = ToyItems::Instance().Find(entry.id);
        if (!item) {
            Debug::LogError("[ToyAssetsLoader]: 未找到ToyItem id:" + entry.id);
            continue;
        }
        // The cache is asked again for every entry, so an id repeated on the board is loaded once
        // if its first load succeeded.
        if (!HasPrefabResource(entry.id)) {
            auto prefab = co_await LoadAssetAsyncFromResource<const Prefab>(item->prefab);
            if (!self) co_return count;
            // Assigned, not inserted: a synchronous GetPrefab may have stored it meanwhile.
            if (prefab) ResourcePrefabDic[entry.id] = prefab;
            // Raised for each attempt, found or not, and for templates only: three different toys
            // with one template already cached give 2.
            ++count;
        }
        if (!HasSpriteResource(entry.id)) {
            auto sprite = co_await LoadAssetAsyncFromResource<Sprite>(item->portrait);
            if (!self) co_return count;
            if (sprite) ResourceSpriteDic[entry.id] = sprite;
        }
    }
    co_return count;
}

Task<void> ToyAssetsLoader::PreLoadAssetsIfNeeded() {
    auto current = curLevelData ? curLevelData() : nullptr;
    if (!current) co_return;
    // Recorded before the loads, so an unload that runs while they are still going already
    // compares against this level.
    levelData = current;
    Ref<ToyAssetsLoader> self(this);
    int count = co_await LoadAssetByArr(current->board);
    if (!self) co_return;
    // An unset passBonusFull counts as not full, while an unset passToyId skips the pass toy.
    if (PassUnlocked() && !(passBonusFull && passBonusFull()) && passToyId) {
        std::vector<LevelItem> pass(1);
        pass[0].id = passToyId();
        pass[0].count = 0;
        count += co_await LoadAssetByArr(std::move(pass));
        if (!self) co_return;
    }
    lastPreloadCount_ = count;
    Debug::Log("[ToyAssetsLoader]: preloaded templates: " + std::to_string(count));
}

Task<void> ToyAssetsLoader::UnloadLastLevelAssets() {
    auto current = curLevelData ? curLevelData() : nullptr;
    // The same level again (the source hands out copies, so the boards are compared).
    if (!current || !levelData || current->board == levelData->board) co_return;
    std::vector<std::string> kept;
    for (const auto& e : current->board) kept.push_back(e.id);
    if (PassUnlocked() && passToyId) kept.push_back(passToyId());
    // Ids on the old board but not in `kept`, each once: an old board a, b, a against a current
    // board b, c drops just a.
    std::vector<std::string> drop;
    for (const auto& e : levelData->board)
        if (std::find(kept.begin(), kept.end(), e.id) == kept.end() && std::find(drop.begin(), drop.end(), e.id) == drop.end())
            drop.push_back(e.id);
    Ref<ToyAssetsLoader> self(this);
    for (const auto& id : drop) {
        ResourcePrefabDic.erase(id);
        // Headless textures hold no pixels; dropping the sprite is the whole release.
        ResourceSpriteDic.erase(id);
        co_await NextFrame();
        if (!self) co_return;
    }
    // Comes after the loop because the shared pointers in the maps would otherwise keep the
    // dropped assets in use.
    Resources::UnloadUnusedAssets();
}

// Nothing awaits the task, so it is detached. While the current board equals the last preloaded
// one, it frees nothing.
void ToyAssetsLoader::OnLowMemory() { UnloadLastLevelAssets().Forget(); }
