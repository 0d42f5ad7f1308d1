// SlotRow: the slot anchors in use and the point a row position stands on.
#include "board/SlotRow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/Toy.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace Engine;

void SlotRow::FillSlots(int count, bool eight) {
    if (count < 0) count = slotRoot ? slotRoot->childCount() : 0;
    slotList.clear();
    slotList2.clear();
    auto fill = [count](Transform* root, std::vector<Transform*>& list) {
        if (!root) return;
        for (int i = 0; i < root->childCount(); ++i) {
            Transform* child = root->GetChild(i);
            child->gameObject()->SetActive(i < count);
            if (i < count) list.push_back(child);
        }
    };
    fill(eight ? slot8Root : slotRoot, slotList);
    fill(eight ? slot8Root2 : slotRoot2, slotList2);
}

Vector3 SlotRow::SlotPoint(int index, Vector3 toyShowOffset, float rowY) const {
    if (index < 0) {
        Debug::LogError("getLayoutWorldPosByIndex: negative slot index " + std::to_string(index));
        return {};
    }
    Transform* anchor = index < static_cast<int>(slotList.size()) ? slotList[static_cast<size_t>(index)] : extraSlot;
    Vector3 hitPoint;
    if (anchor && targetCamera) {
        // The anchors stand in the row camera's view: their screen point gives the ray onto the row floor.
        Vector3 screen = targetCamera->WorldToScreenPoint(anchor->position());
        Ray ray = targetCamera->ScreenPointToRay(screen);
        RaycastHit hit;
        if (Physics::Raycast(ray, hit, 100, LayerMask::GetMask({"plane"}))) hitPoint = hit.point;
    }
    return hitPoint + layoutOffsetY + toyShowOffset + Vector3{0, rowY, 0};
}

Toy* SlotRow::FindToy(int index) const {
    for (const auto& ref : toys)
        if (Toy* t = ref.get(); t && t->index == index) return t;
    return nullptr;
}

void SlotRow::RemoveToy(const Toy* toy) {
    auto it = std::find_if(toys.begin(), toys.end(), [toy](const Ref<Toy>& r) { return r.get() == toy; });
    if (it != toys.end()) toys.erase(it);
}

void SlotRow::BobToys(const std::vector<int>& row, const std::function<float(size_t)>& bobAt) {
    for (size_t i = 0; i < row.size(); ++i) {
        Toy* toy = FindToy(row[i]);
        if (!toy) continue;
        const float bob = bobAt(i);
        // A model on the toy's own node would fight the fly-in tweens: such a toy bobs only once idle,
        // around the point it came to rest at (a match empties slots before the row closes up).
        if (ModelNode(toy) != toy->transform())
            toy->SetModelPos(toy->GetOrignalModelPos() + Vector3{0, bob, 0});
        else if (toy->isIdleState)
            toy->transform()->setPosition(toy->idleRestPos + Vector3{0, bob, 0});
    }
}

void SlotRow::SpinToys(Vector3 step) {
    rotatingEulerAngles += step;
    rotatingEulerAngles = {std::fmod(rotatingEulerAngles.x, 360.0f), std::fmod(rotatingEulerAngles.y, 360.0f),
                           std::fmod(rotatingEulerAngles.z, 360.0f)};
    for (auto& ref : toys)
        if (Toy* toy = ref.get(); toy && toy->isIdleState) toy->transform()->setLocalEulerAngles(rotatingEulerAngles);
}

Transform* SlotRow::ModelNode(const Toy* toy) {
    return toy->meshFilter ? toy->meshFilter->transform() : toy->transform();
}
