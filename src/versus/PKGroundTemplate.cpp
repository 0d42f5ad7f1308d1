// The duel board template: floor, walls, divider and drop marker, the two toy nodes, the toy camera
// over both halves, and the two slot rows filmed by one camera off to the side.
#include <string>

#include "board/GroundCollider.h"
#include "board/GroundView.h"
#include "board/OutlineCameraComponent.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "versus/PKGroundView.h"
#include "versus/PKSlotsComponent.h"
#include "versus/PKTargetView.h"

using namespace Engine;

namespace {

// Looking straight down from this height, a game area of the full screen width and 68% of its
// height on a 9:16 screen spans the reference board (9.8 by 11.8).
constexpr float kToyCameraHeight = 15.1f;
// The board's floor spans x -30 to 30 and a row's floor 94 to 106, so the rows' colliders stay
// clear of the board's.
constexpr float kRowX = 100;
// With a 60 degree field of view the picture reaches 16 * tan(30), about 9.2, above and below its
// centre at y 0. Both row positions below must stay within that.
constexpr float kRowCameraHeight = 16;
// The player's row low in the rows' picture, over the boosters; the opponent's high, under its panel.
constexpr float kSelfRowZ = -6.9f;
constexpr float kOtherRowZ = 7.7f;
constexpr float kSlotSpacing = 1.2f;
// Height of the top face of a row's floor box: the box is 1 high and centred 0.5 below this, so
// here its centre is at y 0.
constexpr float kRowToyHeight = 0.5f;

int Layer(const char* name) { return LayerMask::NameToLayer(name); }

// Makes an invisible collider on the "plane" layer. The size goes to the collider and not to the
// transform's scale, so children such as the Visual boxes keep their own measures.
Transform* Box(const std::string& name, Transform* parent, Vector3 pos, Vector3 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(pos);
    go->setLayer(Layer("plane"));
    go->AddComponent<BoxCollider>()->size = size;
    return go->transform();
}

// Makes a drawn box without a collider. Its position is local, so it follows when the parent is
// moved, as initWalls does with the divider.
void Visual(const std::string& name, Transform* parent, Vector3 localPos, Vector3 size, Color color, int layer) {
    // One material, made on the first call, serves each box, because the colour is handed to the
    // mesh.
    static std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Lit"), "PKBoard");
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(localPos);
    go->setLayer(layer);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreateBox(size, color);
    go->AddComponent<MeshRenderer>()->sharedMaterials = {material};
}

Transform* Anchors(const std::string& name, Transform* parent, int count, float z, float spacing) {
    GameObject* root = GameObject::Create(name, parent);
    for (int i = 0; i < count; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i), root->transform());
        // Centres the slots on kRowX. Seven slots at spacing 1.2 run from 96.4 to 103.6; eight run
        // from 95.8 to 104.2, half a step further out on both sides.
        float x = kRowX + (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * spacing;
        slot->transform()->setPosition({x, 0, z});
    }
    return root->transform();
}

// Builds one side's row with anchor sets for both seven and eight slots. `scale` shrinks or widens
// the spacing and the tray's look, while the floor collider keeps its size.
PKSlotsComponent* Row(const std::string& name, Transform* parent, float z, float scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->setLayer(Layer("slot"));
    auto* row = go->AddComponent<PKSlotsComponent>();
    const float spacing = kSlotSpacing * scale;
    Transform* floor = Box(name + "Floor", go->transform(), {kRowX, kRowToyHeight - 0.5f, z}, {12, 1, 3});
    // The look is 0.3 thick and centred 0.35 above the floor box's centre, so its top is level
    // with the collider's top. At scale 1 it is 7 * 1.2 + 0.3 = 8.7 wide.
    Visual("TrayLook", floor, {0, 0.35f, 0}, {7 * spacing + 0.3f, 0.3f, 1.6f * scale}, {0.55f, 0.36f, 0.2f, 1},
           Layer("slot"));
    row->slotRoot = Anchors("Slots", go->transform(), 7, z, spacing);
    row->slot8Root = Anchors("Slots8", go->transform(), 8, z, spacing);
    row->slotRoot2 = Anchors("EffectSlots", go->transform(), 7, z, spacing);
    row->slot8Root2 = Anchors("EffectSlots8", go->transform(), 8, z, spacing);
    GameObject* extra = GameObject::Create("ExtraSlot", go->transform());
    // One step beyond the last of the seven slots: at scale 1 that is 104.8, next to 103.6.
    extra->transform()->setPosition({kRowX + 4 * spacing, 0, z});
    row->extraSlot = extra->transform();
    row->targetNode = GameObject::Create("TargetNode", go->transform())->transform();
    row->layoutOffsetY = {0, 0, 0};
    return row;
}

GameObject* BuildPKGround() {
    GameObject* root = GameObject::Create("PKGround");
    auto* view = root->AddComponent<PKGroundView>();
    // Both nodes stay where they are created; the halves are kept apart by the z offset that
    // startGame adds to each toy's position.
    view->groundNode = GameObject::Create("GroundNode", root->transform())->transform();
    view->groundNodeOther = GameObject::Create("GroundNodeOther", root->transform())->transform();

    Transform* planes = GameObject::Create("Planes", root->transform())->transform();
    // Centred at -0.5 with height 1, so the toys rest on y 0.
    Transform* floor = Box("Floor", planes, {0, -0.5f, 0}, {60, 1, 60});
    floor->gameObject()->AddComponent<GroundCollider>();
    // The walls start outside the view; the set-up moves them onto the game area's edges.
    view->planeList = {floor, Box("WallLeft", planes, {-30, 15, 0}, {0.8f, 30, 60}),
                       Box("WallFar", planes, {0, 15, 30}, {60, 30, 0.8f}),
                       Box("WallRight", planes, {30, 15, 0}, {0.8f, 30, 60}),
                       Box("WallNear", planes, {0, 15, -30}, {60, 30, 0.8f})};
    GameObject* drop = GameObject::Create("DropMarker", planes);
    // The z value is read as a height: KeepToysInside takes 3 off it, so 8 brings a toy back at y
    // 5.
    drop->transform()->setPosition({0, 0, 8});
    // Must come after the floor and the four walls, since it is looked up as entry 5.
    view->planeList.push_back(drop->transform());
    // Kept out of planeList because it goes to the midline and not to an edge of the game area.
    view->planeMiddle = Box("Divider", planes, {0, 15, 0}, {60, 30, 0.4f});
    Visual("FloorLook", floor, {0, 0, 0}, {60, 1, 60}, {0.33f, 0.5f, 0.62f, 1}, Layer("plane"));
    // The collider is 30 high, but only a strip on the floor is drawn: 15 - 14.8 puts its centre
    // at y 0.2, so it covers y 0 to 0.4.
    Visual("DividerLook", view->planeMiddle, {0, -14.8f, 0}, {60, 0.4f, 0.4f}, {0.9f, 0.93f, 0.97f, 1}, Layer("plane"));

    GameObject* cam = GameObject::Create("ToyCamera", root->transform());
    cam->transform()->setPosition({0, kToyCameraHeight, 0});
    // Looking straight down, the picture's upper edge is the far side (+z), which puts the
    // player's half at the bottom of the screen.
    cam->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    view->toyCamera = cam->AddComponent<Camera>();
    view->toyCamera->fieldOfView = 60;
    // Leaves out "slot", the one layer that the rows' camera draws, so neither camera shows the
    // other's objects.
    view->toyCamera->cullingMask = LayerMask::GetMask({"Default", "plane", "target"});
    view->outlineComponent = cam->AddComponent<OutlineCameraComponent>();

    GameObject* rows = GameObject::Create("TargetView", root->transform());
    rows->setLayer(Layer("slot"));
    auto* target = rows->AddComponent<PKTargetView>();
    view->targetView = target;
    GameObject* rowCam = GameObject::Create("TargetCamera", rows->transform());
    rowCam->transform()->setPosition({kRowX, kRowCameraHeight, 0});
    rowCam->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    target->targetCamera = rowCam->AddComponent<Camera>();
    target->targetCamera->fieldOfView = 60;
    target->targetCamera->cullingMask = LayerMask::GetMask({"slot"});
    target->selfSlotsComponent = Row("SelfSlots", rows->transform(), kSelfRowZ, 1);
    target->otherSlotsComponent = Row("OtherSlots", rows->transform(), kOtherRowZ, PKSlotsComponent::OtherRowScale);
    return root;
}

} // namespace

void PKGroundView::RegisterTemplate() {
    // The layer names are the level board's.
    GroundView::RegisterTemplate();
    // Looking the path up first makes repeated calls harmless: the builder is registered once.
    if (!Templates::Find(TemplatePath)) Templates::Register(TemplatePath, BuildPKGround);
}
