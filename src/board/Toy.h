// The toy object: a model with a rigid body and colliders that lies on the board, is lifted, taken
// for the row, thrown back, and disappears when matched; and NembCollider, its colliders as one.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/DynamicBatchMgr.h"
#include "board/ToyData.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventHandlers.h"
#include "levels/ToyItem.h"

class OutlineCameraComponent;

/// Switches all colliders of one toy together.
class NembCollider {
public:
    explicit NembCollider(Engine::Transform* root);
    /// The active colliders under the root when the toy was made.
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::Transform* transform = nullptr;
    bool enabled() const { return isEnabled; }
    void setEnabled(bool on);

private:
    bool isEnabled = true;
};

/// Match pop tuning; the row view shown sets it (these are its defaults).
struct MatchExplodeTuning {
    float matchExplodeLargeScaleRate = 1.5f;
    float matchExplodeLargeAnimTime = 0.4f;
    float matchExplodeSmallScaleRate = 0.5f;
    float matchExplodeSmallAnimTime = 0.2f;
};

class Toy : public Engine::Cloneable<Toy>, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    Toy() = default;
    Toy(const Toy& o);

    int index = -1;
    std::shared_ptr<const ToyItem> toyItem;
    Engine::Rigidbody* rigidBody = nullptr;
    std::unique_ptr<NembCollider> mCollider;
    Engine::MeshFilter* meshFilter = nullptr;
    Engine::MeshRenderer* mRenderer = nullptr;
    std::shared_ptr<Engine::Material> outLineMaterial;
    bool isSelect = false;
    bool isIdleState = false;
    /// The row point an idle toy rests at (where it became idle); the idle motion moves around it.
    Engine::Vector3 idleRestPos;
    Engine::Vector3 showAngles;
    /// Per-template display offset the row view adds to the slot position.
    Engine::Vector3 showOffset;
    /// Time scale of every tween of the toy.
    float speed = 1;
    Engine::Vector3 rotationAngles;
    /// The board scale, fixed when the object is made.
    Engine::Vector3 scale{1, 1, 1};
    /// The lift offset while lifted, else zero.
    Engine::Vector3 pickOffset;
    std::function<void(Toy*)> pickToyAction;
    std::function<void(Toy*)> dropToyAction;
    /// The saved board position (world space).
    Engine::Vector3 oPos;
    std::shared_ptr<DynamicBatchElem> batchElem;
    /// The model node's local position on the toy's first frame.
    Engine::Vector3 onTargetPoolPos;
    MatchType matchType = MatchType::Simple;
    bool isBelongsToSelf = true;

    static inline float modeScale = 1.3f;
    /// The board size ratio, set by the board's wall set-up.
    static inline float CurGroundRatio = 1;
    /// modeScale × the remote "ItemScaleMultiplier".
    static float ModeScale();
    static inline MatchExplodeTuning matchTuning;
    /// The outline of the board the in-level screen shows; a removed toy leaves its targets.
    static inline Engine::Ref<OutlineCameraComponent> shownOutline;

    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    /// Moves a board's hover to `now`: the toy left hears the pointer's exit, the toy met its enter.
    static void MoveHover(Engine::Ref<Toy>& hovered, Toy* now, const Engine::PointerEventData& e);
    /// Lifts (kinematic, one unit toward "ToyCamera") or puts down; a second lift does not move it again.
    virtual void setPick(bool isPick);
    /// The animated lift or put-down (hint outlines).
    virtual void doScaleAnim(bool isScale);
    /// Taken for the row: kinematic, colliders off, y 0.8, still, out of its drawing group.
    void setSelect(MatchType type);
    /// Back to board state; with `newPos` the current world position becomes the saved one.
    void resetNormal(bool active, bool newPos);
    /// Thrown back onto the board with a push along z; scales back over 0.5 s, then rejoins the board.
    void Enject(int defaultDir);
    /// Removes the toy (after the match pop when `match`).
    virtual void setDisappear(bool match);
    /// The match pop, then `callback`.
    virtual void PlayExplodeAnim(std::function<void()> callback);
    /// The storm pop.
    void PlayLightningDestroy();
    bool WasChosenByLightning(const std::vector<ToyDataPtr>& list) const;
    /// Idle in the row from now on: it rests at the point it stands on.
    void setIdle(bool idle) {
        if (idle && !isIdleState) idleRestPos = transform()->position();
        isIdleState = idle;
    }
    void setShadow(bool shadow);
    /// Kinematic exactly when not active; shown or hidden.
    void setActive(bool active);
    /// Every active node of the toy moves to the named layer; nothing for a name that is no layer.
    void changeLayer(std::string_view layerName);
    Engine::Vector3 GetGroundViewScale() const { return scale; }
    Engine::Vector3 GetOrignalModelPos() const { return onTargetPoolPos; }
    void SetOriginalModelPos(Engine::Vector3 v) { onTargetPoolPos = v; }
    void SetModelPos(Engine::Vector3 v);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Remove();
    Engine::Transform* ModelNode() const;
    static Engine::Vector3 CameraForward();
};
