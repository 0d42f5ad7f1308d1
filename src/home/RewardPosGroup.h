// Authored slot positions of the reward presentation: one slot set per reward count.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

class RewardPosGroup : public Engine::Cloneable<RewardPosGroup, Engine::Component> {
public:
    /// Entry N-1 is the set for N rewards; its children, in order, are the slots.
    std::vector<Engine::Ref<Engine::Transform>> posGroupList;

    /// The slot's world position (x, y); (1, 1) without a set or slot. Both indexes are clamped.
    Engine::Vector2 getTargetPos(int index, int gIndex) const;
    /// The slot as a rectangle, or null.
    Engine::RectTransform* getTargetTransform(int index, int gIndex) const;

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Transform* Slot(int index, int gIndex) const;
};
