// The board template: the floor and walls, the toy camera over them, the toy node, and the slot row
// filmed by its own camera off to the side, with anchors for 7 and 8 slots and one beyond the last.
#include <string>

#include "board/GroundCollider.h"
#include "board/GroundView.h"
#include "board/OutlineCameraComponent.h"
#include "board/TargetView.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace {

constexpr int kPlaneLayer = 8;
constexpr int kTargetLayer = 9;
constexpr int kSlotLayer = 10;

// Top-down toy camera: at this height and field of view the floor seen between the wall rays is the
// design box (9.8 by 9.2) on a screen of the design shape.
constexpr float kToyCameraHeight = 13.856406f;
constexpr float kToyCameraFov = 60;
// The row stands far to the side so that neither camera sees the other's scene.
constexpr float kRowX = 100;
constexpr float kSlotSpacing = 1.2f;
// The row camera stands this far behind the row, so that the row shows low in its picture, where
// the in-level screen keeps the slot row (a sixth of the height above the bottom edge).
constexpr float kRowCameraHeight = 16;
constexpr float kRowCameraBehind = 6.158f;
// The row's toys float with their middles this high, over places whose tops are at kPlaceTop. The
// rays from the row camera through the places meet the row's floor collider at the toys' height, so
// that each toy stands on the line of sight of its place and shows right over it (a toy raised
// straight up from its place would show off to the side the camera looks from).
constexpr float kRowToyHeight = 0.5f;
constexpr float kPlaceTop = 0.045f;
// The walls reach far above the toy camera, so nothing thrown up leaves the board.
constexpr float kWallHeight = 30;
constexpr float kWallThickness = 0.8f;

void NameLayers() {
    LayerMask::SetLayerName(kPlaneLayer, "plane");
    LayerMask::SetLayerName(kTargetLayer, "target");
    LayerMask::SetLayerName(kSlotLayer, "slot");
}

Transform* Box(const std::string& name, Transform* parent, Vector3 pos, Vector3 size, Vector3 center = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(pos);
    go->setLayer(kPlaneLayer);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    return go->transform();
}

/// A plain coloured box that only shows (no collider), seen by the cameras that draw `layer`.
GameObject* Visual(const std::string& name, Transform* parent, Vector3 localPos, Vector3 size, Color color, int layer) {
    static std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Lit"), "Board");
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(localPos);
    go->setLayer(layer);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreateBox(size, color);
    go->AddComponent<MeshRenderer>()->sharedMaterials = {material};
    return go;
}

Transform* Anchors(const std::string& name, Transform* parent, int count) {
    GameObject* root = GameObject::Create(name, parent);
    for (int i = 0; i < count; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i), root->transform());
        float x = kRowX + (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * kSlotSpacing;
        slot->transform()->setPosition({x, kPlaceTop, 0});
    }
    return root->transform();
}

GameObject* BuildGround() {
    NameLayers();
    GameObject* root = GameObject::Create("Ground");
    auto* view = root->AddComponent<GroundView>();
    view->groundNode = GameObject::Create("GroundNode", root->transform())->transform();

    Transform* planes = GameObject::Create("Planes", root->transform())->transform();
    Transform* floor = Box("Floor", planes, {0, -0.5f, 0}, {40, 1, 40});
    floor->gameObject()->AddComponent<GroundCollider>();
    // Walls start well outside the view, so the set-up rays meet the floor; the set-up moves them in.
    // It puts the side walls' nodes 0.4 outside the ray's hit and the top and bottom walls' 0.4 inside
    // it; each box is shifted so that every inner face stands on the hit line. The spawn area keeps a
    // toy's size (S) inside those lines, so no toy starts in a wall.
    const Vector3 side{kWallThickness, kWallHeight, 40}, across{40, kWallHeight, kWallThickness};
    view->planeList = {floor, Box("WallLeft", planes, {-20, kWallHeight / 2, 0}, side),
                       Box("WallTop", planes, {0, kWallHeight / 2, 20}, across, {0, 0, kWallThickness}),
                       Box("WallRight", planes, {20, kWallHeight / 2, 0}, side),
                       Box("WallBottom", planes, {0, kWallHeight / 2, -20}, across, {0, 0, -kWallThickness})};
    for (size_t i = 1; i < view->planeList.size(); ++i) view->planeList[i]->gameObject()->AddComponent<GroundCollider>();
    // What the player sees: the floor, and each wall drawn as the box it collides with. A wall drawn
    // lower than it stands would let a toy lying against it show over its top in the toy camera's
    // perspective. The walls neither cast shadows over the board nor take the toys'.
    Visual("FloorLook", floor, {0, 0, 0}, {40, 1, 40}, {0.33f, 0.5f, 0.62f, 1}, kPlaneLayer);
    // Dark enough that the far wall's lit face, under the level's top bar, keeps white texts drawn over
    // it (the offer badge's countdown) readable.
    const Color wall{0.3f, 0.31f, 0.33f, 1};
    for (size_t i = 1; i < view->planeList.size(); ++i) {
        auto* box = view->planeList[i]->gameObject()->GetComponent<BoxCollider>();
        auto* look = Visual("WallLook", view->planeList[i], box->center, box->size, wall, kPlaneLayer)
                         ->GetComponent<MeshRenderer>();
        look->shadowCastingMode = ShadowCastingMode::Off;
        look->receiveShadows = false;
    }

    GameObject* cam = GameObject::Create("ToyCamera", root->transform());
    cam->transform()->setPosition({0, kToyCameraHeight, 0});
    cam->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    view->toyCamera = cam->AddComponent<Camera>();
    view->toyCamera->fieldOfView = kToyCameraFov;
    view->toyCamera->cullingMask = LayerMask::GetMask({"Default", "plane", "target"});
    view->outlineComponent = cam->AddComponent<OutlineCameraComponent>();

    GameObject* row = GameObject::Create("TargetView", root->transform());
    row->setLayer(kSlotLayer);
    auto* target = row->AddComponent<TargetView>();
    view->targetView = target;
    GameObject* rowCam = GameObject::Create("TargetCamera", row->transform());
    rowCam->transform()->setPosition({kRowX, kRowCameraHeight, kRowCameraBehind});
    rowCam->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    target->targetCamera = rowCam->AddComponent<Camera>();
    target->targetCamera->fieldOfView = 60;
    target->targetCamera->cullingMask = LayerMask::GetMask({"slot"});
    const float floorY = kRowToyHeight - 0.5f;
    Transform* rowFloor = Box("RowFloor", row->transform(), {kRowX, floorY, 0}, {12, 1, 4});
    // The tray (its top at 0) and its seven places, seen by the row camera only.
    Visual("TrayLook", rowFloor, {0, -0.15f - floorY, 0}, {7 * kSlotSpacing + 0.3f, 0.3f, 1.6f}, {0.55f, 0.36f, 0.2f, 1},
           kSlotLayer);
    for (int i = 0; i < 7; ++i)
        Visual("PlaceLook", rowFloor, {(static_cast<float>(i) - 3) * kSlotSpacing, kPlaceTop - 0.025f - floorY, 0},
               {1.05f, 0.05f, 1.3f}, {0.93f, 0.84f, 0.66f, 1}, kSlotLayer);
    target->slotRoot = Anchors("Slots", row->transform(), 7);
    target->slot8Root = Anchors("Slots8", row->transform(), 8);
    target->slotRoot2 = Anchors("EffectSlots", row->transform(), 7);
    target->slot8Root2 = Anchors("EffectSlots8", row->transform(), 8);
    GameObject* extra = GameObject::Create("ExtraSlot", row->transform());
    extra->transform()->setPosition({kRowX + 4 * kSlotSpacing, kPlaceTop, 0});
    target->extraSlot = extra->transform();
    target->targetNode = GameObject::Create("TargetNode", row->transform())->transform();
    // The floor collider is at the toys' height already.
    target->layoutOffsetY = {0, 0, 0};
    return root;
}

} // namespace

void GroundView::RegisterTemplate() {
    NameLayers();
    if (!Templates::Find(TemplatePath)) Templates::Register(TemplatePath, BuildGround);
}
