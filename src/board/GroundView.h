// The board of a normal level: walls fitted to the screen, the toy population and its spawning, the
// touch that lifts a toy and sends it to the row, the end tests, and the booster effects on the board.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ToyData.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Texture.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

class Toy;
class TargetView;
class Lightning;
class OutlineCameraComponent;

class GroundView : public Engine::Component {
public:
    /// Parent of all board toys.
    Engine::Transform* groundNode = nullptr;
    /// The toys on the board, in spawn order.
    std::vector<Engine::Ref<Toy>> toys;
    /// The floor and the four walls; entries 1 to 4 are fitted to the screen.
    std::vector<Engine::Transform*> planeList;
    Engine::Camera* toyCamera = nullptr;
    /// Shows the toy camera's picture (the in-level screen sets it).
    Engine::Ref<Engine::RawImage> toyRawImage;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    TargetView* targetView = nullptr;
    OutlineCameraComponent* outlineComponent = nullptr;
    /// Half width (x) and half depth (y, along world z) of the spawn area.
    Engine::Vector2 spaceHalfSize;
    Engine::Vector2 spaceCenter;
    std::function<void(const std::vector<Toy*>&, Engine::Vector3)> matchAction;
    std::function<void()> gameFail;
    std::function<void()> gameComplete;
    std::function<void()> matchOver;
    bool gameOver = false;
    Engine::Ref<Toy> pickToy;
    bool isTouchBegin = false;

    static inline float CurGroundSize = 75.39628f;
    static constexpr float DefaultXLen = 9.8f;
    static constexpr float DefaultZLen = 9.2f;
    /// Draws a spawn candidate gives up after; the last candidate is then taken.
    static constexpr int MaxPositionDraws = 64;
    /// How high (in toy-model units) the toys lying against a wall reach, which the camera keeps in view.
    static constexpr float WallToyHeight = 2;
    static constexpr float PickRayLength = 100;

    /// Fits the walls and the spawn area to the screen and sets the toys' board ratio (once).
    void initWalls();
    void initGame();
    /// Loads the level's toys into the rules, lays out the slots and spawns them. Refuses (false, board
    /// left empty, one error logged) when a goal toy has no model: such a level could not be won.
    bool startGame(const std::vector<ToyDataPtr>& levelToys);
    void clearView();
    void initData();
    void initView();
    void DropSpecialItems(const std::vector<ToyDataPtr>& list);
    void InitWinContiniutyItems(const std::vector<ToyDataPtr>& list);
    bool IsTargetViewMoving() const;
    void onMatchToy(const std::vector<Toy*>& toyList, Engine::Vector3 slotPos, bool isLast);
    void onMatchOver();

    /// The final spawn order of a list of records (special or weekly ones last, as the rules say).
    std::vector<ToyDataPtr> SpawnOrder(const std::vector<ToyDataPtr>& list) const;
    /// `count` positions, layer by layer (30 a layer, S apart in height), lowest first.
    std::vector<Engine::Vector3> CreatePositions(int count) const;
    static Engine::Vector3 CreateAPos(const std::vector<Engine::Vector3>& layer, float halfX, float halfZ, float s,
                                      float y);

    // ---- touches ----
    void OnPointerDown(const Engine::PointerEventData& e);
    void OnPointerUp(const Engine::PointerEventData& e);
    /// The finger moved: the toy under it gets enter, the one it left gets leave.
    void OnPointerMove(const Engine::PointerEventData& e);
    /// The board toy a ray through that screen point would pick, or null.
    Toy* PickAt(Engine::Vector2 screenPoint) const;
    Toy* checkHits(const std::vector<Engine::RaycastHit>& hits) const;
    void onPickToy(Toy* toy);
    void onDropToy(Toy* toy);
    void clearPickToy();
    void onSelectToy(Toy* toy);

    // ---- boosters and tutorial ----
    void findToyMatch();
    void Undo();
    void shuffleToys();
    /// Strikes the records a storm took, 0.2 s apart, while the level runs; `popLightning` gives a bolt.
    Engine::Task<void> Storm(std::vector<ToyDataPtr> toyDataList, std::function<Lightning*()> popLightning);
    void putbackSlotToys();
    Toy* findGuideToy() const;
    Toy* findSpecialToy(const std::string& id) const;
    Engine::Task<void> SelectToyForGuide();

    /// The board toy of that record index, or null.
    Toy* FindToy(int index) const;
    void RemoveToy(const Toy* toy);

    /// Registers the board template ("Prefabs/Ground") and names the board's layers.
    static void RegisterTemplate();
    static constexpr const char* TemplatePath = "Prefabs/Ground";

protected:
    void OnDestroy() override;

private:
    void initRawImage();
    void initToys(const std::vector<ToyDataPtr>& list, Engine::Vector3 offset);
    Toy* spawnToy(const ToyData& r, Engine::Vector3 p, Engine::Quaternion rotation);
    void Adopt(Toy* toy);
    void gameWin();
    void gameLose();
    void MoveToRow(Toy* toy, MatchType type);
    Engine::Task<void> LightningDestroyToy(Engine::Ref<Toy> toy);
    Engine::Task<void> ThrowBack(std::vector<Engine::Ref<Toy>> back);
    bool wallsDone_ = false;
    Engine::Ref<Toy> hovered_;
};
