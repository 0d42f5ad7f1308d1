// RewardPosGroup: clamped slot look-up.
#include "home/RewardPosGroup.h"

#include <algorithm>

// Looks up authored slots for the public getters. Both indexes are clamped, so with three sets a
// gIndex of 5 uses the last one; no sets, a null set or a set without children gives null, which
// getTargetPos turns into (1, 1).
Engine::Transform* RewardPosGroup::Slot(int index, int gIndex) const {
    if (posGroupList.empty()) return nullptr;
    Engine::Transform* set = posGroupList[std::clamp(gIndex, 0, static_cast<int>(posGroupList.size()) - 1)].get();
    if (!set || set->childCount() == 0) return nullptr;
    return set->GetChild(std::clamp(index, 0, set->childCount() - 1));
}

Engine::Vector2 RewardPosGroup::getTargetPos(int index, int gIndex) const {
    Engine::Transform* slot = Slot(index, gIndex);
    if (!slot) return {1, 1};
    Engine::Vector3 p = slot->position();
    return {p.x, p.y};
}

Engine::RectTransform* RewardPosGroup::getTargetTransform(int index, int gIndex) const {
    // Also null when the slot exists but its transform is not a RectTransform.
    return dynamic_cast<Engine::RectTransform*>(Slot(index, gIndex));
}

void RewardPosGroup::RemapReferences(const Engine::CloneMap& map) {
    for (auto& set : posGroupList) set = map.Map(set.get());
}
