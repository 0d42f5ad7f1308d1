// SkeletalAnimHelper: track calls and the skeleton description reader.
#include "ui/SkeletalAnimHelper.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"

// Passes play and stop calls on to a skeleton's animation state, doing nothing when either is
// missing, and reads skeleton descriptions from JSON. ParseData checks each part before it uses it
// and throws at the first fault, so no half-filled data gets out. LoadData fetches the text, hands
// it to ParseData and turns a fault into a log entry and null. Its callers therefore test the
// pointer, while direct callers of ParseData have to catch.
void SkeletalAnimHelper::PlayAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, const std::string& animName,
                                  bool loop) {
    if (!skeleton) return;
    if (Engine::SkeletalAnimationState* state = skeleton->AnimationState())
        state->SetAnimation(trackIndex, animName, loop);
}

void SkeletalAnimHelper::StopAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, float mixDuration) {
    if (!skeleton) return;
    if (Engine::SkeletalAnimationState* state = skeleton->AnimationState())
        state->SetEmptyAnimation(trackIndex, mixDuration);
}

std::shared_ptr<const Engine::SkeletonData> SkeletalAnimHelper::ParseData(std::string_view text) {
    using nlohmann::json;
    // With exceptions switched off, bad syntax yields a discarded value and leaves as
    // invalid_argument like the other faults. The parser's own exception type would pass through
    // the catch in LoadData.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::invalid_argument("not a JSON object");
    auto data = std::make_shared<Engine::SkeletonData>();
    const auto skins = doc.find("skins");
    if (skins == doc.end() || !skins->is_array() || skins->empty()) throw std::invalid_argument("no skins");
    // Only the skins of the description may remain, whatever a new SkeletonData starts with.
    data->skins.clear();
    for (const json& skin : *skins) {
        if (!skin.is_string() || skin.get<std::string>().empty()) throw std::invalid_argument("a skin without a name");
        data->skins.push_back(skin.get<std::string>());
    }
    const auto animations = doc.find("animations");
    // Unlike the skins, the list of animations may be empty.
    if (animations == doc.end() || !animations->is_array()) throw std::invalid_argument("no animations");
    for (const json& clip : *animations) {
        if (!clip.is_object()) throw std::invalid_argument("an animation is not an object");
        const auto name = clip.find("name");
        const auto duration = clip.find("duration");
        if (name == clip.end() || !name->is_string() || name->get<std::string>().empty())
            throw std::invalid_argument("an animation without a name");
        // Read before the remaining checks because their messages quote it.
        const std::string clipName = name->get<std::string>();
        // The type is tested before the value is read, since get throws another exception type on
        // a mismatch. Zero and negative lengths are refused.
        if (duration == clip.end() || !duration->is_number() || !(duration->get<double>() > 0) ||
            !std::isfinite(duration->get<double>()))
            throw std::invalid_argument("animation \"" + clipName + "\": no positive duration");
        Engine::SkeletalAnimationClip out{clipName, duration->get<float>(), {}};
        // Events are optional: a clip without the key keeps an empty list, but a key that holds
        // something other than an array is a fault.
        if (const auto events = clip.find("events"); events != clip.end()) {
            if (!events->is_array()) throw std::invalid_argument("animation \"" + clipName + "\": events not a list");
            for (const json& event : *events) {
                // An entry that is not an object gets end() for both lookups, so the one condition
                // below can refuse it together with the other faults.
                const auto at = event.is_object() ? event.find("time") : event.end();
                const auto what = event.is_object() ? event.find("name") : event.end();
                // Both ends of the clip are allowed: with a duration of 1.5, times 0 and 1.5 pass
                // and 1.6 is refused.
                if (!event.is_object() || at == event.end() || !at->is_number() || what == event.end() ||
                    !what->is_string() || at->get<double>() < 0 || at->get<double>() > out.duration)
                    throw std::invalid_argument("animation \"" + clipName + "\": an event without a time in it or a name");
                // Events keep the order of the description; they are not sorted by time.
                out.events.emplace_back(at->get<float>(), what->get<std::string>());
            }
        }
        data->animations.push_back(std::move(out));
    }
    return data;
}

std::shared_ptr<const Engine::SkeletonData> SkeletalAnimHelper::LoadData(std::string_view path) {
    auto asset = Engine::Resources::LoadText(path);
    if (!asset) {
        Engine::Debug::LogError("SkeletalAnimHelper: no skeleton at " + std::string(path));
        return nullptr;
    }
    // A damaged description ends like a missing one, in an error entry and null, so callers have
    // one failure to handle.
    try {
        return ParseData(asset->text);
    } catch (const std::invalid_argument& e) {
        Engine::Debug::LogError("SkeletalAnimHelper: the skeleton at " + std::string(path) + " is damaged: " + e.what());
        return nullptr;
    }
}
