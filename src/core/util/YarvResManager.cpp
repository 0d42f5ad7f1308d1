// YarvResManager: clips, templates and the atlas and sprite caches.
#include "core/util/YarvResManager.h"

#include <stdexcept>

#include "engine/Resources.h"

namespace {
// The caches belong to the loaded world: a reset world loads its atlases again.
struct Caches : Engine::Singleton<Caches> {
    // The static maps outlive a world, so they are emptied when this singleton is constructed.
    // That happens on the first Instance() call in a world.
    Caches() {
        YarvResManager::atlasDic.clear();
        YarvResManager::SpriteList.clear();
    }
};
} // namespace

std::shared_ptr<Engine::AudioClip> YarvResManager::LoadAudioClip(std::string_view path) {
    return Engine::Resources::LoadAudioClip(path);
}

std::shared_ptr<const Engine::Prefab> YarvResManager::LoadTemplate(std::string_view path) {
    return Engine::Resources::LoadTemplate(path);
}

std::shared_ptr<Engine::Sprite> YarvResManager::LoadSprite(std::string_view path) {
    // This must come before any cache lookup, or entries of the previous world could be returned.
    Caches::Instance();
    size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        throw std::runtime_error("LoadSprite: " + std::string(path) + " is not an atlas name, \"/\" and a sprite name");
    std::string_view atlasName = path.substr(0, slash);
    std::string_view spriteName = path.substr(slash + 1);
    // Text after a second slash is dropped from the sprite name: "A/B/C" asks atlas A for sprite
    // B, though the cache key stays the full path.
    spriteName = spriteName.substr(0, spriteName.find('/'));
    // A null atlas is cached as well, so a missing one is not loaded again but still throws below.
    auto atlasIt = atlasDic.find(atlasName);
    if (atlasIt == atlasDic.end())
        atlasIt = atlasDic.emplace(std::string(atlasName), Engine::Resources::LoadSpriteAtlas("Textures/" + std::string(atlasName))).first;
    if (auto it = SpriteList.find(path); it != SpriteList.end()) return it->second;
    if (!atlasIt->second) throw std::runtime_error("LoadSprite: no atlas Textures/" + std::string(atlasName));
    auto sprite = atlasIt->second->GetSprite(spriteName);
    // A null sprite is stored too, which spares later calls the atlas search.
    SpriteList.emplace(std::string(path), sprite);
    return sprite;
}
