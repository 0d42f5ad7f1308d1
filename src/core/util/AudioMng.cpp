// AudioMng: the music source, the clip cache and the per-name minimum interval of sounds.
#include "core/util/AudioMng.h"

#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/YarvResManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace {
// Plays one looping music track and any number of overlapping sounds from a single component,
// which g_instance refers to. Both kinds go through FetchAudioClip, which loads a clip by path
// once and then serves it by name. Init has to run before the first play, because a name looked up
// under an empty prefix stays cached with that result.
Engine::Ref<AudioMng> g_instance;
} // namespace

AudioMng& AudioMng::Instance() {
    if (!g_instance) {
        Engine::GameObject* go = Engine::GameObject::Create("AudioMng");
        g_instance = go->AddComponent<AudioMng>();
        go->AddComponent<Engine::AudioListener>();
        Engine::DontDestroyOnLoad(go);
    }
    return *g_instance;
}

void AudioMng::Init(std::string music, std::string sound) {
    // Prefix and name are joined as they are, so a folder prefix needs its trailing slash.
    musicPath = std::move(music);
    soundPath = std::move(sound);
}

Engine::AudioSource* AudioMng::MusicAudioSource() {
    if (!musicAudioSource_) musicAudioSource_ = AddComponent<Engine::AudioSource>();
    return musicAudioSource_.get();
}

void AudioMng::PlayMusic(const std::string& name) {
    // Pausing does not clear playingMusic, so asking for the paused track again returns here
    // without resuming it; UnPauseMusic does that.
    if (name == playingMusic) return;
    playingMusic = name;
    auto clip = FetchAudioClip(name, musicPath + name);
    Engine::AudioSource* source = MusicAudioSource();
    source->clip = clip;
    source->loop = true;
    source->Play();
}

void AudioMng::PauseMusic() { MusicAudioSource()->Pause(); }
void AudioMng::UnPauseMusic() { MusicAudioSource()->UnPause(); }
void AudioMng::SetMusicMute(bool isMute) { MusicAudioSource()->mute = isMute; }
void AudioMng::SetSoundMute(bool isMute) { isMuteSound = isMute; }

std::shared_ptr<Engine::AudioClip> AudioMng::FetchAudioClip(const std::string& name, const std::string& path) {
    // The key is the name alone, so a music track and a sound need different names to get
    // different clips.
    if (auto it = audioName2Clip.find(name); it != audioName2Clip.end()) return it->second;
    auto clip = YarvResManager::Instance().LoadAudioClip(path);
    if (!clip) Engine::Debug::LogWarning("AudioMng no clip at " + path);
    audioName2Clip[name] = clip;
    return clip;
}

void AudioMng::PlaySound(const std::string& name, float exclusiveTime) {
    // Leaves before the interval is recorded, so a muted call does not hold back the first one
    // after unmuting.
    if (isMuteSound) return;
    int64_t now = DateTimeUtil::GetCurrentMillisecondsInUTC();
    if (auto it = soundName2NextPlayTime.find(name); it != soundName2NextPlayTime.end() && now < it->second) return;
    // With exclusiveTime 0.5 at 10000 ms this stores 10500: a call at 10400 is dropped without
    // extending the wait, one at 10500 plays.
    soundName2NextPlayTime[name] = now + static_cast<int64_t>(exclusiveTime * 1000);
    auto clip = FetchAudioClip(name, soundPath + name);
    // A name without a clip plays nothing (its absence was logged when the load found nothing).
    if (!clip) return;
    Engine::RunOwned(*this, [&] { return PlayOnce(std::move(clip)); }).Forget();
}

Engine::Task<void> AudioMng::PlayOnce(std::shared_ptr<Engine::AudioClip> clip) {
    Engine::AudioSource* source = AddComponent<Engine::AudioSource>();
    source->clip = clip;
    source->Play();
    // The source may be destroyed during the wait, so it is held as a Ref and tested before it is
    // removed.
    Engine::Ref<Engine::AudioSource> keep(source);
    co_await AsyncHelp::Delay(clip->length);
    if (keep) Engine::Destroy(keep.get());
}
