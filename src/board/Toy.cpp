/*
 * Changes a toy's physics, colliders, layer, scale and drawing group together as it moves between
 * board and row. Awake finds the components, and later methods check the body and colliders for
 * null before using them. setSelect takes the toy out of play, and resetNormal or Enject bring it
 * back. Pointer events are only passed on to callbacks, and not while the toy is selected. Removal
 * ends in Remove, either directly or after the match pop.
 */
#include "board/Toy.h"

#include "board/OutlineCameraComponent.h"
#include "core/tween/Sequence.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "shell/GameConfig.h"

using namespace Engine;

// The list is gathered once, so a collider added to the tree later is not switched by setEnabled.
NembCollider::NembCollider(Transform* root) : transform(root) {
    for (Collider* c : root->gameObject()->GetComponentsInChildren<Collider>()) colliders.emplace_back(c);
}

void NembCollider::setEnabled(bool on) {
    isEnabled = on;
    // The handles are checked because a collider may have been destroyed since the list was made.
    for (auto& c : colliders)
        if (c) c->setEnabled(on);
}

// Copies descriptive data only. Component pointers, colliders, callbacks, drawing group and
// selection state keep their defaults, since they belong to the source object; Awake finds the
// copy's own components.
Toy::Toy(const Toy& o)
    : Cloneable(o), IPointerEnterHandler(), IPointerExitHandler(), index(o.index), toyItem(o.toyItem),
      showAngles(o.showAngles), showOffset(o.showOffset), speed(o.speed), rotationAngles(o.rotationAngles),
      isBelongsToSelf(o.isBelongsToSelf) {}

float Toy::ModeScale() { return modeScale * GameConfig::ItemScaleMultiplier(); }

// Later changes of CurGroundRatio or modeScale do not reach an existing toy, so they have to be
// set before it is made. With ratio 1, modeScale 1.3 and multiplier 1 the scale is 1.3 on each
// axis.
void Toy::Awake() {
    scale = Vector3::One() * (CurGroundRatio * ModeScale());
    rigidBody = gameObject()->GetComponentInChildren<Rigidbody>(true);
    mCollider = std::make_unique<NembCollider>(transform());
    meshFilter = gameObject()->GetComponentInChildren<MeshFilter>(true);
    mRenderer = gameObject()->GetComponentInChildren<MeshRenderer>(true);
}

void Toy::OnEnable() { batchElem = DynamicBatchMgr::Batch(gameObject()); }

void Toy::OnDisable() {
    if (batchElem) DynamicBatchMgr::UnBatch(batchElem, transform());
}

Transform* Toy::ModelNode() const { return meshFilter ? meshFilter->transform() : transform(); }

// When the mesh filter sits on the root, as in ToyTemplates::Build, the recorded value is the
// toy's own local position.
void Toy::Start() { SetOriginalModelPos(ModelNode()->localPosition()); }

// With oPos (1, 0.5, 2), a toy that sinks to y -2.1 reappears at (1, 10.5, 2) and falls again.
void Toy::Update() {
    Vector3 p = transform()->position();
    // Fell off the board: back above its place; the body keeps its velocity.
    if (p.y < -2) transform()->setPosition({oPos.x, oPos.y + 10, oPos.z});
}

void Toy::OnPointerEnter(PointerEventData&) {
    if (isSelect) return;
    if (pickToyAction) pickToyAction(this);
}

void Toy::OnPointerExit(PointerEventData&) {
    if (isSelect) return;
    if (dropToyAction) dropToyAction(this);
}

// The handle is updated before the callbacks run, so code called from them already sees the new
// toy. The event is copied because the handlers take it by non-const reference.
void Toy::MoveHover(Ref<Toy>& hovered, Toy* now, const PointerEventData& e) {
    Toy* before = hovered.get();
    if (now == before) return;
    PointerEventData data = e;
    hovered = now;
    if (before) before->OnPointerExit(data);
    if (now) now->OnPointerEnter(data);
}

Vector3 Toy::CameraForward() {
    GameObject* cam = GameObject::Find("ToyCamera");
    return cam ? cam->transform()->forward() : Vector3::Forward();
}

// pickOffset doubles as the lifted flag: zero means not lifted. Putting down adds back the stored
// vector, not a fresh camera direction, so the move is undone exactly even if the camera has
// turned meanwhile.
void Toy::setPick(bool isPick) {
    if (isPick) {
        if (rigidBody) rigidBody->setIsKinematic(true);
        if (pickOffset == Vector3{}) {
            pickOffset = CameraForward();
            transform()->setLocalPosition(transform()->localPosition() - pickOffset);
            transform()->setLocalScale(scale);
        }
        return;
    }
    if (rigidBody) rigidBody->setIsKinematic(false);
    if (pickOffset != Vector3{}) {
        transform()->setLocalPosition(transform()->localPosition() + pickOffset);
        pickOffset = {};
        transform()->setLocalScale(scale);
    }
}

// Shares pickOffset with setPick, so a toy lifted by one is not shifted again by the other. A
// board scale of 1.3 grows to 1.82 while lifted.
void Toy::doScaleAnim(bool isScale) {
    if (rigidBody) rigidBody->setIsKinematic(isScale);
    Transform* t = transform();
    if (isScale) {
        Tweening::DOScale(t, scale * 1.4f, 0.2f)->SetTimeScale(speed);
        if (pickOffset == Vector3{}) {
            pickOffset = CameraForward();
            Tweening::DOLocalMove(t, t->localPosition() - pickOffset, 0.2f)->SetTimeScale(speed);
        }
        return;
    }
    Tweening::DOScale(t, scale, 0.2f)->SetTimeScale(speed);
    if (pickOffset != Vector3{}) {
        Tweening::DOLocalMove(t, t->localPosition() + pickOffset, 0.2f)->SetTimeScale(speed);
        pickOffset = {};
    }
}

void Toy::setSelect(MatchType type) {
    isSelect = true;
    if (rigidBody) rigidBody->setIsKinematic(true);
    if (mCollider) mCollider->setEnabled(false);
    matchType = type;
    Vector3 lp = transform()->localPosition();
    transform()->setLocalPosition({lp.x, 0.8f, lp.z});
    if (rigidBody) {
        // Clears motion left over from the board, so the toy does not carry it on when its body
        // becomes dynamic again.
        rigidBody->setVelocity({});
        rigidBody->setAngularVelocity({});
    }
    DynamicBatchMgr::UnBatch(batchElem, transform());
}

void Toy::resetNormal(bool active, bool newPos) {
    isIdleState = false;
    isSelect = false;
    if (mCollider) mCollider->setEnabled(true);
    transform()->setLocalScale(scale);
    if (rigidBody) {
        rigidBody->setVelocity({});
        rigidBody->setAngularVelocity({});
    }
    // With newPos the save comes first, so the next line leaves the toy where it is; without it
    // the toy jumps back to the saved place.
    if (newPos) oPos = transform()->position();
    transform()->setPosition(oPos);
    changeLayer("Default");
    setActive(active);
}

void Toy::Enject(int defaultDir) {
    isIdleState = false;
    ModelNode()->setLocalPosition(onTargetPoolPos);
    if (rigidBody) {
        rigidBody->setVelocity({});
        rigidBody->setAngularVelocity({});
    }
    // Has to come before the push, because setActive makes the body dynamic and a kinematic body
    // ignores forces.
    setActive(true);
    int n = Engine::Random::Range(300, 500);
    // defaultDir gives the direction: n = 400 with -1 pushes with -400 along z.
    if (rigidBody) rigidBody->AddForceAtPosition({0, 0, static_cast<float>(n * defaultDir)}, {0, -0.1f, 0});
    // Ends tweens left from the row before the new scaling starts; done afterwards, it would stop
    // that one too.
    Tweening::Tweens::Kill(transform());
    Ref<Toy> self(this);
    // Colliders and pointer events come back only when the scaling ends, so the toy cannot be
    // picked while it grows. At speed 2 the 0.5 s pass in 0.25 s.
    Tweening::DOScale(transform(), scale, 0.5f)->SetTimeScale(speed)->OnComplete([self] {
        Toy* toy = self.get();
        if (!toy) return;
        if (toy->mCollider) toy->mCollider->setEnabled(true);
        toy->isSelect = false;
        toy->changeLayer("Default");
        toy->setShadow(true);
        DynamicBatchMgr::ReBatch(toy->batchElem, toy->transform());
    });
}

void Toy::setDisappear(bool match) {
    if (!match) {
        Remove();
        return;
    }
    Ref<Toy> self(this);
    PlayExplodeAnim([self] {
        if (Toy* toy = self.get()) toy->Remove();
    });
}

// The check lets a second removal, for instance a direct one during the pop, end without effect.
void Toy::Remove() {
    GameObject* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    go->SetActive(false);
    if (auto* outline = shownOutline.get()) outline->RemoveTarget(this);
    if (batchElem) DynamicBatchMgr::UnBatch(batchElem, transform());
    Destroy(go);
}

// Both steps are relative to the scale at the start, not to each other: with the default tuning
// 1.3 grows to 1.95 and then shrinks to 0.65. The target is set so that Tweens::Kill on the
// transform reaches the whole sequence.
void Toy::PlayExplodeAnim(std::function<void()> callback) {
    Vector3 s0 = transform()->localScale();
    const MatchExplodeTuning& k = matchTuning;
    auto seq = Tweening::Tweens::Sequence();
    seq->Append(Tweening::DOScale(transform(), s0 * k.matchExplodeLargeScaleRate, k.matchExplodeLargeAnimTime)
                    ->SetTimeScale(speed));
    seq->Append(Tweening::DOScale(transform(), s0 * k.matchExplodeSmallScaleRate, k.matchExplodeSmallAnimTime)
                    ->SetTimeScale(speed));
    seq->SetTarget(transform());
    seq->OnComplete(std::move(callback));
}

// Works from the board scale, not the current one: 1.3 grows to 1.56, then shrinks to 0. The toy
// object itself is not removed here.
void Toy::PlayLightningDestroy() {
    auto seq = Tweening::Tweens::Sequence();
    seq->Append(Tweening::DOScale(transform(), scale.x * 1.2f, 0.15f)->SetTimeScale(speed));
    seq->Append(Tweening::DOScale(transform(), 0.0f, 0.1f)->SetTimeScale(speed));
    seq->SetTarget(transform());
}

// The first record with this index decides; null records are skipped, and a toy that is not listed
// counts as not chosen.
bool Toy::WasChosenByLightning(const std::vector<ToyDataPtr>& list) const {
    for (const auto& d : list)
        if (d && d->index == index) return d->isChosenByLightning;
    return false;
}

void Toy::setShadow(bool shadow) {
    auto* r = gameObject()->GetComponentInChildren<Renderer>(true);
    if (!r) return;
    r->shadowCastingMode = shadow ? ShadowCastingMode::On : ShadowCastingMode::Off;
    r->receiveShadows = shadow;
}

void Toy::setActive(bool active) {
    if (rigidBody) rigidBody->setIsKinematic(!active);
    gameObject()->SetActive(active);
}

void Toy::changeLayer(std::string_view layerName) {
    int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) return;
    // The walk stops at an inactive node, so everything below that node keeps its layer as well.
    // It is a std::function because the lambda has to call itself.
    std::function<void(Transform*)> walk = [&](Transform* t) {
        if (!t->gameObject()->activeSelf()) return;
        t->gameObject()->setLayer(layer);
        for (Transform* c : t->children()) walk(c);
    };
    walk(transform());
}

void Toy::SetModelPos(Vector3 v) { ModelNode()->setLocalPosition(v); }
