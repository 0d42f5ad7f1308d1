// The duel board: one walled space split into the player's near half and the opponent's far half,
// spawned alike, the far half mirroring the near one while the toys settle, the player's touches,
// and the check that keeps the player's last toys inside the walls.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "versus/PKMatchLogic.h"
#include "versus/PKTargetView.h"

class Toy;
class PKToy;
class PKSlotsComponent;
class OutlineCameraComponent;

class PKGroundView : public Engine::Component {
public:
    Engine::Transform* groundNode = nullptr;
    Engine::Transform* groundNodeOther = nullptr;
    /// 0 the floor; 1 left, 2 far, 3 right, 4 near wall; 5 the drop marker, whose z is the height
    /// an escaped toy falls back from (plus 3).
    std::vector<Engine::Transform*> planeList;
    Engine::Transform* planeMiddle = nullptr;
    Engine::Camera* toyCamera = nullptr;
    Engine::Ref<Engine::RawImage> toyRawImage;
    Engine::Ref<PKTargetView> targetView;
    OutlineCameraComponent* outlineComponent = nullptr;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    /// Half the board's width (x) and half one half's depth (y).
    Engine::Vector2 spaceHalfSize;
    float upAreaCenterZ = 0, downAreaCenterZ = 0;
    Engine::Ref<Toy> pickToy;
    bool isTouchBegin = false;
    /// Each side's board toys in spawn order.
    std::vector<Engine::Ref<PKToy>> selfToys, otherToys;

    static inline float CurGroundSize = 75.39628f;
    static constexpr float DefaultXLen = 9.8f;
    static constexpr float DefaultZLen = 11.8f;
    static constexpr int LayerSize = 15;
    /// Draws one position gives up after, taking the last candidate.
    static constexpr int MaxPositionDraws = 100;
    static constexpr int SpawnSeed = 1000;
    /// The player's board size at or under which escaped toys are brought back.
    static constexpr int EscapeCheckCount = 5;
    static constexpr float PickRayLength = 100;
    static constexpr const char* TemplatePath = "Prefabs/PKGround";

    /// Fits the walls to `gameArea` (the whole screen when null) and sets the toys' board ratio.
    void initWalls(Engine::RectTransform* gameArea);
    void initGame();
    void initView();
    void clearView();
    /// Spawns both halves from the controller's toy list and starts its settling.
    void startGame();
    /// `count` positions in layers of 15 over the current half size.
    std::vector<Engine::Vector3> CalculatePos(int count) const;
    static std::vector<Engine::Vector3> CalculatePos(int count, Engine::Vector2 halfSize, float spacing);
    bool IsTargetViewMoving() const;
    void recycleToy(PKToy* toy);
    PKSlotsComponent* SlotsOf(bool isSelf) const;
    std::vector<Engine::Ref<PKToy>>& ToysOf(bool isSelf) { return isSelf ? selfToys : otherToys; }
    PKToy* FindBoardToy(bool isSelf, int index) const;
    /// Takes a side's board toy into its row (the player's tap, the replay's move); false when absent.
    bool MoveToRow(bool isSelf, int index, MatchType type, float animSpeed);

    // ---- touches ----
    void OnPointerDown(const Engine::PointerEventData& e);
    void OnPointerUp(const Engine::PointerEventData& e);
    void OnPointerMove(const Engine::PointerEventData& e);
    /// The toy a ray from the toy camera through that picture point would pick, or null.
    Toy* PickAt(Engine::Vector2 picturePoint) const;
    /// Among hits, a toy of the kind with most toys in the player's row; null when the row is empty.
    Toy* checkHits(const std::vector<Engine::RaycastHit>& hits) const;
    void onPickToy(Toy* toy);
    void onDropToy(Toy* toy);
    void onSelectToy(Toy* toy);

    /// Whether a toy id has a model; the duel controller drops toys that have none.
    static bool HasToyTemplate(const std::string& id);
    /// Registers the duel board template and names its layers.
    static void RegisterTemplate();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    class SideBoard : public IPKSideBoard {
    public:
        SideBoard(PKGroundView* view, bool self) : view(view), self(self) {}
        bool HasBoardToy(int index) override;
        void PlaceChosen(int index, float animSpeed) override;
        bool EjectBack(int index, int direction) override;
        void AddForce(const PKShuffleForce& force) override;
        void ClearToys() override;

    private:
        PKGroundView* view;
        bool self;
    };

    PKToy* spawnToy(const ToyData& data, Engine::Vector3 position, Engine::Quaternion rotation, bool isSelf);
    void DropTriple(int index);
    void MirrorOpponent();
    void KeepToysInside();
    void Outline(Toy* toy, bool on);
    SideBoard selfSide{this, true}, otherSide{this, false};
    bool otherPhysicsOn_ = true;
    Engine::Ref<Toy> hovered_;
};
