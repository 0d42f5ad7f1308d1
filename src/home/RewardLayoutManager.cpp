// RewardLayoutManager: the container flow, the grid flow, the tap latch and the collect.
#include "home/RewardLayoutManager.h"

#include <algorithm>
#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/pool/ObjectPoolExtensions.h"
#include "core/tween/TweenShortcuts.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIBlackBlockPanel.h"
#include "ui/UIManager.h"

// Runs one reward presentation at a time. The box flow brings in a container and waits for a tap
// to open it, the grid flow lays the rewards out directly, and both then wait for a tap, collect
// the items and run the completion action. Each flow takes a new number from flow_ and compares it
// after its waits, so a newer flow makes the older one stop. Two flags link the steps: isTapped
// carries the tap, isRewardLayout says that the rewards are in place. Create builds the slots and
// the templates the pools copy.
void RewardLayoutManager::initCollector(Engine::Transform* level, Engine::Transform* life, Engine::Transform* coin,
                                        Engine::Transform* multiEffect) {
    levelNode = level;
    lifeNode = life;
    coinNode = coin;
    levelMultiEffect = multiEffect;
}

void RewardLayoutManager::initCollectorAnim(Engine::Animator* levelAnim) { levelHit = levelAnim; }

void RewardLayoutManager::onComplete() {
    // Cleared before it runs: the action may start the next presentation and set a new one.
    auto action = std::move(completeAction_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    completeAction_ = nullptr;
    if (action) action();
}

// Ties taps on the dim and on the panel to the same handler. The panel starts disabled, and
// waitForTap enables it when a tap is wanted.
void RewardLayoutManager::prepareAnim(Engine::Button* panel, Engine::Text* text) {
    tapText = text;
    if (UIBlackBlockPanel* dim = UIBlackBlockPanel::instance.get()) {
        Engine::Ref<RewardLayoutManager> self(this);
        dim->blockAction = [self] {
            if (self) self->onTapToSkipStatus();
        };
    }
    setTapPanel(panel);
    setTapInteractable(false);
}

void RewardLayoutManager::setTapPanel(Engine::Button* panel) {
    if (panel) {
        tapPanel = panel;
        Engine::Ref<RewardLayoutManager> self(this);
        panelListener_ = panel->onClick.AddListener(
            [self] {
                if (self) self->onTapToSkipStatus();
            },
            this);
        return;
    }
    // Enabled while tapPanel still names the button. Once the reference is null,
    // setTapInteractable does nothing and the button would stay disabled.
    setTapInteractable(true);
    tapPanel = nullptr;
}

void RewardLayoutManager::setTapInteractable(bool on) {
    if (tapPanel) tapPanel->setInteractable(on);
}

void RewardLayoutManager::setTouchBlock(bool on) {
    if (block) block->SetActive(on);
}

void RewardLayoutManager::boxRewardCollect(Engine::Transform* root, Engine::Vector2 fPos, float fScale,
                                           ChestType cType, std::vector<RewardData> rList, LayoutGroupType lType) {
    // The flows belong to the manager, so a screen that closes mid-flow does not cut them short.
    Engine::RunOwned(*this, [&] { startBoxRewardAnim(root, fPos, fScale, cType, std::move(rList), lType).Forget(); });
}

void RewardLayoutManager::rewardGridCollect(std::vector<RewardData> rList, LayoutGroupType lType) {
    // The list moves into a by-value parameter of the coroutine, so it lives as long as the flow,
    // even after this call has returned.
    Engine::RunOwned(*this, [&] { startGridRewardAnim(std::move(rList), lType).Forget(); });
}

// Picks a list by the numeric kind: below 10 the boxes, 10 to 119 the chests counted from 10, and
// from 120 on the first special one. Null means that the list is empty, and the box flow then runs
// without a container.
RewardContainer* RewardLayoutManager::ContainerTemplate(ChestType cType) const {
    int kind = static_cast<int>(cType);
    const std::vector<Engine::Ref<RewardContainer>>* list = &chestList;
    int index = kind - 10;
    if (kind >= 120) {
        list = &specialList;
        index = 0;
    } else if (kind < 10) {
        list = &boxList;
        index = kind;
    }
    if (list->empty()) return nullptr;
    // An index past the end takes the last template: with two chests, kind 15 gives index 5, which
    // becomes 1.
    return (*list)[std::clamp(index, 0, static_cast<int>(list->size()) - 1)].get();
}

// Scales the presentation by the screens' canvas factor, or by 1 when there is none, and returns
// the screen's middle: (540, 960) for 1080 by 1920.
Engine::Vector2 RewardLayoutManager::fitToScreen() {
    // The slots are authored for the screens' reference resolution, around the presentation's origin.
    float scale = 1;
    if (auto* screens = Orvane::UI::UIManager::Instance.get(); screens && screens->uicanvas)
        scale = screens->uicanvas->scaleFactor();
    transform()->setLocalScale({scale, scale, scale});
    const Engine::Vector2 centre{static_cast<float>(Engine::Screen::width()) / 2,
                                 static_cast<float>(Engine::Screen::height()) / 2};
    if (block) block->transform()->setPosition({centre.x, centre.y, 0});
    return centre;
}

void RewardLayoutManager::initLayoutGroup(LayoutGroupType lType, Engine::Vector2 offset) {
    posOffset = offset;
    // The enum's value is the index, clamped to the groups there are.
    if (!posGroupArray.empty())
        posGroup = posGroupArray[std::clamp(static_cast<int>(lType), 0, static_cast<int>(posGroupArray.size()) - 1)];
}

void RewardLayoutManager::initContainer(Engine::Transform* root, ChestType cType, Engine::Vector2 fPos, float fScale) {
    containerRoot = root;
    container = nullptr;
    if (RewardContainer* tmpl = ContainerTemplate(cType)) {
        ObjectPoolExtensions::CreatePool(tmpl);
        RewardContainer* copy = ObjectPoolExtensions::Spawn(tmpl);
        copy->transform()->SetParent(root, false);
        copy->transform()->setLocalRotation(Engine::Quaternion::Identity());
        Engine::Ref<RewardLayoutManager> self(this);
        // When the container runs this, the layout goes on by itself. The flow does not await it
        // but watches isRewardLayout in waitForTapCollect.
        copy->openContainerAction = [self] {
            if (self) self->rewardsLayoutAnim().Forget();
        };
        copy->init(cType, fPos, fScale);
        container = copy;
    }
    // Drops a tap left from before, which would otherwise open the new container at once.
    isTapped = false;
}

void RewardLayoutManager::initRewards(const std::vector<RewardData>& rList, Engine::Vector2 offset) {
    // Items a taken-over flow left behind go back first.
    for (auto& left : items)
        if (left) ObjectPoolExtensions::Recycle(left.get());
    items.clear();
    if (!itemTemplate) return;
    ObjectPoolExtensions::CreatePool(itemTemplate.get());
    const int n = static_cast<int>(rList.size());
    for (int i = 0; i < n; ++i) {
        RewardLayoutItem* item = ObjectPoolExtensions::Spawn(itemTemplate.get());
        // Stays inactive until layoutAnim's first step, so items waiting for their turn are not
        // shown.
        item->gameObject()->SetActive(false);
        Engine::Vector2 size{100, 100};
        // The second argument selects the slot set by count minus one: three rewards use entry 2.
        // Without a slot the size stays 100 by 100. The group must therefore be chosen before this
        // runs.
        if (posGroup)
            if (Engine::RectTransform* slot = posGroup->getTargetTransform(i, n - 1)) size = slot->sizeDelta();
        item->initItem(rList[static_cast<size_t>(i)], size.x, size.y, nullptr);
        item->transform()->SetParent(transform(), false);
        item->transform()->setLocalScale(Engine::Vector3::Zero());
        // A world position: the items start from the container's root in the box flow and from the
        // screen's middle in the grid flow.
        item->transform()->setPosition({offset.x, offset.y, 0});
        items.emplace_back(item);
    }
}

// `gIndex` is the reward count minus one. Without a group each index gets the same point, (1, 1)
// plus the offset.
Engine::Vector2 RewardLayoutManager::getTargetPos(int index, int gIndex) const {
    Engine::Vector2 p = posGroup ? posGroup->getTargetPos(index, gIndex) : Engine::Vector2{1, 1};
    return {p.x + posOffset.x, p.y + posOffset.y};
}

void RewardLayoutManager::showPrompt(const std::string& text) {
    if (!tapText) return;
    Engine::Transform* t = tapText->transform();
    // A grow still running from an earlier prompt would fight with the new one over the scale.
    Tweening::DOKill(t);
    t->setLocalScale(Engine::Vector3::Zero());
    tapText->setText(text);
    Tweening::DOScale(t, 1.0f, zoomTime);
}

void RewardLayoutManager::hidePrompt() {
    if (!tapText) return;
    // Stopped first, or a running grow would bring the prompt back after it is set to zero.
    Tweening::DOKill(tapText->transform());
    tapText->transform()->setLocalScale(Engine::Vector3::Zero());
}

Engine::Task<void> RewardLayoutManager::rewardsLayoutAnim() { return rewardsLayoutRun(false, false); }

Engine::Task<void> RewardLayoutManager::rewardsLayoutNotMoveAnim(bool aParticle) {
    return rewardsLayoutRun(true, aParticle);
}

// Starts the items `interval` apart without waiting for each to finish: with four items the last
// one starts three intervals after the first. When a newer flow has taken over, it stops before
// starting another item.
Engine::Task<void> RewardLayoutManager::rewardsLayoutRun(bool placeFirst, bool aParticle) {
    Engine::Ref<RewardLayoutManager> self(this);
    const int flow = flow_;
    const int n = static_cast<int>(items.size());
    std::vector<Engine::Task<void>> running;
    for (int i = 0; i < n; ++i) {
        Engine::Vector2 target = getTargetPos(i, n - 1);
        if (RewardLayoutItem* item = items[static_cast<size_t>(i)].get()) {
            // Placed at its slot first, an item only plays its appearance there.
            if (placeFirst) item->transform()->setPosition({target.x, target.y, 0});
            running.push_back(item->layoutAnim(layoutTime, target, aParticle));
        }
        if (i + 1 < n) {
            co_await AsyncHelp::Delay(interval);
            if (!self || flow != flow_) co_return;
        }
    }
    // Each item animates for the same layoutTime, so the one started last also ends last and is
    // enough to wait for.
    if (!running.empty()) co_await std::move(running.back());
    co_await Engine::NextFrame();
    // A flow that was replaced must not set the flag, or the newer one would ask for its tap
    // before its own rewards are in place.
    if (!self || flow != flow_) co_return;
    isRewardLayout = true;
    showPrompt(tapToClaimString);
}

Engine::Task<void> RewardLayoutManager::waitForTap() {
    Engine::Ref<RewardLayoutManager> self(this);
    setTapInteractable(true);
    for (;;) {
        // Tested before any wait, so a tap that is already latched counts at once. Clearing the
        // latch keeps one tap from answering the next wait as well.
        if (isTapped) {
            isTapped = false;
            setTapInteractable(false);
            hidePrompt();
            co_return;
        }
        // With no panel to tap, two seconds stand in for the tap, so the flow still moves on: the
        // container opens by itself, and the rewards are later collected the same way.
        if (!tapPanel) {
            co_await AsyncHelp::Delay(2.0f);
            if (!self) co_return;
            isTapped = true;
        } else {
            co_await Engine::NextFrame();
            if (!self) co_return;
        }
    }
}

Engine::Task<void> RewardLayoutManager::waitForTapCollect() {
    Engine::Ref<RewardLayoutManager> self(this);
    // The layout may have been started by the container and not awaited, so its end is seen
    // through this flag. In the grid flow the layout has been awaited before.
    while (!isRewardLayout) {
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    co_await waitForTap();
    if (!self) co_return;
    co_await startCollectRewards(false);
}

Engine::Task<void> RewardLayoutManager::startCollectRewards(bool reverse) {
    Engine::Ref<RewardLayoutManager> self(this);
    // The block is up before the collect action runs and comes down after the items are done, so
    // it also covers the time in which the screen closes.
    setTouchBlock(true);
    if (container) {
        ObjectPoolExtensions::Recycle(container.get());
        container = nullptr;
    }
    // Runs a copy, because the action may set a new collectAction.
    if (auto action = collectAction) action();
    co_await collectRewards(reverse);
    if (!self) co_return;
    setTouchBlock(false);
}

Engine::Task<void> RewardLayoutManager::collectRewards(bool reverse) {
    // Without the home screen's targets nothing flies and the items stay.
    if (!HasCollectTargets()) co_return;
    Engine::Ref<RewardLayoutManager> self(this);
    const size_t n = items.size();
    std::vector<Engine::Task<void>> running;
    for (size_t k = 0; k < n; ++k) {
        // In reverse the last item goes first: with three items, k = 0 takes index 2.
        RewardLayoutItem* item = items[reverse ? n - 1 - k : k].get();
        if (item) running.push_back(item->collectAnimToRectTransform(collectMoveTime, nullptr, 0, 1));
    }
    if (!running.empty()) co_await std::move(running.back());
    if (!self) co_return;
    // Collected items have gone back to their pool by themselves. References kept here would make
    // the next initRewards recycle them a second time.
    items.clear();
    co_await Engine::NextFrame();
}

void RewardLayoutManager::finishFlow() {
    if (UIBlackBlockPanel* dim = UIBlackBlockPanel::instance.get()) {
        // From here a tap on the dim no longer reaches the presentation.
        dim->blockAction = nullptr;
        // The next dialog may already be open: the dim goes back to what the open screens ask for.
        if (Orvane::UI::UIManager* screens = Orvane::UI::UIManager::Instance.get()) screens->refreshBlock();
        else dim->Hide();
    }
    // Enables the screen's button again and lets go of it.
    setTapPanel(nullptr);
}

Engine::Task<void> RewardLayoutManager::startBoxRewardAnim(Engine::Transform* root, Engine::Vector2 fPos, float fScale,
                                                           ChestType cType, std::vector<RewardData> rList,
                                                           LayoutGroupType lType) {
    Engine::Ref<RewardLayoutManager> self(this);
    // Raising the number first makes an older flow stop at its next check, before it can act on
    // the state set up below.
    const int flow = ++flow_;
    isRewardLayout = false;
    fitToScreen();
    Engine::Vector3 rootPos = root ? root->position() : Engine::Vector3::Zero();
    Engine::Vector2 offset{rootPos.x, rootPos.y};
    // Comes before initRewards, which sizes the icons by the chosen group's slots.
    initLayoutGroup(lType, offset);
    setTapInteractable(false);
    initContainer(root, cType, fPos, fScale);
    initRewards(rList, offset);
    hidePrompt();
    setTouchBlock(false);

    // Kept locally because `container` may be replaced or cleared during the waits.
    Engine::Ref<RewardContainer> box = container;
    if (box) co_await box->moveToPos(moveTime);
    if (!self || flow != flow_) co_return;
    showPrompt(tapToOpenString);
    co_await waitForTap();
    if (!self || flow != flow_) co_return;
    if (box) {
        co_await box->openRewards();
    } else {
        // No container to open: the rewards come out at once.
        rewardsLayoutAnim().Forget();
    }
    if (!self || flow != flow_) co_return;
    co_await waitForTapCollect();
    if (!self || flow != flow_) co_return;
    finishFlow();
    co_await AsyncHelp::Delay(0.5f);
    // A flow started within this half second takes over the completion as well: the action is not
    // run here and stays set for the newer flow, unless it is replaced.
    if (!self || flow != flow_) co_return;
    onComplete();
}

Engine::Task<void> RewardLayoutManager::startGridRewardAnim(std::vector<RewardData> rList, LayoutGroupType lType) {
    Engine::Ref<RewardLayoutManager> self(this);
    const int flow = ++flow_;
    isRewardLayout = false;
    // The grid stands in the middle of the screen.
    const Engine::Vector2 centre = fitToScreen();
    initLayoutGroup(lType, centre);
    setTapInteractable(false);
    // The grid has no container, so one left by a box flow goes back to its pool.
    if (container) {
        ObjectPoolExtensions::Recycle(container.get());
        container = nullptr;
    }
    initRewards(rList, centre);
    hidePrompt();
    setTouchBlock(false);
    // Items are put on their slots first and grow there. As this is awaited, the rewards are in
    // place before the tap is asked for.
    co_await rewardsLayoutNotMoveAnim(false);
    if (!self || flow != flow_) co_return;
    co_await waitForTapCollect();
    if (!self || flow != flow_) co_return;
    finishFlow();
    co_await AsyncHelp::Delay(0.5f);
    if (!self || flow != flow_) co_return;
    onComplete();
}

namespace {

/// Slot sets for 1 to 8 rewards: entry N-1 holds N slots placed by `place(i, n)`.
RewardPosGroup* AddPosGroup(Engine::GameObject* parent, std::string_view name,
                            Engine::Vector2 (*place)(int i, int n), Engine::Vector2 slotSize) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, {0, 0}, {1080, 1920});
    auto* group = root->AddComponent<RewardPosGroup>();
    for (int n = 1; n <= 8; ++n) {
        Engine::GameObject* set = ScreenTemplate::AddObject(root, "Set" + std::to_string(n), {0, 0}, {1080, 1920});
        for (int i = 0; i < n; ++i) ScreenTemplate::AddObject(set, "Slot" + std::to_string(i), place(i, n), slotSize);
        // Added in rising order, because getTargetPos and initRewards ask for a set by the reward
        // count minus one.
        group->posGroupList.emplace_back(set->transform());
    }
    return group;
}

Engine::Vector2 CurveSlot(int i, int n) {
    // An arch over the container: the middle slots stand highest.
    float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 170;
    // For three slots x is -170, 0 and 170, which gives y about 285, 320 and 285.
    float y = 320 - 0.0012f * x * x;
    return {x, y};
}

// Up to four slots share one row; more are split into two, with the odd one in the upper row. Each
// row is centred by its own length. For n = 5 there are 3 columns, and i = 3 is the first of two
// in the lower row, at (-110, -120). `n` must be at least 1, as `cols` is a divisor.
Engine::Vector2 GridSlot(int i, int n) {
    int cols = n <= 4 ? n : (n + 1) / 2;
    int row = i / cols, col = i % cols;
    int inRow = std::min(cols, n - row * cols);
    int rows = (n + cols - 1) / cols;
    return {(static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * 220,
            (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * 240};
}

// A column with the first slot on top: three slots stand at y 160, 0 and -160.
Engine::Vector2 LadderSlot(int i, int n) { return {0, (static_cast<float>(n - 1) / 2 - static_cast<float>(i)) * 160}; }

// One centred row: two slots stand at x -95 and 95.
Engine::Vector2 MiddleSlot(int i, int n) { return {(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 190, 0}; }

RewardContainer* AddContainer(Engine::GameObject* parent, std::string_view name) {
    Engine::Image* image = ScreenTemplate::AddImage(parent, name, {0, 0}, {360, 360});
    ScreenTemplate::SetSprite(image, "ui/chest");
    // A tap on the chest is a tap on the presentation's tap area beneath it.
    image->setRaycastTarget(false);
    Engine::GameObject* go = image->gameObject();
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 0, true);
    animator->AddState("Appear", 0.5f);
    // Events and states are tied to their users by plain strings, so a renamed one is not caught
    // by the compiler.
    animator->AddEvent("Appear", {0.45f, "playJumpSound"});
    animator->AddState("Open", 0.8f);
    animator->AddEvent("Open", {0.1f, "playOpenSound"});
    animator->AddEvent("Open", {0.4f, "ShowRewards"});
    animator->AddEvent("Open", {0.45f, "ShowRewardParticles"});
    auto* relay = go->AddComponent<RewardContainerAnimator>();
    relay->anim = animator;
    auto* box = go->AddComponent<RewardContainer>();
    box->anim = relay;
    return box;
}

PassRewardIconItem* AddIcon(Engine::GameObject* parent, std::string_view name, Engine::Vector2 textAt) {
    Engine::GameObject* frame = ScreenTemplate::AddObject(parent, name, {0, 0}, {150, 150});
    auto* icon = frame->AddComponent<PassRewardIconItem>();
    icon->icon = ScreenTemplate::AddImage(frame, "Icon", {0, 0}, {150, 150});
    icon->icon->setRaycastTarget(false);
    // Both texts share one position, so showing them together would overlap them.
    icon->countText = ScreenTemplate::AddText(frame, "Count", "", textAt, {200, 50});
    icon->countUnlimitedText = ScreenTemplate::AddText(frame, "Duration", "", textAt, {200, 50});
    return icon;
}

} // namespace

RewardLayoutManager* RewardLayoutManager::Create() {
    Engine::GameObject* go = Engine::GameObject::Create("RewardLayoutManager");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->setOverrideSorting(true);
    // With its own order of 900, the presentation draws over canvases of a lower one.
    canvas->setSortingOrder(900);
    auto* manager = go->AddComponent<RewardLayoutManager>();
    manager->tapToOpenString = "Tap to open";
    manager->tapToClaimString = "Tap to claim";

    Engine::GameObject* groups = ScreenTemplate::AddObject(go, "PosGroups", {0, 0}, {1080, 1920});
    // The order must follow LayoutGroupType, whose value initLayoutGroup uses as the index.
    manager->posGroupArray = {AddPosGroup(groups, "Curve", CurveSlot, {150, 150}),
                              AddPosGroup(groups, "Grid", GridSlot, {170, 170}),
                              AddPosGroup(groups, "Ladder", LadderSlot, {130, 130}),
                              AddPosGroup(groups, "Middle", MiddleSlot, {150, 150})};

    Engine::GameObject* block = ScreenTemplate::AddImage(go, "Block", {0, 0}, {1080, 1920})->gameObject();
    block->SetActive(false);
    manager->block = block;

    // Templates live under an inactive node; the pools hand out copies.
    Engine::GameObject* templates = ScreenTemplate::AddObject(go, "Templates", {0, 0}, {0, 0});
    templates->SetActive(false);
    // These counts fit ContainerTemplate: kinds 0 to 5 get their own box and 10 and 11 their own
    // chest, while kind 8, for example, falls back to the last box.
    for (int i = 0; i < 6; ++i) manager->boxList.emplace_back(AddContainer(templates, "Box" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) manager->chestList.emplace_back(AddContainer(templates, "Chest" + std::to_string(i)));
    manager->specialList.emplace_back(AddContainer(templates, "BankBox"));

    Engine::GameObject* itemGo = ScreenTemplate::AddObject(templates, "RewardItem", {0, 0}, {150, 150});
    auto* item = itemGo->AddComponent<RewardLayoutItem>();
    // The icons stand beside the item, not under it, so spawning an item does not copy them;
    // initItem takes one from the pool instead.
    item->iCenter = AddIcon(templates, "IconCenter", {0, -95});
    item->iBottom = AddIcon(templates, "IconBottom", {0, -95});
    // initItem copies this local position, so icons of the bottom style sit 30 units lower.
    item->iBottom->transform()->setLocalPosition({0, -30, 0});
    item->bottomStyleList = {InventoryItemType::UnlimitedLife, InventoryItemType::DoubleWeekly};
    item->appearParticle =
        ScreenTemplate::AddObject(templates, "AppearParticle", {0, 0}, {200, 200})->AddComponent<ParticlePlayer>();
    manager->itemTemplate = item;
    return manager;
}
