// RewardStatusIconItem: a pass cell's looks, icon and animations.
#include "pass/RewardStatusIconItem.h"

#include "core/flow/AsyncHelp.h"
#include "home/ChestLogic.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/SetActiveInAnimEvent.h"
#include "ui/UIHelp.h"

namespace {

// Drives a reward cell by switching one of four look objects on and passing icon, padlock and
// animation requests to the components it holds. `AddTo` builds the objects and fills the
// references; the update and play methods then work through those references and skip the optional
// parts that are empty. The numeric value of a `RewardStates` entry is the index into
// `statusNodes`, so the enum and the array must keep the same order. `updateStatus` records the
// state, while the play methods change what is seen and leave `status` alone. Taps reach the owner
// through two replaceable callbacks.
void Play(const Engine::Ref<Engine::Animator>& animator, const char* state) {
    if (animator) AsyncHelp::PlayAnim(animator.get(), state, true).Forget();
}

} // namespace

// Each reference is exchanged for the one the clone map gives, so that the copy drives its own
// objects and not those of the cell it was copied from. A new reference member that points into
// the cell has to be added here too.
void RewardStatusIconItem::RemapReferences(const Engine::CloneMap& map) {
    rewardItem = map.Map(rewardItem.get());
    rewardTypeItem = map.Map(rewardTypeItem.get());
    for (auto& node : statusNodes) node = map.Map(node.get());
    lockSign = map.Map(lockSign.get());
    claimAnim = map.Map(claimAnim.get());
    checkAnim = map.Map(checkAnim.get());
    itemBtn = map.Map(itemBtn.get());
    claimBtn = map.Map(claimBtn.get());
    for (auto& anchor : collectTrans) anchor = map.Map(anchor.get());
    // The copy's taps are its own row's.
    itemAction = nullptr;
    claimAction = nullptr;
}

// The handlers read `itemAction` and `claimAction` at the moment of the tap, so a callback may be
// set or replaced later without wiring the buttons again. A tap with no callback set does nothing.
void RewardStatusIconItem::Awake() {
    Engine::Ref<RewardStatusIconItem> self(this);
    UIHelp::SetOnClick(itemBtn.get(), [self] {
        if (self && self->itemAction) self->itemAction();
    });
    UIHelp::SetOnClick(claimBtn.get(), [self] {
        if (self && self->claimAction) self->claimAction();
    });
}

// The reward's type is first translated to the inventory's item type, which both kinds of icon
// component take. `rewardItem` wins when both are set, and with neither the call has no effect.
// `fitImage` and `fitText` matter to `rewardItem` only.
void RewardStatusIconItem::updateRewardItem(const RewardData& reward, bool fitImage, bool fitText) {
    const InventoryItemType type = GoldenPassLogic::RewardTypeToInventoryItemType(reward.type);
    if (rewardItem)
        rewardItem->UpdateIcon(type, reward.count, fitImage, fitText, nullptr);
    else if (rewardTypeItem)
        rewardTypeItem->updateReward(type, reward.count, false);
}

// `rewardItem` takes the chest id itself; the fallback knows chests by type, so the id is looked
// up through `ChestLogic` first.
void RewardStatusIconItem::updateChestItem(int chestId, bool fitImage) {
    if (rewardItem)
        rewardItem->UpdateChestIcon(chestId, fitImage);
    else if (rewardTypeItem)
        rewardTypeItem->updateChestByType(static_cast<ChestType>(ChestLogic().GetChestTypeById(chestId)));
}

// Only one of `sprite` and `type` is used: `rewardItem` takes the sprite, the fallback ignores it
// and shows `type` with a count of 1.
void RewardStatusIconItem::updateIconItem(std::shared_ptr<Engine::Sprite> sprite, InventoryItemType type, bool fitImage) {
    if (rewardItem)
        rewardItem->UpdateIconBySprite(std::move(sprite), fitImage);
    else if (rewardTypeItem)
        rewardTypeItem->updateReward(type, 1, true);
}

// Empty entries are skipped, and an index that matches no entry switches every look off. For state
// 2 the entries 0, 1 and 3 go off and 2 goes on.
void RewardStatusIconItem::showOnly(int state) {
    for (int i = 0; i < static_cast<int>(statusNodes.size()); ++i)
        if (statusNodes[static_cast<size_t>(i)]) statusNodes[static_cast<size_t>(i)]->SetActive(i == state);
}

// The padlock is set to its resting pose without the unlock clip; `playUnlockAnim` is the way to
// show the change. A cell without a padlock still gets its status and look.
void RewardStatusIconItem::updateStatus(RewardStates s) {
    status = s;
    showOnly(static_cast<int>(s));
    if (!lockSign) return;
    if (s == RewardStates::Lock)
        lockSign->stayLock();
    else
        lockSign->stayUnlock();
}

// The look goes on before the clip is started, because the glow's animator sits inside the Active
// look.
void RewardStatusIconItem::playClaimAnim(bool animated) {
    showOnly(static_cast<int>(RewardStates::Active));
    Play(claimAnim, animated ? "claimchuxian" : "claimIdle");
}

// `status` is not set here, so a caller that needs it to say Got must also go through
// `updateStatus`.
void RewardStatusIconItem::playGotAnim(bool animated) {
    showOnly(static_cast<int>(RewardStates::Got));
    // This is read after `showOnly`, so the Got look itself is already on; it still counts as
    // inactive when a parent of the cell is hidden, and then no clip is started.
    const auto& got = statusNodes[static_cast<size_t>(RewardStates::Got)];
    if (got && got->activeInHierarchy()) Play(checkAnim, animated ? "freeduihaodonghua" : "freeduihao");
}

// Touches the padlock alone: the look and `status` stay as they were.
void RewardStatusIconItem::playUnlockAnim(bool animated) {
    if (!lockSign) return;
    if (animated)
        lockSign->playUnlockAnim();
    else
        lockSign->stayUnlock();
}

void RewardStatusIconItem::setLockSignSorting(const std::string& layer, int order) {
    if (lockSign) lockSign->setSorting(layer, order);
}

RewardStatusIconItem* RewardStatusIconItem::AddTo(Engine::GameObject* parent, std::string_view name,
                                                  Engine::Vector2 position) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, position, {200, 200});
    auto* cell = root->AddComponent<RewardStatusIconItem>();
    Engine::Image* frame = ScreenTemplate::AddImage(root, "Frame", {0, 0}, {200, 200});
    ScreenTemplate::SetSprite(frame, "goldenpass/cell_frame");
    cell->itemBtn = frame->gameObject()->AddComponent<Engine::Button>();

    Engine::GameObject* iconFrame = ScreenTemplate::AddObject(root, "Reward", {0, 10}, {140, 140});
    auto* icon = iconFrame->AddComponent<PassRewardIconItem>();
    icon->icon = ScreenTemplate::AddImage(iconFrame, "Icon", {0, 0}, {140, 140});
    // The reward and the padlock lie over the frame's button and leave it the taps.
    icon->icon->setRaycastTarget(false);
    icon->countText = ScreenTemplate::AddText(iconFrame, "Count", "", {0, -60}, {180, 44});
    icon->countUnlimitedText = ScreenTemplate::AddText(iconFrame, "Duration", "", {0, -60}, {180, 44});
    // `rewardTypeItem` stays empty in cells built here, so their icon updates all take the
    // `rewardItem` branch.
    cell->rewardItem = icon;

    // Looks by state: locked, not reached, claimable (with its button), claimed.
    Engine::GameObject* lock = ScreenTemplate::AddObject(root, "LockLook", {0, 0}, {200, 200});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(lock, "Shade", {0, 0}, {200, 200}), "goldenpass/cell_shade");
    Engine::GameObject* notActive = ScreenTemplate::AddObject(root, "NotActiveLook", {0, 0}, {200, 200});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(notActive, "Shade", {0, 0}, {200, 200}), "goldenpass/cell_shade");
    Engine::GameObject* active = ScreenTemplate::AddObject(root, "ActiveLook", {0, 0}, {200, 200});
    Engine::Image* glow = ScreenTemplate::AddImage(active, "Glow", {0, 0}, {200, 200});
    ScreenTemplate::SetSprite(glow, "goldenpass/cell_glow");
    glow->setRaycastTarget(false);
    cell->claimAnim = glow->gameObject()->AddComponent<Engine::Animator>();
    // The state names must match the strings `playClaimAnim` passes; the same holds for the check
    // mark's states and `playGotAnim`.
    cell->claimAnim->AddState("claimIdle", 1.0f, true);
    cell->claimAnim->AddState("claimchuxian", 0.5f);
    // On the cell's lower edge, under the reward's count.
    cell->claimBtn = ScreenTemplate::AddButton(active, "ClaimBtn", {0, -112}, {160, 52});
    ScreenTemplate::SetSprite(cell->claimBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
    ScreenTemplate::AddText(cell->claimBtn->gameObject(), "Label", "Claim", {0, 0}, {160, 52});
    Engine::GameObject* got = ScreenTemplate::AddObject(root, "GotLook", {0, 0}, {200, 200});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(got, "Shade", {0, 0}, {200, 200}), "goldenpass/cell_shade");
    Engine::Image* check = ScreenTemplate::AddImage(got, "Check", {0, 0}, {96, 96});
    ScreenTemplate::SetSprite(check, "goldenpass/got_check");
    cell->checkAnim = check->gameObject()->AddComponent<Engine::Animator>();
    cell->checkAnim->AddState("freeduihao", 0, true);
    cell->checkAnim->AddState("freeduihaodonghua", 0.4f);
    // The order is that of `RewardStates`, since `showOnly` picks the look by index.
    cell->statusNodes = {lock, notActive, active, got};
    // The Active look is left out because its claim button needs the taps; its glow was excluded
    // by itself above.
    for (Engine::GameObject* look : {lock, notActive, got})
        for (Engine::Image* image : look->GetComponentsInChildren<Engine::Image>(true)) image->setRaycastTarget(false);

    Engine::GameObject* signObject = ScreenTemplate::AddObject(root, "LockSign", {70, 70}, {60, 72});
    Engine::Image* padlock = ScreenTemplate::AddImage(signObject, "Lock", {0, 0}, {60, 72});
    ScreenTemplate::SetSprite(padlock, "ui/lock");
    padlock->setRaycastTarget(false);
    auto* sign = signObject->AddComponent<LockSign>();
    sign->anim = signObject->AddComponent<Engine::Animator>();
    // The padlock shows in the locked state only; the unlock clip takes it away at its end.
    signObject->AddComponent<SetActiveInAnimEvent>();
    sign->anim->AddState("Lock", 0.05f);
    // The closing "Lock" is the name given to the padlock image, not the state; renaming that
    // child means changing these events as well.
    sign->anim->AddEvent("Lock", {0.01f, "SetActive", 1, 0, "Lock"});
    sign->anim->AddState("Unlock", 0.05f);
    sign->anim->AddEvent("Unlock", {0.01f, "SetActive", 0, 0, "Lock"});
    sign->anim->AddState("UnlockAnim", 0.5f);
    // The event lies at the clip's full 0.5 seconds, so the padlock stays visible while it plays,
    // whereas the short "Unlock" state hides it after 0.01.
    sign->anim->AddEvent("UnlockAnim", {0.5f, "SetActive", 0, 0, "Lock"});
    cell->lockSign = sign;

    // Five start points of the flying icons across the cell.
    const float xs[5] = {-60, -30, 0, 30, 60};
    // `xs` has one entry for each slot of `collectTrans` and must grow with it. Slot 0 lands at
    // (-60, 10) and slot 4 at (60, 10).
    for (size_t i = 0; i < cell->collectTrans.size(); ++i)
        cell->collectTrans[i] =
            ScreenTemplate::AddObject(root, "Collect" + std::to_string(i), {xs[i], 10}, {10, 10})->transform();
    return cell;
}
