// The anchors and toys of a slot row, shared by the level board's row and each duel side's row: which
// anchors are in use, where a row position stands, and the toys in the row.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

class Toy;

struct SlotRow {
    /// Parents of the slot anchors for 7 and 8 slots, and of the effect-layer anchors.
    Engine::Transform* slotRoot = nullptr;
    Engine::Transform* slot8Root = nullptr;
    Engine::Transform* slotRoot2 = nullptr;
    Engine::Transform* slot8Root2 = nullptr;
    std::vector<Engine::Transform*> slotList;
    std::vector<Engine::Transform*> slotList2;
    /// Anchor of a row position beyond the last slot (a hint move on a full row).
    Engine::Transform* extraSlot = nullptr;
    Engine::Vector3 layoutOffsetY;
    float layoutScale = 0.6f;
    /// Parent of the toys while they are in the row.
    Engine::Transform* targetNode = nullptr;
    /// The row camera the slot positions are found through.
    Engine::Camera* targetCamera = nullptr;
    /// Toys in the row, in the order they arrived (row order is the rules' row list).
    std::vector<Engine::Ref<Toy>> toys;
    /// The spin idle toys share.
    Engine::Vector3 rotatingEulerAngles;

    /// Switches on the first `count` anchors of each set (all of `slotRoot` for a negative count),
    /// from the 8-slot parents when `eight`.
    void FillSlots(int count, bool eight);
    /// The anchor's point on the row floor plus the offsets, raised to `rowY`; the origin for a
    /// negative index.
    Engine::Vector3 SlotPoint(int index, Engine::Vector3 toyShowOffset, float rowY) const;
    /// The row toy of that record index, or null.
    Toy* FindToy(int index) const;
    /// Drops a toy from `toys` (the board takes it back).
    void RemoveToy(const Toy* toy);
    /// One frame of bobbing: the toy at row position i (of the record indices in `row`) rises by
    /// `bobAt(i)` above the point it rests at.
    void BobToys(const std::vector<int>& row, const std::function<float(size_t)>& bobAt);
    /// One frame of spinning: the shared angles turn by `step` and every idle toy takes them.
    void SpinToys(Engine::Vector3 step);
    /// The node that carries a toy's model: its mesh's node, else the toy's own.
    static Engine::Transform* ModelNode(const Toy* toy);
};
