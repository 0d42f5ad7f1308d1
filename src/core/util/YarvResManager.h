// The resource loader for audio clips, object templates and atlas sprites.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Prefab.h"
#include "engine/Singleton.h"
#include "engine/Sprite.h"

class YarvResManager : public Engine::Singleton<YarvResManager> {
public:
    /// Atlas name to atlas (null when the resources have none), loaded once from "Textures/" + name.
    static inline std::map<std::string, std::shared_ptr<Engine::SpriteAtlas>, std::less<>> atlasDic;
    /// Full sprite path to sprite (null when the atlas has no sprite of that name).
    static inline std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> SpriteList;

    /// The audio clip at resource path `path`, or null; nothing is cached here.
    std::shared_ptr<Engine::AudioClip> LoadAudioClip(std::string_view path);
    /// The object template at resource path `path`, or null; nothing is cached here.
    std::shared_ptr<const Engine::Prefab> LoadTemplate(std::string_view path);
    /// `path` is an atlas name, "/" and a sprite name ("Congratulations/BG1"). Null for a sprite the
    /// atlas lacks; a path without "/" or an atlas the resources lack throws std::runtime_error.
    std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view path);

private:
    friend class Engine::Singleton<YarvResManager>;
    YarvResManager() = default;
};
