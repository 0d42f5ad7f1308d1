// GoldenPassProgressItem: a pass step row's drawing, taps and animations.
#include "pass/GoldenPassProgressItem.h"

#include "core/tween/UITweenShortcuts.h"
#include "data/records/DataMng.h"
#include "engine/ui/Canvas.h"
#include "pass/DoubleItemTip.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Draws one row of the pass list from its own copy of a record and turns taps on it into callbacks
// set by the owner. Init copies the record into `data`, then the two cells, the step number and
// the fill are drawn from that copy. The animated updates ask GoldenPassLogic for the current
// status and compare it with `data`, which stands for what was last drawn. An owner that refreshes
// `data` must therefore do so after the animation call, or no change is seen.
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

void Show(const Engine::Ref<Engine::GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

/// The progress screen's canvas order, for lock signs drawn above the list; 0 while it is not open.
int ScreenOrder() {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    auto* screen = screens ? screens->GetUIByName(UIName::GoldenPassProgressUI) : nullptr;
    auto* canvas = screen ? screen->GetComponent<Engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder() : 0;
}

} // namespace

// Swaps the references a copied row took over from its source for the copy's own objects. The
// privilege sprite is left out because it is a shared picture, not part of the row. A new
// reference field must be added here, or the copy would go on driving the source row's object.
void GoldenPassProgressItem::RemapReferences(const Engine::CloneMap& map) {
    rewardItem = map.Map(rewardItem.get());
    passRewardItem = map.Map(passRewardItem.get());
    fillBtn = map.Map(fillBtn.get());
    fillMask = map.Map(fillMask.get());
    activeNode = map.Map(activeNode.get());
    notActiveNode = map.Map(notActiveNode.get());
    orderZero = map.Map(orderZero.get());
    for (auto& text : orderTexts) text = map.Map(text.get());
    lifeText = map.Map(lifeText.get());
    for (auto* anchor : {&tipPos, &tipPos2, &tipPassPos, &tipPassPos2, &tipLevPos, &tipLevPos2})
        *anchor = map.Map(anchor->get());
    // A copy starts without callbacks; the screen's initList sets them on each row it finds in the
    // list.
    boxAction = passAction = gotAction = notActiveAction = nullptr;
    claimAction = nullptr;
    notFillAction = nullptr;
    // Only this copy's share of the tween is let go. Killing it here would stop a fill that runs
    // on the source row.
    fillTween_.reset();
}

// Wires the cells and the fill button to this row. The closures hold a Ref and test it, so a call
// that comes after the row is destroyed does nothing.
void GoldenPassProgressItem::Awake() {
    Engine::Ref<GoldenPassProgressItem> self(this);
    if (rewardItem) {
        rewardItem->itemAction = [self] {
            if (self) self->onItemClick();
        };
        rewardItem->claimAction = [self] {
            if (self) self->onBtnClick();
        };
    }
    if (passRewardItem) {
        passRewardItem->itemAction = [self] {
            if (self) self->onPassItemClick();
        };
        passRewardItem->claimAction = [self] {
            if (self) self->onPassBtnClick();
        };
    }
    UIHelp::SetOnClick(fillBtn.get(), [self] {
        if (self) self->onFillClick();
    });
}

// A null record or one of another type fails the cast, and the row keeps what it shows.
void GoldenPassProgressItem::UpdateData(Orvane::UI::SVData* record) {
    if (auto* step = dynamic_cast<GoldenPassProgressItemData*>(record)) Init(*step);
}

// Works on a copy, so later changes to the screen's record do not show until the row is given the
// record again. Order 0 shows the orderZero node and hides the number; order 7 hides the node and
// writes "7".
void GoldenPassProgressItem::Init(const GoldenPassProgressItemData& record) {
    data = record;
    Show(orderZero, data.order < 1);
    for (auto& text : orderTexts) {
        if (!text) continue;
        text->gameObject()->SetActive(data.order > 0);
        if (data.order > 0) text->setText(std::to_string(data.order));
    }
    updateStatus();
    setReward(data.rewardList, false);
    // The pass list goes last: both setReward calls switch lifeText, so the text ends up following
    // the pass rewards, beside whose cell it sits.
    setReward(data.passRewardList, true);
}

// Ends a running fill tween first, as its next frame would overwrite the height set here.
void GoldenPassProgressItem::setFillHeight(float height) {
    if (fillTween_) fillTween_->Kill();
    fillTween_.reset();
    if (fillMask) fillMask->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// Only NotActive counts as not reached. Active, Got and Lock all show the reached disc and a full
// segment.
void GoldenPassProgressItem::drawReached(RewardStates state) {
    Show(notActiveNode, state == RewardStates::NotActive);
    Show(activeNode, state != RewardStates::NotActive);
    setFillHeight(state == RewardStates::NotActive ? fillMin : fillMax);
}

// Disc and fill follow the free state alone; passState affects nothing but its own cell.
void GoldenPassProgressItem::updateStatus() {
    setState(data.state, false);
    setState(data.passState, true);
    drawReached(data.state);
}

void GoldenPassProgressItem::setState(RewardStates state, bool pass) {
    RewardStatusIconItem* cell = Cell(pass);
    if (!cell) return;
    // The order is read anew on each call, so the lock sign stays 10 above the screen: a canvas
    // order of 200 gives 210, a closed screen gives 10.
    cell->setLockSignSorting("UI", ScreenOrder() + 10);
    cell->updateStatus(state);
}

// Picks one of three looks by the list: empty or a single END entry draws the privilege, one other
// reward draws that reward, two or more draw a chest. The chest id comes from `data`, so `data`
// must be set before this is called.
void GoldenPassProgressItem::setReward(const std::vector<RewardData>& list, bool pass) {
    // The table's privilege code reads as one reward of no kind: it has no icon of its own, so it
    // shows as the privilege, like an empty list.
    const bool privilegeOnly = list.empty() || (list.size() == 1 && list.front().type == RewardType::END);
    Show(lifeText, privilegeOnly);
    RewardStatusIconItem* cell = Cell(pass);
    if (!cell) return;
    if (privilegeOnly)
        cell->updateIconItem(privilege, InventoryItemType::PassPrivilege, true);
    else if (list.size() > 1)
        cell->updateChestItem(pass ? data.passChestId : data.chestId, true);
    else
        cell->updateRewardItem(list.front(), true, false);
}

// Compares the real status with the drawn one. The disc is switched at once, and only a change to
// Active grows the fill.
void GoldenPassProgressItem::updateFillStatusAnim(float seconds, std::function<void()> onComplete) {
    GoldenPassLogic* logic = Logic();
    if (!logic) return;
    const RewardStates real = logic->getStepRewardStatus(data.order, -1);
    Show(notActiveNode, real == RewardStates::NotActive);
    Show(activeNode, real != RewardStates::NotActive);
    if (real == RewardStates::NotActive) {
        setFillHeight(fillMin);
        return;
    }
    // A step already claimed, or one already drawn as Active, keeps its fill as it is, and
    // onComplete is dropped without a call.
    if (real != RewardStates::Active || data.state == RewardStates::Active) return;
    // Puts the fill back to its short length, so the growth has a fixed start: with a row height
    // of 310 it runs from 40 to 310. It also ends an earlier tween.
    setFillHeight(fillMin);
    if (!fillMask) return;
    // The tween drives both axes, so the present width is passed as its own target to keep it
    // unchanged.
    fillTween_ = Tweening::DOSizeDelta(fillMask.get(), {fillMask->sizeDelta().x, fillMax}, seconds);
    Engine::Ref<GoldenPassProgressItem> self(this);
    // The row may be gone by the end of the tween, yet `done` still runs; the caller has to guard
    // its own objects inside it. The tween is released before `done`, so `done` may start another
    // fill.
    fillTween_->OnComplete([self, done = std::move(onComplete)] {
        if (self) self->fillTween_.reset();
        if (done) done();
    });
}

// Moves only the flag, without drawing: at step 4 the row of order 5 becomes the latest. The
// highlight needs this before it looks for its new row.
void GoldenPassProgressItem::updateToRealLastest() {
    GoldenPassLogic* logic = Logic();
    if (logic) data.isLatest = data.order == DataMng::Instance().PassData->Step + 1;
}

// Draws the current states at once and lets the cells animate the difference. `data` is left
// alone, so onItemClaim can write the new states after this call.
void GoldenPassProgressItem::updateToRealStatusAnim() {
    GoldenPassLogic* logic = Logic();
    if (!logic) return;
    const RewardStates o = data.state, op = data.passState;
    const RewardStates s = logic->getStepRewardStatus(data.order, -1);
    const RewardStates p = logic->getStepPassRewardStatus(data.order, -1);
    setState(s, false);
    setState(p, true);
    // The flag given to the cell tells a fresh change from a repeat: drawn NotActive and now
    // Active passes true, drawn Active and still Active passes false. NotActive and Lock have no
    // animation here, and setState has drawn them already.
    auto animate = [](RewardStatusIconItem* cell, RewardStates drawn, RewardStates real) {
        if (!cell) return;
        if (real == RewardStates::Active) cell->playClaimAnim(drawn != RewardStates::Active);
        else if (real == RewardStates::Got) cell->playGotAnim(drawn != RewardStates::Got);
    };
    animate(rewardItem.get(), o, s);
    animate(passRewardItem.get(), op, p);
    // Also ends a fill that is still growing and puts it at its end height.
    drawReached(s);
}

// Relies on data.passState still being Lock from before the purchase; passActivated overwrites it
// only after all rows have been through here.
void GoldenPassProgressItem::updateUnlockStatusAnim() {
    GoldenPassLogic* logic = Logic();
    RewardStatusIconItem* cell = passRewardItem.get();
    if (!logic || !cell) return;
    const RewardStates p = logic->getStepPassRewardStatus(data.order, -1);
    cell->status = p;
    // The cell has its new status by now. The animation is skipped for a row that was not drawn
    // locked or that is still locked.
    if (data.passState != RewardStates::Lock || p == RewardStates::Lock) return;
    cell->playUnlockAnim(true);
    cell->setLockSignSorting("UI", ScreenOrder() + 10);
    // What lies under the lock plays along with the unlock. A step not yet reached plays the
    // unlock alone.
    if (p == RewardStates::Got) cell->playGotAnim(true);
    else if (p == RewardStates::Active) cell->playClaimAnim(true);
}

// The order of the tests decides the answer. A claimed chest reports that it is claimed instead of
// listing its contents, and a claimable chest of two or more rewards lists them, since claiming it
// goes through the claim button in onBtnClick.
void GoldenPassProgressItem::onItemClick() {
    if (data.state == RewardStates::Got) {
        if (gotAction) gotAction(this, false);
    } else if (data.rewardList.size() >= 2) {
        if (boxAction) boxAction(this, false);
    } else if (data.state == RewardStates::Active) {
        if (claimAction) claimAction(this, false, data.rewardList, rewardItem.get());
    } else if (notActiveAction) {
        notActiveAction(this, false);
    }
}

// Same order as for the free cell, with Lock tested after the list size: a locked chest still
// shows its contents, while a locked single reward goes to passAction.
void GoldenPassProgressItem::onPassItemClick() {
    if (data.passState == RewardStates::Got) {
        if (gotAction) gotAction(this, true);
    } else if (data.passRewardList.size() >= 2) {
        if (boxAction) boxAction(this, true);
    } else if (data.passState == RewardStates::Active) {
        if (claimAction) claimAction(this, true, data.passRewardList, passRewardItem.get());
    } else if (data.passState == RewardStates::Lock) {
        if (passAction) passAction(this, true);
    } else if (notActiveAction) {
        notActiveAction(this, true);
    }
}

// Checks no state here; the screen's claimClick asks the logic and ignores a claim that is not
// due.
void GoldenPassProgressItem::onBtnClick() {
    if (claimAction) claimAction(this, false, data.rewardList, rewardItem.get());
}

void GoldenPassProgressItem::onPassBtnClick() {
    if (claimAction) claimAction(this, true, data.passRewardList, passRewardItem.get());
}

// A reached step does not react. The track's transform is passed along as the anchor.
void GoldenPassProgressItem::onFillClick() {
    if (data.state == RewardStates::NotActive && notFillAction) notFillAction(this, fillBtn ? fillBtn->transform() : nullptr);
}

// Builds the template row and returns it with its references filled in; taps are wired in Awake
// and callbacks come from the screen.
GoldenPassProgressItem* GoldenPassProgressItem::AddTo(Engine::GameObject* parent, float height) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, "Item", {0, 0}, {1000, height});
    // Hangs from the content's top edge by its centre.
    static_cast<Engine::RectTransform*>(root->transform())
        ->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1000, height}, {0, -height / 2});
    auto* row = root->AddComponent<GoldenPassProgressItem>();
    // A full segment is as long as the row, so the fills of neighbouring reached rows join into
    // one line.
    row->fillMax = height;
    row->privilege = ScreenTemplate::FindSprite("goldenpass/privilege");

    // The fill segment runs down the middle column, from the row's top.
    Engine::Image* track = ScreenTemplate::AddImage(root, "FillTrack", {0, 0}, {36, height});
    ScreenTemplate::SetSprite(track, "ui/bar_bg");
    Engine::Image* fill = ScreenTemplate::AddImage(root, "FillMask", {0, 0}, {36, height});
    ScreenTemplate::SetSprite(fill, "ui/bar_fill");
    // The fill lies over the track, which carries the button, so it must let taps through.
    fill->setRaycastTarget(false);
    auto* mask = static_cast<Engine::RectTransform*>(fill->transform());
    // With the pivot at the top edge, a change of height grows the fill downwards and its top
    // stays in place.
    mask->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {36, height}, {0, 0});
    row->fillMask = mask;
    row->fillBtn = track->gameObject()->AddComponent<Engine::Button>();

    row->notActiveNode = ScreenTemplate::AddObject(root, "NotActive", {0, 0}, {100, 100});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(row->notActiveNode.get(), "Disc", {0, 0}, {96, 96}),
                              "ui/level_node_locked");
    row->activeNode = ScreenTemplate::AddObject(root, "Active", {0, 0}, {100, 100});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(row->activeNode.get(), "Disc", {0, 0}, {96, 96}),
                              "ui/level_node_done");
    // The discs cover the middle of the track, so they too must let taps through to its button.
    for (Engine::GameObject* node : {row->notActiveNode.get(), row->activeNode.get()})
        node->GetComponentInChildren<Engine::Image>(true)->setRaycastTarget(false);
    row->orderTexts.push_back(ScreenTemplate::AddText(root, "Order", "", {0, 0}, {96, 96}));
    row->orderZero = ScreenTemplate::AddObject(root, "OrderZero", {0, 0}, {96, 96});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(row->orderZero.get(), "Start", {0, 0}, {80, 80}), "ui/star");
    row->orderZero->GetComponentInChildren<Engine::Image>(true)->setRaycastTarget(false);

    row->rewardItem = RewardStatusIconItem::AddTo(root, "FreeCell", {-250, 0});
    row->passRewardItem = RewardStatusIconItem::AddTo(root, "PassCell", {250, 0});
    row->lifeText = ScreenTemplate::AddObject(root, "LifeText", {420, 0}, {140, 80});
    ScreenTemplate::AddText(row->lifeText.get(), "Text", "Max lives", {0, 20}, {140, 40});
    // The ticket's life cap, written each time the text shows.
    row->lifeText->AddComponent<GoldenPassMaxLife>()->lifeText =
        ScreenTemplate::AddText(row->lifeText.get(), "Count", "", {0, -20}, {140, 40});

    // Each tip spot comes as a pair, one above and one below its target: 100 either way for the
    // cells, 60 for the step number. Both are handed to the tip.
    row->tipPos = ScreenTemplate::AddObject(root, "TipPos", {-250, 100}, {10, 10})->transform();
    row->tipPos2 = ScreenTemplate::AddObject(root, "TipPos2", {-250, -100}, {10, 10})->transform();
    row->tipPassPos = ScreenTemplate::AddObject(root, "TipPassPos", {250, 100}, {10, 10})->transform();
    row->tipPassPos2 = ScreenTemplate::AddObject(root, "TipPassPos2", {250, -100}, {10, 10})->transform();
    row->tipLevPos = ScreenTemplate::AddObject(root, "TipLevPos", {0, 60}, {10, 10})->transform();
    row->tipLevPos2 = ScreenTemplate::AddObject(root, "TipLevPos2", {0, -60}, {10, 10})->transform();
    return row;
}
