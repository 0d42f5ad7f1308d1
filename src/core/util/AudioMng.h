// The game's looping background music and its short sound effects, played by name.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Task.h"

class AudioMng : public Engine::Component {
public:
    /// The manager on the persistent object "AudioMng" (with the app's audio listener), made on first use.
    static AudioMng& Instance();

    /// The resource folder prefixes of the music and of the sounds ("Audio/Music/", "Audio/Sound/").
    void Init(std::string musicPath, std::string soundPath);

    /// The music source, added to the manager's object on first use.
    Engine::AudioSource* MusicAudioSource();

    /// Plays `musicPath + name` looping from its start; the music already asked for is left as it is.
    void PlayMusic(const std::string& name);
    void PauseMusic();
    void UnPauseMusic();
    /// Muted music keeps playing silently.
    void SetMusicMute(bool isMute);
    void SetSoundMute(bool isMute);

    /// The cached clip of `name`, else the clip at `path`, cached under `name` (also when there is none).
    std::shared_ptr<Engine::AudioClip> FetchAudioClip(const std::string& name, const std::string& path);

    /// Plays `soundPath + name` once on a source of its own, unless sounds are muted or the same name
    /// started less than `exclusiveTime` seconds ago. Returns at once.
    void PlaySound(const std::string& name, float exclusiveTime);

    /// Sound effects muted: true until the settings say otherwise (the settings logic also writes it).
    bool isMuteSound = true;

    std::map<std::string, std::shared_ptr<Engine::AudioClip>> audioName2Clip;
    std::string playingMusic;
    /// Per sound name, the earliest trusted UTC time in milliseconds at which it may start again.
    std::map<std::string, int64_t> soundName2NextPlayTime;
    std::string musicPath;
    std::string soundPath;

private:
    Engine::Task<void> PlayOnce(std::shared_ptr<Engine::AudioClip> clip);
    Engine::Ref<Engine::AudioSource> musicAudioSource_;
};
