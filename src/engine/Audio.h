// Audio clips, sources and the listener. Headless: sources keep time and record what they were asked;
// a desktop build plugs in an output that plays them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

struct AudioClip {
    std::string name;
    float length = 0;
    /// The resource path it was loaded from ("Audio/Sound/coin"); an output finds the sound beside it.
    std::string path;
};

class AudioSource;

/// What plays the sources aloud (the desktop mixer); none headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual void Pause(AudioSource& source) = 0;
    virtual void UnPause(AudioSource& source) = 0;
    /// Once a frame for a playing source: follows its mute flag and volume.
    virtual void Update(AudioSource& source) = 0;

    static AudioOutput* Current();
    /// Installs an output (null: none); the caller keeps it alive while installed.
    static void Set(AudioOutput* output);
};

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;
    ~AudioSource() override;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    /// Every Play, Stop, Pause and UnPause with the clip's name, for tests ("Play:Click").
    const std::vector<std::string>& Calls() const { return calls_; }

protected:
    void Update() override;

private:
    void Note(const char* what);
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<std::string> calls_;
};

class AudioListener : public Cloneable<AudioListener> {};

} // namespace Engine
