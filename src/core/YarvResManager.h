// The resource loader for audio clips (templates and atlas sprites come with the UI layer).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Singleton.h"

class YarvResManager : public Engine::Singleton<YarvResManager> {
public:
    using AudioClipLoader = std::function<std::shared_ptr<Engine::AudioClip>(std::string_view path)>;

    /// The audio clip at resource path `path`, or null; nothing is cached here.
    std::shared_ptr<Engine::AudioClip> LoadAudioClip(std::string_view path);

    /// Replaces how clips are read from the resources (tests, a platform with its own audio files).
    static void SetAudioClipLoader(AudioClipLoader loader);

private:
    friend class Engine::Singleton<YarvResManager>;
    YarvResManager() = default;
};
