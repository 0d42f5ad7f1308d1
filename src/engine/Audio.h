// Audio clips, sources and the listener. Headless: sources keep time and record what they were asked.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

struct AudioClip {
    std::string name;
    float length = 0;
};

class AudioSource : public Cloneable<AudioSource> {
public:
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
