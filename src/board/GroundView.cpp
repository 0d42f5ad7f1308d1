/*
 * Runs the level board: it fits the walls to the screen, spawns the toys in layers, turns touches
 * into picks, and hands picked toys to the slot row. MatchLogic keeps the records and TargetView
 * the row; a toy is tied to its record by index, and moving one to the row updates the record
 * first and then passes the toy from this board's list to the row's. Results come back through the
 * callbacks set in initView, which end the attempt through gameWin or gameLose. The boosters and
 * guide steps use the same lists. Coroutines and callbacks hold a Ref and test it again before
 * use, since the board or a toy may be gone by then.
 */
#include "board/GroundView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "board/BoardPicture.h"
#include "board/DynamicBatchMgr.h"
#include "board/IBoardHost.h"
#include "board/Lightning.h"
#include "board/MatchLogic.h"
#include "board/OutlineCameraComponent.h"
#include "board/TargetView.h"
#include "board/Toy.h"
#include "core/util/AudioMng.h"
#include "core/util/ListExtension.h"
#include "core/tween/Sequence.h"
#include "core/tween/Tweens.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"
#include "shell/GameUtils.h"

using namespace Engine;

namespace {

// Toys per height layer in CreatePositions: positions 0 to 29 share the lowest height, and
// position 30 opens the next layer.
constexpr int kLayerSize = 30;

// Null when there is no loader, so callers test the result: startGame refuses a level over it, and
// spawnToy skips the toy.
std::shared_ptr<const Prefab> ToyTemplate(const ToyItem& item) {
    ToyAssetsLoader* loader = ToyAssetsLoader::Instance();
    return loader ? loader->GetPrefab(item.id) : nullptr;
}

// The pick rays test this layer only, so the floor and walls, which are on "plane", never block a
// pick.
int DefaultMask() { return LayerMask::GetMask({"Default"}); }

void Outline(OutlineCameraComponent* outline, Toy* toy, bool on) {
    if (!outline || !toy) return;
    if (on) outline->AddTarget(toy);
    else outline->RemoveTarget(toy);
}

} // namespace

// ---- set-up ----

void GroundView::initWalls() {
    // Runs once per board, though both initGame and startGame call it: the camera's rise at the
    // end adds to its position, so a second run would lift it again. The planeList order is fixed:
    // floor, left, top, right, bottom.
    if (wallsDone_ || !toyCamera || planeList.size() < 5) return;
    wallsDone_ = true;
    float h = static_cast<float>(Screen::height());
    // The board was made this frame: its floor must be in the physics world before the rays.
    Physics::SyncTransforms();
    // Only the floor and walls count, so a toy on the board cannot stop a set-up ray.
    int mask = LayerMask::GetMask({"plane"});
    auto cast = [&](float y, Vector3& point) {
        RaycastHit hit;
        point = {};
        if (!Physics::Raycast(toyCamera->ScreenPointToRay({0, y, 0}), hit, 100, mask)) return false;
        point = hit.point;
        return true;
    };
    // Both rays go through the left edge of the screen (x = 0), p1 a little under a fifth of the
    // height above the bottom and p2 somewhat less than that below the top. cast zeroes its point
    // first, so a ray that misses leaves its walls in place and counts as 0 in the sizes below.
    Vector3 p1, p2;
    if (cast(h * 0.19791667f, p1)) {
        // The right wall mirrors the left. With p1.x = -4.9 the nodes go to -5.3 and 5.3, and as
        // the boxes are 0.8 thick their inner faces stand at -4.9 and 4.9.
        planeList[1]->setPosition({p1.x - 0.4f, planeList[1]->position().y, 0});
        planeList[3]->setPosition({0.4f - p1.x, planeList[3]->position().y, 0});
        // This wall's box is shifted 0.8 outward from its node, so a node 0.4 inside the hit puts
        // the inner face right on p1.z.
        planeList[4]->setPosition({0, planeList[4]->position().y, p1.z + 0.4f});
    }
    if (cast(h - h * 0.17708333f, p2)) planeList[2]->setPosition({0, planeList[2]->position().y, p2.z - 0.4f});
    // The spawn area is measured from the hit points, thus between the inner faces, not between
    // the wall nodes.
    spaceHalfSize = {std::abs(p1.x), std::abs((p2.z - p1.z) * 0.5f)};
    spaceCenter = {0, (p2.z + p1.z) * 0.5f};
    // These lengths run from node to node, unlike the spawn area: hits 9.8 apart in x give 10.6,
    // and hits 9.2 apart in z give 8.4.
    float x = planeList[3]->position().x - planeList[1]->position().x;
    float z = planeList[2]->position().z - planeList[4]->position().z;
    CurGroundSize = x * z;
    // Toys follow only half of the board's change in size. If the larger proportion is 1.2 the
    // ratio becomes 1.1; in the other branch a smaller proportion of 0.8 gives 0.9.
    if (GameUtils::GetRatioScale() > 1)
        Toy::CurGroundRatio = 1 + (std::max(x / DefaultXLen, z / DefaultZLen) - 1) * 0.5f;
    else
        Toy::CurGroundRatio = 1 - (1 - std::min(x / DefaultXLen, z / DefaultZLen)) * 0.5f;
    // The walls stand where the view's edges meet the floor, so a toy lying against one would reach
    // out of the view with its upper part. The camera, looking straight down, rises by the height of
    // a stack of toys: a point that high above the floor at a wall then still lies on the screen.
    Transform* eye = toyCamera->transform();
    // This comes after the rays, which must be cast from the template's height for the walls to
    // land on the intended lines.
    eye->setPosition(eye->position() + Vector3{0, WallToyHeight * Toy::CurGroundRatio * Toy::ModeScale(), 0});
}

// The old toys go before the data is reset, because their indexes refer to the old records. The
// walls come first, since the rest may rely on the measured board.
void GroundView::initGame() {
    initWalls();
    clearView();
    initData();
    initView();
    DynamicBatchMgr::Instance().camera = toyCamera;
}

void GroundView::initData() {
    if (MatchLogic::instance) MatchLogic::instance->initGameData();
}

void GroundView::initView() {
    initRawImage();
    // A removed toy leaves the outline of the board that is shown.
    Toy::shownOutline = outlineComponent;
    if (!targetView) return;
    // The callbacks look the board up through the Ref at each call and do nothing once it yields
    // null.
    Ref<GroundView> self(this);
    targetView->matchToyAction = [self](const std::vector<Toy*>& list, Vector3 pos, bool last) {
        if (GroundView* g = self.get()) g->onMatchToy(list, pos, last);
    };
    targetView->matchToyOverAction = [self] {
        if (GroundView* g = self.get()) g->onMatchOver();
    };
    targetView->initView();
}

void GroundView::initRawImage() { BoardPicture::Show(toyCamera, toyRawImage.get(), renderTexture); }

bool GroundView::startGame(const std::vector<ToyDataPtr>& levelToys) {
    initWalls();
    // Checked before anything is changed, so a refused level leaves the records and the board as
    // they were. A missing model for a toy that is not a goal does not stop the level; spawnToy
    // logs it and leaves the toy out.
    for (const auto& r : levelToys)
        if (r && r->isGoal && !ToyTemplate(*r->toyItem)) {
            Debug::LogError("the level cannot start: the goal toy " + r->toyItem->id + " has no model (" +
                            r->toyItem->prefab + ")");
            return false;
        }
    gameObject()->SetActive(true);
    MatchLogic* logic = MatchLogic::instance;
    if (!logic) return false;
    // Must precede the two steps below, which read slotsMax and toyDataList from the logic.
    logic->initLevelData(levelToys);
    if (targetView) targetView->initSlots(logic->slotsMax);
    initToys(logic->toyDataList, {});
    // Reopens gameWin and gameLose, which do nothing while this is set.
    gameOver = false;
    return true;
}

void GroundView::clearView() {
    for (auto& ref : toys)
        if (Toy* toy = ref.get()) toy->setDisappear(false);
    // The touch state is dropped along with the list, so that no later pointer event acts on a toy
    // of the old board.
    toys.clear();
    if (targetView) targetView->clearView();
    pickToy = {};
    hovered_ = {};
    if (outlineComponent) outlineComponent->clearOutlineHintTarget();
}

bool GroundView::IsTargetViewMoving() const { return targetView && targetView->IsMoving(); }

// ---- spawning ----

std::vector<ToyDataPtr> GroundView::SpawnOrder(const std::vector<ToyDataPtr>& list) const {
    // The order decides the height, because CreatePositions fills layers from the floor up. With
    // 65 records, 3 of them weekly and moved last, the weekly ones take places 62 to 64 in the
    // third layer and so start on top.
    std::vector<ToyDataPtr> copy = list;
    std::vector<ToyDataPtr> weekly, special;
    for (const auto& r : copy) {
        if (r->isWeekly) weekly.push_back(r);
        if (r->isSpecial) special.push_back(r);
    }
    auto moveLast = [&copy](const std::vector<ToyDataPtr>& last) {
        // Records are matched by pointer, so others with the same id stay in the shuffled part.
        // The moved ones keep their own order.
        std::erase_if(copy, [&last](const ToyDataPtr& r) { return std::find(last.begin(), last.end(), r) != last.end(); });
        ListExtension::Shuffle(copy);
        copy.insert(copy.end(), last.begin(), last.end());
    };
    // During the guide this branch is taken even without weekly records; moveLast then only
    // shuffles. When weekly records are moved last, special ones are shuffled with the rest.
    bool passGuide = BoardHost::IsGuiding(BoardGuide::PassItem);
    if (passGuide || (!weekly.empty() && !BoardHost::IsGuideFinished(BoardGuide::PassItem)))
        moveLast(weekly);
    else if (special.empty())
        ListExtension::Shuffle(copy);
    else
        moveLast(special);
    return copy;
}

Vector3 GroundView::CreateAPos(const std::vector<Vector3>& layer, float halfX, float halfZ, float s, float y) {
    auto draw = [&] { return Vector3{Random::Range(-halfX, halfX), y, Random::Range(-halfZ, halfZ)}; };
    Vector3 candidate = draw();
    if (layer.empty()) return candidate;
    // One earlier position farther than S is enough; the draws are capped so that an area too small
    // for any such candidate still ends (with the last one drawn).
    for (int n = 1;; ++n) {
        // Distances are compared squared. With s = 1 and earlier positions at x = 0 and x = 3 (z =
        // 0), a candidate at x = 0.2 fails on the first (0.04) but is taken on the second (7.84).
        for (const Vector3& p : layer) {
            float dx = candidate.x - p.x, dz = candidate.z - p.z;
            if (dx * dx + dz * dz > s * s) return candidate;
        }
        if (n >= MaxPositionDraws) return candidate;
        candidate = draw();
    }
}

std::vector<Vector3> GroundView::CreatePositions(int count) const {
    float s = Toy::ModeScale();
    // Keeps a margin of one toy size to the walls: a half width of 4.9 with s = 1 leaves 3.9. The
    // clamp stops a tiny board from giving a reversed range; every draw then falls on the middle
    // line.
    float halfX = std::max(0.0f, spaceHalfSize.x - s);
    float halfZ = std::max(0.0f, spaceHalfSize.y - s);
    std::vector<Vector3> result, layer;
    int k = 0;
    for (int i = 0; i < count; ++i) {
        // Only positions of the same layer are compared, and layer k lies at height s * k,
        // measured from 0.
        layer.push_back(CreateAPos(layer, halfX, halfZ, s, s * static_cast<float>(k)));
        if (static_cast<int>(layer.size()) == kLayerSize) {
            result.insert(result.end(), layer.begin(), layer.end());
            layer.clear();
            ++k;
        }
    }
    // Adds the last, partly filled layer; without it a count of 65 would return 60 positions and
    // initToys would read past the end.
    result.insert(result.end(), layer.begin(), layer.end());
    return result;
}

// The offset shifts the whole pile: startGame passes none, DropSpecialItems lifts it by 14. A toy
// that fails to spawn is skipped and its position stays empty.
void GroundView::initToys(const std::vector<ToyDataPtr>& list, Vector3 offset) {
    std::vector<ToyDataPtr> order = SpawnOrder(list);
    std::vector<Vector3> positions = CreatePositions(static_cast<int>(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        Vector3 euler{static_cast<float>(Random::Range(-180, 180)), static_cast<float>(Random::Range(-180, 180)),
                      static_cast<float>(Random::Range(-180, 180))};
        if (Toy* toy = spawnToy(*order[i], positions[i] + offset, Quaternion::Euler(euler))) Adopt(toy);
    }
}

// Only makes the toy. Until the caller passes it to Adopt it is in no list and has no pick
// callbacks.
Toy* GroundView::spawnToy(const ToyData& r, Vector3 p, Quaternion rotation) {
    auto prefab = ToyTemplate(*r.toyItem);
    if (!prefab) {
        Debug::LogError("the prefab is null ： " + r.toyItem->prefab + " ");
        return nullptr;
    }
    GameObject* go = Instantiate(prefab, groundNode);
    go->transform()->setPosition(p);
    go->transform()->setRotation(rotation);
    Toy* toy = go->GetComponent<Toy>();
    if (!toy) toy = go->AddComponent<Toy>();
    if (toy->mRenderer) toy->mRenderer->receiveShadows = false;
    toy->toyItem = r.toyItem;
    // Ordinary toys get their item's own angles on the model, under the random rotation of the
    // root. With no meshFilter the angles go to the root itself and replace that rotation.
    if (!r.isSpecial && !ToyItems::IsSpecialItem(r.toyItem->id)) {
        Transform* model = toy->meshFilter ? toy->meshFilter->transform() : go->transform();
        model->setLocalEulerAngles(GameConfig::IsBarItemStable() ? r.toyItem->StableEularAngles()
                                                                 : r.toyItem->RotateEularAngles());
    }
    // The link to the record: checkHits and onSelectToy use it as the position in MatchLogic's
    // toyDataList, so it must match that list.
    toy->index = r.index;
    go->setName(std::to_string(r.index) + " " + r.toyItem->id);
    return toy;
}

// For newly spawned toys only. Toys coming back from the row are added to the list directly, as
// their callbacks are still set.
void GroundView::Adopt(Toy* toy) {
    toys.emplace_back(toy);
    toy->resetNormal(true, true);
    Ref<GroundView> self(this);
    toy->pickToyAction = [self](Toy* t) {
        if (GroundView* g = self.get()) g->onPickToy(t);
    };
    toy->dropToyAction = [self](Toy* t) {
        if (GroundView* g = self.get()) g->onDropToy(t);
    };
}

void GroundView::DropSpecialItems(const std::vector<ToyDataPtr>& list) {
    // initToys reorders the records and may skip some, so the toys are looked up again by index
    // before they are pushed down.
    initToys(list, {0, 14, 0});
    for (const auto& r : list)
        if (Toy* toy = FindToy(r->index); toy && toy->rigidBody) toy->rigidBody->AddForce({0, -1000, 0});
}

void GroundView::InitWinContiniutyItems(const std::vector<ToyDataPtr>& list) {
    Vector3 at = transform()->position() + Vector3{0, 14, 0};
    for (const auto& r : list) {
        Toy* toy = spawnToy(*r, at, Quaternion::Euler(90, 0, 0));
        if (!toy) continue;
        Adopt(toy);
        // Kinematic and scaled to zero, the toy hangs unseen 14 above the board instead of
        // falling, until other code releases it.
        if (toy->rigidBody) toy->rigidBody->setIsKinematic(true);
        toy->transform()->setLocalScale({0, 0, 0});
        toy->changeLayer("target");
    }
}

Toy* GroundView::FindToy(int index) const {
    for (const auto& ref : toys)
        if (Toy* t = ref.get(); t && t->index == index) return t;
    return nullptr;
}

// Drops the list entry only; the toy's object lives on, which is why MoveToRow can go on using the
// pointer. A toy not in the list changes nothing.
void GroundView::RemoveToy(const Toy* toy) {
    auto it = std::find_if(toys.begin(), toys.end(), [toy](const Ref<Toy>& r) { return r.get() == toy; });
    if (it != toys.end()) toys.erase(it);
}

// ---- end of an attempt ----

void GroundView::onMatchToy(const std::vector<Toy*>& toyList, Vector3 slotPos, bool) {
    if (!toyList.empty() && matchAction) matchAction(toyList, slotPos);
}

void GroundView::onMatchOver() {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic) return;
    // A win is tested first. If the last match also leaves the row full, gameWin sets gameOver and
    // gameLose then returns at once.
    if (logic->checkWin()) gameWin();
    if (logic->checkOutOfSlotsWithOutMatch()) gameLose();
}

void GroundView::gameWin() {
    if (gameOver) return;
    // The callback runs before the flag is set, so code called from it still sees gameOver as
    // false.
    if (gameComplete) gameComplete();
    gameOver = true;
}

void GroundView::gameLose() {
    if (gameOver) return;
    if (gameFail) gameFail();
    gameOver = true;
}

// ---- touches ----

Toy* GroundView::PickAt(Vector2 screenPoint) const {
    if (!toyCamera) return nullptr;
    Ray ray = toyCamera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    Toy* choice = nullptr;
    RaycastHit hit;
    // The hit may be on a child's collider, so the toy is searched for upwards from it. This
    // nearest toy is the fallback when checkHits has no preference.
    if (Physics::Raycast(ray, hit, PickRayLength, DefaultMask()) && hit.transform)
        choice = hit.transform->gameObject()->GetComponentInParent<Toy>();
    if (Toy* better = checkHits(Physics::RaycastAll(ray, PickRayLength, DefaultMask()))) choice = better;
    return choice;
}

// Looks through everything under the finger for a more useful toy than the nearest. A toy wanted
// by a running guide beats one that matches the row; null means no preference.
Toy* GroundView::checkHits(const std::vector<RaycastHit>& hits) const {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic) return nullptr;
    auto recordOf = [logic](const Toy* toy) -> const ToyData* {
        if (!toy || toy->index < 0 || toy->index >= static_cast<int>(logic->toyDataList.size())) return nullptr;
        return logic->toyDataList[static_cast<size_t>(toy->index)].get();
    };
    auto toyOf = [](const RaycastHit& h) -> Toy* {
        return h.transform ? h.transform->gameObject()->GetComponentInParent<Toy>() : nullptr;
    };
    Toy* best = nullptr;
    if (!logic->targetIndexList.empty()) {
        // Counts the row by id. With A, B, B in the row and an A, a C and a B under the finger, A
        // scores 1, C is ignored and B wins with 2.
        std::map<std::string, int> inRow;
        for (int idx : logic->targetIndexList) ++inRow[logic->toyDataList[static_cast<size_t>(idx)]->id()];
        int bestCount = 0;
        for (const auto& h : hits) {
            const ToyData* r = recordOf(toyOf(h));
            if (!r) continue;
            auto it = inRow.find(r->id());
            // The strict comparison keeps the earlier hit when two score the same.
            if (it != inRow.end() && it->second > bestCount) {
                bestCount = it->second;
                best = toyOf(h);
            }
        }
    }
    for (const auto& h : hits) {
        Toy* toy = toyOf(h);
        const ToyData* r = recordOf(toy);
        if (!r) continue;
        if ((r->id() == ToyItems::SpecialItems::Lightning && BoardHost::IsGuiding(BoardGuide::Lightning)) ||
            (r->id() == ToyItems::SpecialItems::Clock && BoardHost::IsGuiding(BoardGuide::Clock)) ||
            (r->isWeekly && BoardHost::IsGuiding(BoardGuide::PassItem)))
            return toy;
    }
    return best;
}

void GroundView::OnPointerDown(const PointerEventData& e) {
    // Must be set before onPickToy, which rejects picks while no touch is under way.
    isTouchBegin = true;
    Toy* toy = PickAt(e.position);
    hovered_ = toy;
    if (toy && BoardHost::IsGamingTouch()) onPickToy(toy);
}

void GroundView::OnPointerMove(const PointerEventData& e) {
    if (!isTouchBegin) return;
    Toy::MoveHover(hovered_, PickAt(e.position), e);
}

void GroundView::OnPointerUp(const PointerEventData&) {
    // The touch is closed first, so nothing that happens during the selection can pick another
    // toy.
    isTouchBegin = false;
    hovered_ = {};
    if (Toy* toy = pickToy.get()) onSelectToy(toy);
    pickToy = {};
}

void GroundView::onPickToy(Toy* toy) {
    MatchLogic* logic = MatchLogic::instance;
    if (!toy || !logic) return;
    // Also refuses the toy already picked, so repeated calls for it while the finger rests do not
    // restart the pick.
    if (!BoardHost::CanPickWithGuide(toy) || !BoardHost::IsGamingTouch() || logic->checkOutOfSlots() ||
        toy->isSelect || !isTouchBegin || pickToy.get() == toy)
        return;
    // At most one toy is picked at a time; the former one loses its raised state and outline
    // before the new one takes over.
    if (Toy* other = pickToy.get()) {
        other->setPick(false);
        Outline(outlineComponent, other, false);
    }
    toy->setPick(true);
    pickToy = toy;
    Outline(outlineComponent, toy, true);
}

void GroundView::onDropToy(Toy* toy) {
    if (!BoardHost::IsGamingTouch()) return;
    if (toy == pickToy.get()) {
        toy->setPick(false);
        pickToy = {};
        BoardHost::ResetOutlineHint();
    }
    // Done for any toy, picked or not, so an outline cannot stay on one that was replaced as the
    // pick.
    Outline(outlineComponent, toy, false);
}

// Cancels the touch: unlike OnPointerUp, the picked toy stays on the board and is not selected.
void GroundView::clearPickToy() {
    isTouchBegin = false;
    hovered_ = {};
    if (Toy* toy = pickToy.get()) {
        toy->setPick(false);
        Outline(outlineComponent, toy, false);
    }
    pickToy = {};
}

void GroundView::onSelectToy(Toy* toy) {
    MatchLogic* logic = MatchLogic::instance;
    if (!toy || !logic) return;
    if (!BoardHost::IsGamingTouch() || toy->WasChosenByLightning(logic->toyDataList) || logic->checkOutOfSlots())
        return;
    // The pick look is cleared before the check below, so a toy that is turned away at the end of
    // a level does not stay highlighted.
    toy->setPick(false);
    Outline(outlineComponent, toy, false);
    if (logic->checkOver()) return;
    AudioMng::Instance().PlaySound("Grab" + std::to_string(Random::Range(1, 4)), 0.02f);
    logic->selectToy(toy->index);
    const ToyData& r = *logic->toyDataList[static_cast<size_t>(toy->index)];
    // The item's id is tested before the weekly flag, so a lightning or clock toy keeps its own
    // type even if its record is weekly.
    MatchType type = MatchType::Simple;
    if (toy->toyItem->id == ToyItems::SpecialItems::Lightning) type = MatchType::Light;
    else if (toy->toyItem->id == ToyItems::SpecialItems::Clock) type = MatchType::Clock;
    else if (r.isWeekly) type = MatchType::Weekly;
    MoveToRow(toy, type);
}

// Expects the record to be selected in MatchLogic already. The toy leaves one list before it
// enters the other, so FindToy on the board no longer returns it.
void GroundView::MoveToRow(Toy* toy, MatchType type) {
    toy->setSelect(type);
    RemoveToy(toy);
    if (!targetView) return;
    targetView->toys.emplace_back(toy);
    targetView->addToTargetSlot(toy);
}

// ---- boosters ----

void GroundView::findToyMatch() {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic) return;
    std::vector<int> indexes = logic->GetHintToys();
    if (indexes.empty()) return;
    // Toys are gathered before any is moved, as each move takes one out of the list. Hinted
    // indexes with no toy on the board are dropped.
    std::vector<Toy*> chosen;
    for (int idx : indexes)
        if (Toy* toy = FindToy(idx)) chosen.push_back(toy);
    if (!BoardHost::IsGamingTouch()) return;
    for (Toy* toy : chosen) {
        logic->toyDataList[static_cast<size_t>(toy->index)]->isChosenByHint = true;
        toy->setPick(false);
        Outline(outlineComponent, toy, false);
        logic->selectToy(toy->index);
        MoveToRow(toy, MatchType::Hint);
    }
}

void GroundView::Undo() {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic || !targetView || logic->targetIndexList.empty()) return;
    // The records step back first and name the toy to return; the row is then searched for that
    // index.
    int index = logic->UndoData();
    Toy* toy = targetView->FindToy(index);
    if (!toy) return;
    toys.emplace_back(toy);
    toy->transform()->SetParent(groundNode, true);
    toy->Enject(1);
    targetView->RemoveToy(toy);
    // Refreshed only after the toy has left the row's list, so the remaining toys are laid out
    // without it.
    targetView->RefreshSlots();
}

void GroundView::shuffleToys() {
    for (auto& ref : toys) {
        Toy* toy = ref.get();
        if (!toy) continue;
        // Each toy gets its own push: 400 to 600 sideways on both axes with random signs, and 150
        // to 300 always upward, for example (-500, 200, 450).
        float a = Random::Range(400.0f, 600.0f);
        float sx = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
        float b = Random::Range(150.0f, 300.0f);
        float c = Random::Range(400.0f, 600.0f);
        float sz = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
        if (toy->rigidBody) toy->rigidBody->AddForce({sx * a, b, sz * c});
    }
}

// The list is taken by value because the coroutine outlives the call. Strikes start 0.2 s apart
// while each toy needs 0.35 s to go, so the second strike begins before the first toy is
// destroyed.
Task<void> GroundView::Storm(std::vector<ToyDataPtr> toyDataList, std::function<Lightning*()> popLightning) {
    Ref<GroundView> self(this);
    for (const auto& r : toyDataList) {
        // Tested again after every wait, before any member is touched: the board may be gone or
        // the level over.
        if (!self || !BoardHost::IsGaming()) co_return;
        Toy* toy = FindToy(r->index);
        if (!toy) {
            Debug::LogError("Storm: no board toy of index " + std::to_string(r->index));
            continue;
        }
        if (popLightning)
            if (Lightning* bolt = popLightning()) bolt->Struck(toy->transform(), toyCamera).Forget();
        LightningDestroyToy(toy).Forget();
        co_await WaitForSeconds(0.2);
    }
}

Task<void> GroundView::LightningDestroyToy(Ref<Toy> toy) {
    Ref<GroundView> self(this);
    co_await WaitForSeconds(0.1);
    if (!toy) co_return;
    toy->PlayLightningDestroy();
    co_await WaitForSeconds(0.25);
    Toy* t = toy.get();
    if (!t) co_return;
    // If the board went away during the wait, its list and outline are left alone, but the toy is
    // still destroyed.
    if (self) {
        RemoveToy(t);
        Outline(outlineComponent, t, false);
    }
    Destroy(t->gameObject());
}

void GroundView::putbackSlotToys() {
    if (!targetView) return;
    // Copied before the row's list is cleared, as ThrowBack needs these toys half a second later.
    std::vector<Ref<Toy>> back = targetView->toys;
    targetView->toys.clear();
    targetView->matchCount = 0;
    for (auto& ref : back)
        if (Toy* toy = ref.get()) toys.emplace_back(toy);
    if (MatchLogic::instance) MatchLogic::instance->putbackTargetData();
    // Lets the continued attempt be won or lost again.
    gameOver = false;
    ThrowBack(std::move(back)).Forget();
}

// The toys are already in the board's list; only their move back under groundNode and the throw
// wait. Toys destroyed meanwhile are skipped.
Task<void> GroundView::ThrowBack(std::vector<Ref<Toy>> back) {
    Ref<GroundView> self(this);
    co_await WaitForSeconds(0.5);
    if (!self) co_return;
    for (auto& ref : back)
        if (Toy* toy = ref.get()) {
            toy->transform()->SetParent(groundNode, true);
            toy->Enject(1);
        }
}

Toy* GroundView::findGuideToy() const {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic || toys.empty()) return nullptr;
    const Toy* first = nullptr;
    for (const auto& ref : toys)
        if ((first = ref.get())) break;
    if (!first) return nullptr;
    // With an empty row the guide simply asks for the kind of the first live toy.
    int wanted = first->index;
    const auto& row = logic->targetIndexList;
    if (!row.empty()) {
        wanted = row.front();
        std::map<std::string, std::vector<int>> seen;
        int pending = -1;
        for (int idx : row) {
            const std::string& id = logic->toyDataList[static_cast<size_t>(idx)]->id();
            auto& list = seen[id];
            list.push_back(idx);
            // Finds a pair that lacks its third. For a row of indexes 4 (A), 7 (B), 9 (B), the
            // second B sets pending to 7, so a B is wanted; a third B would clear it, and the
            // row's first kind would be wanted instead.
            if (list.size() == 2 && pending < 0) pending = list.front();
            else if (list.size() == 3 && pending == list.front()) pending = -1;
            Debug::Log(id);
        }
        if (pending >= 0) wanted = pending;
    }
    const std::string& id = logic->toyDataList[static_cast<size_t>(wanted)]->id();
    const auto& ground = logic->groundIndexList;
    // The toy must also be in groundIndexList, so one whose record is no longer on the ground is
    // not offered.
    for (const auto& ref : toys)
        if (Toy* t = ref.get(); t && t->toyItem && t->toyItem->id == id &&
                                std::find(ground.begin(), ground.end(), t->index) != ground.end())
            return t;
    return nullptr;
}

Toy* GroundView::findSpecialToy(const std::string& id) const {
    Toy* best = nullptr;
    for (const auto& ref : toys) {
        Toy* t = ref.get();
        if (!t || !t->toyItem || t->toyItem->id != id) continue;
        // Prefers the highest toy, the one least likely to be buried under others.
        if (!best || t->transform()->position().y > best->transform()->position().y) best = t;
    }
    return best;
}

Task<void> GroundView::SelectToyForGuide() {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic || !targetView) co_return;
    const ToyData* record = nullptr;
    for (const auto& r : logic->toyDataList)
        if (!r->isGoal) {
            record = r.get();
            break;
        }
    Toy* toy = record ? FindToy(record->index) : nullptr;
    if (!toy) co_return;
    // Touch is switched on just for the selection, with no wait in between, and is off afterwards
    // whatever it was before.
    BoardHost::SetGamingTouch(true);
    logic->selectToy(toy->index);
    toy->setSelect(MatchType::Simple);
    RemoveToy(toy);
    targetView->toys.emplace_back(toy);
    targetView->moveToTargetSlotWithOutTweenForGuide(toy);
    BoardHost::SetGamingTouch(false);
    // Lets an awaiting caller go on once the move time has passed. Nothing of the board is used
    // after it, so no Ref is needed here.
    co_await WaitForSeconds(targetView->GetMoveToTargetTime());
}

void GroundView::OnDestroy() {
    // The texture goes back to the temporary pool along with the board; it is null if no picture
    // was ever set up.
    if (renderTexture) RenderTexture::ReleaseTemporary(renderTexture);
}
