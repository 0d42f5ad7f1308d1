// The reward presentation's conductor: a container flies in, opens and lays the rewards out on
// authored slots, or the rewards grow in on a grid; a tap collects them. It grants nothing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardContainer.h"
#include "home/RewardData.h"
#include "home/RewardLayoutItem.h"
#include "home/RewardPosGroup.h"

class CashBarWidget;

/// Index into the slot sets, clamped to their count.
enum class LayoutGroupType : int { Curve = 0, Grid = 1, Ladder = 2, Middle = 3 };

class RewardLayoutManager : public Engine::Cloneable<RewardLayoutManager, Engine::Component> {
public:
    /// The manager of the scene; null once it is destroyed.
    static inline RewardLayoutManager* instance = nullptr;

    Engine::Ref<Engine::Transform> containerRoot;
    Engine::Ref<RewardContainer> container;
    Engine::Vector2 posOffset{0, 0};
    Engine::Ref<RewardPosGroup> posGroup;
    std::vector<Engine::Ref<RewardPosGroup>> posGroupArray;
    Engine::Ref<RewardLayoutItem> itemTemplate;
    std::vector<Engine::Ref<RewardLayoutItem>> items;
    Engine::Ref<Engine::GameObject> block;
    float moveTime = 0.7f;
    float interval = 0.1f;
    float layoutTime = 0.3f;
    float collectMoveTime = 0.8f;
    float zoomTime = 0.2f;
    float ladderCollectDelay = 0.4f;
    float firstCoinDelayTime = 1.1f;
    bool isRewardLayout = false;
    Engine::Ref<Engine::Button> tapPanel;
    Engine::Ref<Engine::Text> tapText;
    std::string tapToOpenString;
    std::string tapToClaimString;
    Engine::Ref<Engine::Transform> levelNode;
    Engine::Ref<Engine::Transform> lifeNode;
    Engine::Ref<Engine::Transform> coinNode;
    Engine::Ref<Engine::Transform> levelMultiEffect;
    Engine::Ref<Engine::Animator> levelHit;
    Engine::Ref<CashBarWidget> cashBar;
    Engine::Ref<Engine::Transform> firstCoinPos;
    /// The tap latch: set by a tap, cleared only by a tap wait and a new container.
    bool isTapped = false;
    std::vector<Engine::Ref<RewardContainer>> boxList;
    std::vector<Engine::Ref<RewardContainer>> chestList;
    std::vector<Engine::Ref<RewardContainer>> specialList;
    std::function<void()> collectAction;

    /// The home screen's targets: the play button, the life icon, the coin bar and an effect node.
    void initCollector(Engine::Transform* level, Engine::Transform* life, Engine::Transform* coin,
                       Engine::Transform* multiEffect);
    /// The play node's animator.
    void initCollectorAnim(Engine::Animator* levelAnim);
    /// Both collect targets are known (the collect step needs the level and the life target).
    bool HasCollectTargets() const { return levelNode && lifeNode; }

    /// Keeps the prompt text, latches dim-panel taps and takes the tap panel (not interactable yet).
    void prepareAnim(Engine::Button* panel, Engine::Text* text);
    /// With a panel: kept, its clicks set the latch. Without: the kept one is interactable again and forgotten.
    void setTapPanel(Engine::Button* panel);
    void setTapInteractable(bool on);
    void onTapToSkipStatus() { isTapped = true; }
    /// The container flow: a container of kind `cType` flies from `fPos` at scale `fScale` to `root`.
    void boxRewardCollect(Engine::Transform* root, Engine::Vector2 fPos, float fScale, ChestType cType,
                          std::vector<RewardData> rList, LayoutGroupType lType);
    /// The grid flow: no container, the rewards grow in on their slots.
    void rewardGridCollect(std::vector<RewardData> rList, LayoutGroupType lType);

    /// Kept for the end of the running presentation; onComplete runs it once and clears it.
    void setCompleteAction(std::function<void()> action) { completeAction_ = std::move(action); }
    void onComplete();
    void setTouchBlock(bool on);
    /// A non-coin item has been collected.
    void onItemCollectHit(const RewardData&) {}

    /// The container template of a kind: the bank box and above the special one, below 10 a box,
    /// else a chest (an index past the list takes its last entry).
    RewardContainer* ContainerTemplate(ChestType cType) const;

    /// The scene object with its authored slot sets, templates and prompts.
    static RewardLayoutManager* Create();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    Engine::Task<void> startBoxRewardAnim(Engine::Transform* root, Engine::Vector2 fPos, float fScale,
                                          ChestType cType, std::vector<RewardData> rList, LayoutGroupType lType);
    Engine::Task<void> startGridRewardAnim(std::vector<RewardData> rList, LayoutGroupType lType);
    /// Scales the presentation as the screens are scaled and returns the screen's centre.
    Engine::Vector2 fitToScreen();
    void initLayoutGroup(LayoutGroupType lType, Engine::Vector2 offset);
    void initContainer(Engine::Transform* root, ChestType cType, Engine::Vector2 fPos, float fScale);
    void initRewards(const std::vector<RewardData>& rList, Engine::Vector2 offset);
    Engine::Vector2 getTargetPos(int index, int gIndex) const;
    Engine::Task<void> rewardsLayoutAnim();
    Engine::Task<void> rewardsLayoutNotMoveAnim(bool aParticle);
    /// The two layouts' one walk: items laid out one interval apart, then the claim prompt.
    Engine::Task<void> rewardsLayoutRun(bool placeFirst, bool aParticle);
    void showPrompt(const std::string& text);
    void hidePrompt();
    Engine::Task<void> waitForTap();
    Engine::Task<void> waitForTapCollect();
    Engine::Task<void> startCollectRewards(bool reverse);
    Engine::Task<void> collectRewards(bool reverse);
    void finishFlow();

    std::function<void()> completeAction_;
    /// Bumped by each flow; a flow taken over by a newer one stops at its next step.
    int flow_ = 0;
    Engine::ListenerId panelListener_ = 0;
};
