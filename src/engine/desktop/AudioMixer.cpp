/*
 * Plays the clips of audio sources through SDL_mixer on a fixed number of channels. Two maps
 * mirror each other, channels_ from source to channel and owners_ from channel to source, and both
 * must change together. The mixer registers itself as the audio output only once the device is
 * open. If opening fails, ok_ stays false and Play returns at once, so no source ever gets a
 * channel and the calls that look one up do nothing.
 */
#include "engine/desktop/AudioMixer.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Engine::Desktop {
namespace {
constexpr int kChannels = 32;

/// Sends standard error to /dev/null for its lifetime.
class QuietStandardError {
public:
    QuietStandardError() {
        // Text buffered before the switch is flushed so that it still reaches the real standard
        // error.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the old descriptor was saved, since it could not be put back
        // otherwise.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

int Volume(const AudioSource& s) {
    if (s.mute) return 0;
    float v = s.volume < 0 ? 0 : (s.volume > 1 ? 1 : s.volume);
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.3 gives 38.4 and
    // ends as 38.
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

AudioMixer::AudioMixer() {
    bool opened = false;
    std::string why;
    {
        // The sound libraries write their own complaints to the terminal (a machine without a sound
        // card gets a screenful); the one line below says what matters.
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
            // The subsystem did start in this branch, so it is shut down again; the destructor
            // skips that when ok_ is false.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            opened = true;
        }
    }
    if (!opened) {
        Debug::LogWarning("Desktop: no sound, playing silently: " + why);
        return;
    }
    Mix_AllocateChannels(kChannels);
    ok_ = true;
    AudioOutput::Set(this);
}

AudioMixer::~AudioMixer() {
    // Another mixer may have registered since, and its registration must stay.
    if (AudioOutput::Current() == this) AudioOutput::Set(nullptr);
    if (!ok_) return;
    // Tears down in reverse order of use: playback stops, then the chunks are freed, then the
    // device closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioMixer::ChunkFor(const AudioClip& clip) {
    const std::string& key = clip.path.empty() ? clip.name : clip.path;
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!clip.path.empty()) {
        std::string file = (Application::resourcesPath() / (clip.path + ".wav")).string();
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Debug::LogWarning("Desktop: no sound for " + clip.path);
    }
    // A failed load is stored as null too, so a missing file is tried and warned about once rather
    // than on each play.
    chunks_[key] = chunk;
    return chunk;
}

int AudioMixer::ChannelOf(const AudioSource& s) const {
    auto it = channels_.find(&s);
    return it == channels_.end() ? -1 : it->second;
}

void AudioMixer::Release(const AudioSource& s) {
    auto it = channels_.find(&s);
    if (it == channels_.end()) return;
    // The channel number is read from the entry, so this erase has to come before the entry itself
    // goes.
    owners_.erase(it->second);
    channels_.erase(it);
}

void AudioMixer::Play(AudioSource& s) {
    if (!ok_ || !s.clip) return;
    // A source holds at most one channel, so playing it again restarts the sound.
    Stop(s);
    Mix_Chunk* chunk = ChunkFor(*s.clip);
    if (!chunk) return;
    // The first -1 picks any free channel; a loop count of -1 repeats without end and 0 plays
    // once.
    int ch = Mix_PlayChannel(-1, chunk, s.loop ? -1 : 0);
    if (ch < 0) return; // every channel busy: the sound is dropped
    // A channel that finished on its own may still be listed under its last source.
    if (auto old = owners_.find(ch); old != owners_.end()) channels_.erase(old->second);
    owners_[ch] = &s;
    channels_[&s] = ch;
    Mix_Volume(ch, Volume(s));
}

void AudioMixer::Stop(AudioSource& s) {
    int ch = ChannelOf(s);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    Release(s);
}

void AudioMixer::Pause(AudioSource& s) {
    if (int ch = ChannelOf(s); ch >= 0) Mix_Pause(ch);
}

void AudioMixer::UnPause(AudioSource& s) {
    if (int ch = ChannelOf(s); ch >= 0) Mix_Resume(ch);
}

void AudioMixer::Update(AudioSource& s) {
    if (int ch = ChannelOf(s); ch >= 0) Mix_Volume(ch, Volume(s));
}

int AudioMixer::playingCount() const { return ok_ ? Mix_Playing(-1) : 0; }

} // namespace Engine::Desktop
