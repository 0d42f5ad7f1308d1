#include "engine/Audio.h"

#include "engine/Time.h"

namespace Engine {

void AudioSource::Note(const char* what) { calls_.push_back(std::string(what) + ":" + (clip ? clip->name : "")); }

void AudioSource::Play() {
    Note("Play");
    playing_ = clip != nullptr;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    Note("Stop");
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    Note("Pause");
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    Note("UnPause");
    paused_ = false;
}

void AudioSource::Update() {
    if (!isPlaying() || !clip) return;
    time_ += Time::unscaledDeltaTime();
    if (time_ >= clip->length) {
        if (loop && clip->length > 0) {
            while (time_ >= clip->length) time_ -= clip->length;
        } else {
            playing_ = false;
            time_ = 0;
        }
    }
}

} // namespace Engine
