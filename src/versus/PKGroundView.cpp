// PKGroundView: walls, spawning both halves alike, mirroring, the escape check and the player's touch.
#include "versus/PKGroundView.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/BoardPicture.h"
#include "board/DynamicBatchMgr.h"
#include "board/OutlineCameraComponent.h"
#include "board/Toy.h"
#include "core/util/AudioMng.h"
#include "core/util/ListExtension.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "shell/GameUtils.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKSlotsComponent.h"
#include "versus/PKTargetView.h"
#include "versus/PKToy.h"

using namespace Engine;

namespace {

// Update and OnDestroy ask HasInstance before they come here, as they can run when there is no
// controller.
PKGameCtrl& Ctrl() { return PKGameCtrl::Instance(); }

PKMatchLogic& SideOf(bool isSelf) { return isSelf ? Ctrl().selfMatchLogic : Ctrl().otherMatchLogic; }

// The collider that was hit may sit on a child of the toy, so the search goes up through the
// parents. Walls and floor give null.
PKToy* ToyOfHit(const RaycastHit& hit) {
    return hit.transform ? hit.transform->gameObject()->GetComponentInParent<PKToy>() : nullptr;
}

/// Where a screen pixel's ray through `camera` meets the horizontal plane at `height`.
Vector3 OnFloor(const Camera* camera, Vector2 pixel, float height) {
    Ray ray = camera->ScreenPointToRay({pixel.x, pixel.y, 0});
    // A ray almost level with the plane would make the division below blow up, so the ray's own
    // origin is returned.
    if (std::abs(ray.direction.y) < 1e-6f) return ray.origin;
    // Solves origin.y + t * direction.y = height. From y 15 straight down to height 0, t is -15 /
    // -1 = 15.
    float t = (height - ray.origin.y) / ray.direction.y;
    return ray.origin + ray.direction * t;
}

} // namespace

// ---- set-up ----

void PKGroundView::initWalls(RectTransform* gameArea) {
    // Needs the floor and the four walls; the drop marker at entry 5 is not used here.
    if (!toyCamera || planeList.size() < 5) return;
    Vector2 low{0, 0};
    Vector2 high{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (gameArea) {
        auto corners = gameArea->GetWorldCorners();
        // Stays null for an overlay canvas, whose world corners are already screen pixels; other
        // canvases are projected through their own camera.
        const Camera* ui = nullptr;
        if (auto* canvas = gameArea->gameObject()->GetComponentInParent<Canvas>();
            canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay)
            ui = canvas->worldCamera();
        // Corner 0 is the lower left and corner 2 the upper right, which is enough to describe the
        // rectangle.
        low = RectTransformUtility::WorldToScreenPoint(ui, corners[0]);
        high = RectTransformUtility::WorldToScreenPoint(ui, corners[2]);
    }
    // The toy camera's picture is screen-sized and covers the screen, so a screen pixel is its pixel.
    const float floorY = planeList[0]->position().y;
    // `n` holds the left and near edges, `f` the right and far ones; each wall below takes one
    // coordinate from them and keeps its own height.
    const Vector3 n = OnFloor(toyCamera, low, floorY);
    const Vector3 f = OnFloor(toyCamera, high, floorY);
    auto place = [](Transform* wall, float x, float z) { wall->setPosition({x, wall->position().y, z}); };
    place(planeList[1], n.x, 0);
    place(planeList[2], 0, f.z);
    place(planeList[3], f.x, 0);
    place(planeList[4], 0, n.z);
    // For edges at z -5.9 and 5.9 the midline is 0 and the halves' centres are 2.95 and -2.95.
    // Spawning, mirroring and the escape check use these centres, so this has to run before
    // startGame.
    const float m = n.z + (f.z - n.z) * 0.5f;
    if (planeMiddle) planeMiddle->setPosition({0, planeMiddle->position().y, m});
    upAreaCenterZ = m + (f.z - m) * 0.5f;
    downAreaCenterZ = n.z + (m - n.z) * 0.5f;
    const float w = f.x - n.x, d = f.z - n.z;
    CurGroundSize = w * d;
    // Each side owns half the depth, so half of that is a quarter of the whole: a 9.8 by 11.8
    // board gives {4.9, 2.95}.
    spaceHalfSize = {w * 0.5f, d * 0.25f};
    // The ratio goes only half way from 1 to the board's real ratio. A board 1.2 times the default
    // gives 1.1, one of 0.8 gives 0.9. The first case follows the larger of the two axis ratios,
    // the second the smaller.
    if (GameUtils::GetRatioScale() > 1)
        Toy::CurGroundRatio = 1 + (std::max(w / DefaultXLen, d / DefaultZLen) - 1) * 0.5f;
    else
        Toy::CurGroundRatio = 1 - (1 - std::min(w / DefaultXLen, d / DefaultZLen)) * 0.5f;
    // The walls were moved through their transforms; this hands the new places to the physics
    // before anything is simulated or queried.
    Physics::SyncTransforms();
}

void PKGroundView::initGame() {
    clearView();
    initView();
    DynamicBatchMgr::Instance().camera = toyCamera;
}

void PKGroundView::initView() {
    BoardPicture::Show(toyCamera, toyRawImage.get(), renderTexture);
    // This is a static of Toy, so the view initialised last supplies the outline for all toys.
    Toy::shownOutline = outlineComponent;
    if (targetView) targetView->initView();
}

// Empties both halves, the rows and the touch state. Toys that moved to a row have left the lists
// here, so the target view has to clear its own.
void PKGroundView::clearView() {
    for (bool isSelf : {true, false}) {
        for (auto& ref : ToysOf(isSelf))
            if (PKToy* toy = ref.get()) toy->setDisappear(false);
        ToysOf(isSelf).clear();
    }
    if (targetView) targetView->clearView();
    // Without this reset a finger lifted after the clearing could still select a toy of the old
    // board.
    pickToy = {};
    hovered_ = {};
    isTouchBegin = false;
    if (outlineComponent) outlineComponent->clearOutlineHintTarget();
}

bool PKGroundView::IsTargetViewMoving() const {
    PKSlotsComponent* row = SlotsOf(true);
    return row && row->IsMoving();
}

// Null when there is no target view; callers take that as having no row.
PKSlotsComponent* PKGroundView::SlotsOf(bool isSelf) const {
    if (!targetView) return nullptr;
    return isSelf ? targetView->selfSlotsComponent.get() : targetView->otherSlotsComponent.get();
}

// ---- spawning ----

std::vector<Vector3> PKGroundView::CalculatePos(int count) const {
    return CalculatePos(count, spaceHalfSize, Toy::ModeScale());
}

// Scatters positions around the origin, and the caller adds its half's centre. Layers of LayerSize
// are stacked `spacing` apart: 40 positions give 15 at height 0, 15 at one spacing and 10 at two.
std::vector<Vector3> PKGroundView::CalculatePos(int count, Vector2 halfSize, float spacing) {
    // A board smaller than a toy still gets positions: all at its centre line.
    const float hx = std::max(0.0f, halfSize.x - spacing);
    const float hz = std::max(0.0f, halfSize.y - spacing);
    std::vector<Vector3> result, layer;
    // A negative count is cut to 0, since the cast would turn it into a huge size; the loop then
    // does nothing and the result is empty.
    result.reserve(static_cast<size_t>(std::max(count, 0)));
    int layerIndex = 0;
    // Reads layerIndex by reference, so later draws rise with it. The braces fix the order of
    // evaluation: x takes its random number before z.
    auto draw = [&] {
        return Vector3{Random::Range(-hx, hx), spacing * static_cast<float>(layerIndex), Random::Range(-hz, hz)};
    };
    for (int i = 0; i < count; ++i) {
        Vector3 candidate = draw();
        // One earlier position of the layer far enough is enough; the redraws are capped so that
        // an area too small for any spacing still ends, with the last candidate.
        for (int n = 1; !layer.empty(); ++n) {
            // Only positions of the current layer are compared, and the first of a layer is taken
            // untested.
            bool far = false;
            for (const Vector3& p : layer) {
                const float dx = candidate.x - p.x, dz = candidate.z - p.z;
                // Compares squares to save the root; a distance of exactly `spacing` does not
                // count as far enough.
                if (spacing * spacing < dx * dx + dz * dz) {
                    far = true;
                    break;
                }
            }
            // `n` counts the candidates tested, so at the limit of 100 the hundredth is kept,
            // however close it is.
            if (far || n >= MaxPositionDraws) break;
            candidate = draw();
        }
        layer.push_back(candidate);
        if (static_cast<int>(layer.size()) == LayerSize) {
            result.insert(result.end(), layer.begin(), layer.end());
            layer.clear();
            ++layerIndex;
        }
    }
    // Adds the last, partly filled layer; it is empty when count is a multiple of LayerSize.
    result.insert(result.end(), layer.begin(), layer.end());
    return result;
}

// Starts a duel on walls that initWalls has already placed. Level data comes first because the
// slot counts and the toy list are read after it, and Preparing comes last, once both halves
// stand.
void PKGroundView::startGame() {
    gameObject()->SetActive(true);
    auto& ctrl = Ctrl();
    ctrl.initLevelData();
    // The logic gets pointers to members of this component, which is why OnDestroy has to take
    // them back.
    ctrl.selfMatchLogic.board = &selfSide;
    ctrl.otherMatchLogic.board = &otherSide;
    for (bool isSelf : {true, false})
        if (PKSlotsComponent* row = SlotsOf(isSelf)) row->initSlots(SideOf(isSelf).SlotsMax());
    // Positions and order are settled once, outside the loop over the sides, so entry k is the
    // same toy at the same place in both halves.
    const std::vector<Vector3> positions = CalculatePos(static_cast<int>(ctrl.toyDataList.size()));
    // A copy, so that shuffling leaves the controller's list in its own order.
    std::vector<ToyDataPtr> order = ctrl.toyDataList;
    ListExtension::Shuffle(order);
    std::vector<int> failed;
    for (bool isSelf : {true, false}) {
        // The same seed before each half: both get the same poses, and so does every duel.
        Random::InitState(SpawnSeed);
        const Vector3 offset{0, 0, isSelf ? downAreaCenterZ : upAreaCenterZ};
        for (size_t k = 0; k < order.size() && k < positions.size(); ++k) {
            // Three separate statements keep the draws in a fixed order; as arguments of one call
            // their order would be unspecified and the two halves could differ between builds.
            const float x = static_cast<float>(Random::Range(-180, 180));
            const float y = static_cast<float>(Random::Range(-180, 180));
            const float z = static_cast<float>(Random::Range(-180, 180));
            if (!spawnToy(*order[k], positions[k] + offset, Quaternion::Euler(x, y, z), isSelf))
                failed.push_back(order[k]->index);
        }
    }
    // Done only after both halves are spawned; earlier, a later spawn could bring back a member of
    // a dropped triple. An index that failed on both sides comes twice, and the second pass finds
    // nothing left to remove.
    for (int index : failed) DropTriple(index);
    // Tells Update to release the opponent's bodies once, when preparing ends.
    otherPhysicsOn_ = false;
    Physics::SyncTransforms();
    ctrl.Preparing();
}

bool PKGroundView::HasToyTemplate(const std::string& id) {
    ToyAssetsLoader* loader = ToyAssetsLoader::Instance();
    // Without a loader nothing can be told yet; spawning drops what fails.
    return !loader || loader->GetPrefab(id) != nullptr;
}

// Creates one toy, wires it to this view and adds it to its side's list. On failure it returns
// null with nothing added to the list, and startGame notes the index.
PKToy* PKGroundView::spawnToy(const ToyData& data, Vector3 position, Quaternion rotation, bool isSelf) {
    if (!data.toyItem) return nullptr;
    ToyAssetsLoader* loader = ToyAssetsLoader::Instance();
    auto prefab = loader ? loader->GetPrefab(data.toyItem->id) : nullptr;
    if (!prefab) {
        Debug::LogError("the prefab is null ： " + data.toyItem->prefab + " ");
        return nullptr;
    }
    GameObject* go = nullptr;
    // An exception from one template must not stop the remaining toys from being spawned.
    try {
        go = Instantiate(prefab, isSelf ? groundNode : groundNodeOther);
    } catch (const std::exception& e) {
        Debug::LogError("the toy " + data.toyItem->id + " failed to spawn: " + e.what());
        return nullptr;
    }
    if (!go) return nullptr;
    go->transform()->setPosition(position);
    go->transform()->setRotation(rotation);
    // A plain Toy is removed at once and not at the end of the frame, so the object does not carry
    // two toy components when the PKToy is added.
    PKToy* toy = go->GetComponent<PKToy>();
    if (!toy) {
        // The catalogue's templates carry the level toy; the duel's own takes its place.
        if (Toy* plain = go->GetComponent<Toy>()) DestroyImmediate(plain);
        toy = go->AddComponent<PKToy>();
    }
    if (toy->mRenderer) toy->mRenderer->receiveShadows = false;
    toy->toyItem = data.toyItem;
    if (!data.isSpecial && !ToyItems::IsSpecialItem(data.toyItem->id)) {
        // The resting angles go to the model only if it is a separate child. On the root they
        // would overwrite the random rotation set above.
        Transform* model = toy->meshFilter ? toy->meshFilter->transform() : go->transform();
        if (model != go->transform()) model->setLocalEulerAngles(data.toyItem->StableEularAngles());
    }
    toy->index = data.index;
    go->setName(std::to_string(data.index) + " " + data.toyItem->id);
    toy->resetNormal(true, true);
    // The callbacks can outlive this view, so they hold a Ref and test it on each call instead of
    // capturing `this`.
    Ref<PKGroundView> self(this);
    if (isSelf) {
        // Only the player's toys get pick and drop actions; the opponent's are moved by the
        // replay.
        toy->pickToyAction = [self](Toy* t) {
            if (PKGroundView* g = self.get()) g->onPickToy(t);
        };
        toy->dropToyAction = [self](Toy* t) {
            if (PKGroundView* g = self.get()) g->onDropToy(t);
        };
    }
    // With the view gone the toy still has to be freed, so the callback destroys its object
    // itself.
    toy->recycleToy = [self](PKToy* t) {
        if (PKGroundView* g = self.get()) g->recycleToy(t);
        else Destroy(t->gameObject());
    };
    // The opponent's bodies must not simulate while MirrorOpponent sets their poses; Update
    // switches them on afterwards.
    if (!isSelf && toy->rigidBody) toy->rigidBody->setIsKinematic(true);
    toy->isBelongsToSelf = isSelf;
    // Appending in spawn order matters: MirrorOpponent pairs the two lists by position.
    ToysOf(isSelf).emplace_back(toy);
    return toy;
}

// Removes a failed toy together with its group from both sides' logic and boards, so that the two
// stay equal and no incomplete triple remains.
void PKGroundView::DropTriple(int index) {
    auto& ctrl = Ctrl();
    auto failedToy = ctrl.selfMatchLogic.Find(index);
    if (!failedToy) return;
    const std::string id = failedToy->id();
    // Integer division finds the group's start: index 7 gives 6, so 6, 7 and 8 are looked at. Only
    // those with the failed toy's id are taken.
    const int first = index / 3 * 3;
    std::vector<int> triple;
    for (int i = first; i < first + 3; ++i)
        if (auto t = ctrl.selfMatchLogic.Find(i); t && t->id() == id) triple.push_back(i);
    bool any = false;
    for (bool isSelf : {true, false}) {
        auto& ground = SideOf(isSelf).groundIndexList;
        for (int i : triple)
            if (auto it = std::find(ground.begin(), ground.end(), i); it != ground.end()) {
                ground.erase(it);
                any = true;
            }
        auto& list = ToysOf(isSelf);
        std::erase_if(list, [&](const Ref<PKToy>& ref) {
            PKToy* t = ref.get();
            if (!t || std::find(triple.begin(), triple.end(), t->index) == triple.end()) return false;
            Destroy(t->gameObject());
            return true;
        });
    }
    // Either side could otherwise never clear its board.
    if (any) Debug::LogError("the toy " + id + " failed to spawn: its triple leaves both boards");
}

void PKGroundView::recycleToy(PKToy* toy) {
    if (toy && toy->gameObject()) Destroy(toy->gameObject());
}

// Finds toys still on the board only; one that went to a row has been taken off this list.
PKToy* PKGroundView::FindBoardToy(bool isSelf, int index) const {
    for (const auto& ref : isSelf ? selfToys : otherToys)
        if (PKToy* t = ref.get(); t && t->index == index) return t;
    return nullptr;
}

// The toy leaves the board list before it joins the row, so it is never held by both.
bool PKGroundView::MoveToRow(bool isSelf, int index, MatchType type, float animSpeed) {
    PKToy* toy = FindBoardToy(isSelf, index);
    PKSlotsComponent* row = SlotsOf(isSelf);
    if (!toy) return false;
    toy->setSelect(type);
    auto& list = ToysOf(isSelf);
    std::erase_if(list, [toy](const Ref<PKToy>& r) { return r.get() == toy; });
    // Still true without a row, because the toy has already left the board.
    if (!row) return true;
    row->toys.emplace_back(toy);
    row->addToTargetSlot(toy, animSpeed);
    return true;
}

// ---- the sides' board operations ----

bool PKGroundView::SideBoard::HasBoardToy(int index) { return view->FindBoardToy(self, index) != nullptr; }

void PKGroundView::SideBoard::PlaceChosen(int index, float animSpeed) {
    // The player may be holding this very toy, so its pick and outline are taken off before it
    // moves. If the index is not on the board, MoveToRow does nothing either.
    if (PKToy* toy = view->FindBoardToy(self, index)) {
        toy->setPick(false);
        view->Outline(toy, false);
    }
    view->MoveToRow(self, index, MatchType::Hint, animSpeed);
}

// The way back from MoveToRow. The toy goes to the end of its side's list, so after this the list
// is no longer in spawn order.
bool PKGroundView::SideBoard::EjectBack(int index, int direction) {
    PKSlotsComponent* row = view->SlotsOf(self);
    auto* toy = row ? dynamic_cast<PKToy*>(row->FindToy(index)) : nullptr;
    if (!toy) return false;
    view->ToysOf(self).emplace_back(toy);
    // `true` keeps the toy's world pose, so it leaves from where it lies in the row.
    toy->transform()->SetParent(self ? view->groundNode : view->groundNodeOther, true);
    toy->Enject(direction);
    row->RemoveToy(toy);
    // Comes after the removal so that the row is arranged without the toy.
    row->RefreshSlots(1);
    return true;
}

void PKGroundView::SideBoard::AddForce(const PKShuffleForce& force) {
    if (PKToy* toy = view->FindBoardToy(self, force.index); toy && toy->rigidBody)
        toy->rigidBody->AddForce({force.x, force.y, force.z});
}

void PKGroundView::SideBoard::ClearToys() {
    for (auto& ref : view->ToysOf(self))
        if (PKToy* toy = ref.get()) toy->setDisappear(false);
    view->ToysOf(self).clear();
}

// ---- per frame ----

void PKGroundView::Update() {
    if (!PKGameCtrl::HasInstance()) return;
    auto& ctrl = Ctrl();
    if (ctrl.isPreparing) MirrorOpponent();
    // Runs once per duel: startGame clears the flag, and its initial true keeps this idle before
    // the first start.
    if (!otherPhysicsOn_ && !ctrl.isPreparing) {
        // Settled: the opponent's half gets its physics for the replay.
        otherPhysicsOn_ = true;
        // Toys already selected are left kinematic, since they are on their way to a row.
        for (auto& ref : otherToys)
            if (PKToy* t = ref.get(); t && t->rigidBody && !t->isSelect) t->rigidBody->setIsKinematic(false);
    }
    if (ctrl.isGaming) KeepToysInside();
}

void PKGroundView::MirrorOpponent() {
    // Pairing by position makes sense only for lists of equal length. If a spawn failed on one
    // side alone, nothing is copied until the lengths match.
    if (selfToys.empty() || selfToys.size() != otherToys.size()) return;
    // With centres at 2.95 and -2.95 each twin lies 5.9 further away than the player's toy.
    const Vector3 shift{0, 0, upAreaCenterZ - downAreaCenterZ};
    for (size_t i = 0; i < selfToys.size(); ++i) {
        PKToy* mine = selfToys[i].get();
        PKToy* twin = otherToys[i].get();
        if (!mine || !twin) continue;
        twin->transform()->setPosition(mine->transform()->position() + shift);
        twin->transform()->setRotation(mine->transform()->rotation());
    }
}

void PKGroundView::KeepToysInside() {
    // Runs only when at most EscapeCheckCount toys are left on the player's board, and needs the
    // drop marker as sixth entry.
    if (static_cast<int>(selfToys.size()) > EscapeCheckCount || planeList.size() < 6) return;
    const float left = planeList[1]->position().x, far = planeList[2]->position().z;
    const float right = planeList[3]->position().x, near = planeList[4]->position().z;
    for (auto& ref : selfToys) {
        PKToy* toy = ref.get();
        if (!toy || toy->isSelect) continue;
        const Vector3 p = toy->transform()->position();
        // Tests the toy's position against the wall centres, sideways and in depth but not in
        // height. An escaped toy is put back above the middle of the player's half.
        if (p.z > far || p.x < left || p.x > right || p.z < near)
            toy->transform()->setPosition({0, planeList[5]->position().z - 3, downAreaCenterZ});
    }
}

// ---- touches ----

void PKGroundView::Outline(Toy* toy, bool on) {
    if (!outlineComponent || !toy) return;
    if (on) outlineComponent->AddTarget(toy);
    else outlineComponent->RemoveTarget(toy);
}

// Takes the first toy on the ray, unless checkHits finds one anywhere along it whose kind is
// already in the player's row. The mask leaves out "plane", so walls and divider do not block the
// ray.
Toy* PKGroundView::PickAt(Vector2 picturePoint) const {
    if (!toyCamera) return nullptr;
    const Ray ray = toyCamera->ScreenPointToRay({picturePoint.x, picturePoint.y, 0});
    const int mask = LayerMask::GetMask({"Default"});
    Toy* choice = nullptr;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, PickRayLength, mask)) choice = ToyOfHit(hit);
    if (Toy* better = checkHits(Physics::RaycastAll(ray, PickRayLength, mask))) choice = better;
    return choice;
}

// With two of kind A and one of B in the row, a ray through a B and an A gives the A. Kinds not in
// the row never win here, and on a tie the earlier entry of `hits` stays.
Toy* PKGroundView::checkHits(const std::vector<RaycastHit>& hits) const {
    const PKMatchLogic& side = Ctrl().selfMatchLogic;
    if (side.targetIndexList.empty()) return nullptr;
    std::map<std::string, int> inRow;
    for (int index : side.targetIndexList)
        if (auto t = side.Find(index)) ++inRow[t->id()];
    Toy* best = nullptr;
    int bestCount = 0;
    for (const auto& h : hits) {
        PKToy* toy = ToyOfHit(h);
        // The opponent's toys are passed over here; PickAt's first hit can still be one of them,
        // and onPickToy then turns it down.
        if (!toy || !toy->isBelongsToSelf || !toy->toyItem) continue;
        auto it = inRow.find(toy->toyItem->id);
        if (it != inRow.end() && it->second > bestCount) {
            bestCount = it->second;
            best = toy;
        }
    }
    return best;
}

void PKGroundView::OnPointerDown(const PointerEventData& e) {
    // Set before the pick, because onPickToy refuses any toy while no touch is under way.
    isTouchBegin = true;
    Toy* toy = PickAt(e.position);
    hovered_ = toy;
    if (toy && Ctrl().isGamingTouch) onPickToy(toy);
}

void PKGroundView::OnPointerMove(const PointerEventData& e) {
    if (!isTouchBegin) return;
    Toy::MoveHover(hovered_, PickAt(e.position), e);
}

void PKGroundView::OnPointerUp(const PointerEventData&) {
    isTouchBegin = false;
    hovered_ = {};
    // The toy is chosen on release, not on press. The pick is dropped afterwards even when
    // onSelectToy refuses it.
    if (Toy* toy = pickToy.get()) onSelectToy(toy);
    pickToy = {};
}

void PKGroundView::onPickToy(Toy* toy) {
    if (!toy || !Ctrl().isGamingTouch || !toy->isBelongsToSelf || Ctrl().selfMatchLogic.checkOutOfSlots() ||
        toy->isSelect || !isTouchBegin || pickToy.get() == toy)
        return;
    // Only one toy is picked at a time, so the previous one loses its pick and outline first.
    if (Toy* other = pickToy.get()) {
        other->setPick(false);
        Outline(other, false);
    }
    toy->setPick(true);
    pickToy = toy;
    Outline(toy, true);
}

void PKGroundView::onDropToy(Toy* toy) {
    if (!Ctrl().isGamingTouch || !toy) return;
    // A toy that is not the current pick loses only its outline, so a late drop cannot cancel a
    // newer pick.
    if (toy == pickToy.get()) {
        toy->setPick(false);
        pickToy = {};
    }
    Outline(toy, false);
}

// Turns the released toy into a move: the match logic is told first, then the toy travels to the
// row.
void PKGroundView::onSelectToy(Toy* toy) {
    auto& ctrl = Ctrl();
    if (!toy || !ctrl.isGamingTouch) return;
    PKMatchLogic& side = SideOf(toy->isBelongsToSelf);
    if (toy->WasChosenByLightning(side.toyDataList) || side.checkOutOfSlots()) return;
    // Undone before the checkOver test, so that a toy released after the end does not stay
    // highlighted.
    toy->setPick(false);
    Outline(toy, false);
    if (side.checkOver()) return;
    AudioMng::Instance().PlaySound("Grab" + std::to_string(Random::Range(1, 4)), 0.02f);
    side.selectToy(toy->index);
    const std::string id = toy->toyItem ? toy->toyItem->id : "";
    // Only the player's own moves go into the recording.
    if (toy->isBelongsToSelf) ctrl.operateRecorder.AddOperate(EPKOprate::Simple, id);
    MatchType type = MatchType::Simple;
    auto data = side.Find(toy->index);
    // The special ids are tested before the weekly flag, so a weekly toy with such an id still
    // counts as Light or Clock.
    if (id == ToyItems::SpecialItems::Lightning) type = MatchType::Light;
    else if (id == ToyItems::SpecialItems::Clock) type = MatchType::Clock;
    else if (data && data->isWeekly) type = MatchType::Weekly;
    MoveToRow(toy->isBelongsToSelf, toy->index, type, 1);
}

void PKGroundView::OnDestroy() {
    if (PKGameCtrl::HasInstance()) {
        auto& ctrl = Ctrl();
        // Cleared only if it still points here; another board may have put its own side in place
        // meanwhile.
        if (ctrl.selfMatchLogic.board == &selfSide) ctrl.selfMatchLogic.board = nullptr;
        if (ctrl.otherMatchLogic.board == &otherSide) ctrl.otherMatchLogic.board = nullptr;
    }
    if (renderTexture) RenderTexture::ReleaseTemporary(renderTexture);
}
