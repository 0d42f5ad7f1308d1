// Plays the engine's audio sources through SDL2_mixer: each source on a channel of its own, looping
// sources (the music) until stopped, muted sources silent but running.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace Engine::Desktop {

class AudioMixer : public AudioOutput {
public:
    /// Opens the audio device; when there is none, `ok()` is false and every call does nothing.
    AudioMixer();
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    bool ok() const { return ok_; }

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void Pause(AudioSource& source) override;
    void UnPause(AudioSource& source) override;
    void Update(AudioSource& source) override;
    /// Channels playing now.
    int playingCount() const;

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(const AudioSource& source) const;
    void Release(const AudioSource& source);
    bool ok_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<const AudioSource*, int> channels_;
    std::map<int, const AudioSource*> owners_;
};

} // namespace Engine::Desktop
