/*
 * Forwards clip loads to one shared, replaceable callback; while none is set, or after an empty
 * one is, loads return null.
 */
#include "core/YarvResManager.h"

namespace {
struct Loaders : Engine::Singleton<Loaders> {
    YarvResManager::AudioClipLoader audio;
};
} // namespace

std::shared_ptr<Engine::AudioClip> YarvResManager::LoadAudioClip(std::string_view path) {
    auto& loader = Loaders::Instance().audio;
    return loader ? loader(path) : nullptr;
}

void YarvResManager::SetAudioClipLoader(AudioClipLoader loader) { Loaders::Instance().audio = std::move(loader); }
