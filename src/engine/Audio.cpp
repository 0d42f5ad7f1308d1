/*
 * Keeps each source's play state and clock itself and passes the changes to an output when one is
 * installed, so timing works the same without sound. A paused source still counts as playing
 * internally, which is how UnPause can resume it at the same time.
 */
#include "engine/Audio.h"

#include "engine/Time.h"

namespace Engine {
namespace {
AudioOutput* g_output = nullptr;
} // namespace

AudioOutput* AudioOutput::Current() { return g_output; }
void AudioOutput::Set(AudioOutput* output) { g_output = output; }

AudioSource::~AudioSource() {
    if (playing_ && g_output) g_output->Stop(*this);
}

void AudioSource::Note(const char* what) { calls_.push_back(std::string(what) + ":" + (clip ? clip->name : "")); }

void AudioSource::Play() {
    Note("Play");
    playing_ = clip != nullptr;
    paused_ = false;
    time_ = 0;
    if (g_output && playing_) g_output->Play(*this);
}

void AudioSource::Stop() {
    Note("Stop");
    // Must come before the flags are cleared, since playing_ decides whether the output is told. A
    // paused source passes this test too.
    if (g_output && playing_) g_output->Stop(*this);
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    Note("Pause");
    if (playing_ && !paused_ && g_output) g_output->Pause(*this);
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    Note("UnPause");
    if (playing_ && paused_ && g_output) g_output->UnPause(*this);
    paused_ = false;
}

void AudioSource::Update() {
    if (!isPlaying() || !clip) return;
    if (g_output) g_output->Update(*this);
    time_ += Time::unscaledDeltaTime();
    if (time_ >= clip->length) {
        // The length test keeps a looping clip of length 0 from spinning forever below. With
        // length 2, a time of 4.5 wraps to 0.5.
        if (loop && clip->length > 0) {
            while (time_ >= clip->length) time_ -= clip->length;
        } else {
            playing_ = false;
            time_ = 0;
        }
    }
}

} // namespace Engine
