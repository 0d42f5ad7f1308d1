/*
 * Moves toys into a row of slots and clears matches out of it in a repeating cycle. The row order
 * is MatchLogic's targetIndexList, from which slot positions are worked out. RefreshSlots slides
 * the toys, waits and then starts matchTargetsToy; MatchAnim flies a found match together and pops
 * it while the row is laid out again, until a pass finds none. Update supplies the idle motion.
 * Coroutines and tween callbacks hold a Ref, because the view or a toy may be destroyed while they
 * wait.
 */
#include "board/TargetView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoardPicture.h"
#include "board/IBoardHost.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"
#include "shell/GameUtils.h"

using namespace Engine;
using Tweening::Tweens;

namespace {

// A toy without an item counts as not special.
bool IsSpecialToy(const Toy* toy) { return toy->toyItem && ToyItems::IsSpecialItem(toy->toyItem->id); }

} // namespace

// The tuning is static and shared by the toys of every row, so the view that ran this last decides
// how they pop.
void TargetView::initView() {
    initRawImage();
    // The toys' match pop follows the row that is shown.
    Toy::matchTuning = {matchExplodeLargeScaleRate, matchExplodeLargeAnimTime, matchExplodeSmallScaleRate,
                        matchExplodeSmallAnimTime};
}

void TargetView::initRawImage() { BoardPicture::Show(targetCamera, targetRawImage.get(), renderTexture); }

void TargetView::initSlots(int count) {
    FillSlots(count, MatchLogic::instance && MatchLogic::instance->currentSlotsMax == SLOTS_MAX::EIGHT);
}

Vector3 TargetView::getLayoutWorldPosByIndex(int index, Vector3 toyShowOffset) const {
    return SlotPoint(index, toyShowOffset, transform()->position().y);
}

// The row shrinks only when the current ratio is below the design ratio. With design 0.5, current
// 0.4, modeScale 1.3 and layoutScale 1 the result is 0.8 * 1.3 = 1.04.
float TargetView::RowScale() const {
    float design = GameUtils::GetResolutionRatio();
    float current = GameUtils::GetCurRatio();
    float k = design <= current ? 1.0f : current / design;
    return k * Toy::modeScale * layoutScale;
}

// The toy's index has to be in targetIndexList before this call: the re-lay takes its positions
// from that list and does not move a toy that is absent from it.
void TargetView::addToTargetSlot(Toy* toy) {
    ++matchCount;
    toy->changeLayer(LayerMask::LayerToName(gameObject()->layer()));
    toy->rotationAngles = rotationAngles;
    toy->speed = static_cast<float>(moveSpeed);
    if (targetNode) toy->transform()->SetParent(targetNode, true);
    toy->setShadow(false);
    RefreshSlots();
}

// isMoving stays true across replaced re-lays, since a killed sequence does not reach the step
// that clears it.
void TargetView::RefreshSlots() {
    if (!MatchLogic::instance) return;
    int n = static_cast<int>(MatchLogic::instance->targetIndexList.size());
    isMoving = true;
    // Killing the running re-lay drops its end step: only the last re-lay starts a match pass.
    if (moveTween) moveTween->Kill(false);
    Ref<TargetView> self(this);
    auto seq = Tweens::Sequence();
    moveTween = seq;
    seq->AppendCallback([self, n] {
        if (TargetView* v = self.get()) v->Relay(n);
    });
    seq->AppendInterval(moveToTargetTime);
    seq->AppendCallback([self] {
        TargetView* v = self.get();
        if (!v) return;
        // The pass is started before isMoving drops, so that hasMatching can take over in
        // IsMoving().
        if (BoardHost::IsGaming()) v->matchTargetsToy().Forget();
        v->isMoving = false;
    });
}

void TargetView::Relay(int n) {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic) return;
    const auto& row = logic->targetIndexList;
    float rowScale = RowScale();
    // n was counted when the re-lay was requested; the second bound covers a row that has become
    // shorter since.
    for (int i = 0; i < n && i < static_cast<int>(row.size()); ++i) {
        int idx = row[static_cast<size_t>(i)];
        Toy* toy = FindToy(idx);
        if (!toy || idx < 0 || idx >= static_cast<int>(logic->toyDataList.size())) continue;
        // Matched toys belong to MatchAnim's flight; a slide here would pull them back to their
        // slots.
        if (logic->toyDataList[static_cast<size_t>(idx)]->isMatching) continue;
        bool special = IsSpecialToy(toy);
        Transform* t = toy->transform();
        bool wasIdle = toy->isIdleState;
        // An idle toy whose model is its own node is held at its slot by the idle motion: let it slide.
        if (ModelNode(toy) == t) toy->setIdle(false);
        Ref<Toy> ref(toy);
        Tweening::DOMove(t, getLayoutWorldPosByIndex(i, toy->showOffset), moveToTargetTime)
            ->SetTimeScale(toy->speed)
            ->OnComplete([ref, special] {
                // Special toys are not made idle on landing, so the idle motion does not take them
                // over here.
                if (Toy* done = ref.get(); done && !special) done->setIdle(true);
            });
        if (special) {
            Transform* model = ModelNode(toy);
            Vector3 e = model->localEulerAngles();
            e.x += targetNode ? targetNode->localEulerAngles().x : 0;
            model->setLocalEulerAngles(e);
            Tweening::DOLocalRotate(t, e, moveToTargetTime)->SetTimeScale(toy->speed);
        }
        Tweening::DOScale(t, rowScale, moveToTargetTime)->SetTimeScale(toy->speed);
        if (!wasIdle) {
            // Aims at the angle the row will have when the slide ends: with the default values the
            // lead on y is -20 * 1 * 0.2 = -4 degrees. Toys that were already idle skip this and
            // keep their angle.
            Vector3 to = special ? Vector3{}
                                 : rotatingEulerAngles + rotationAngles * static_cast<float>(moveSpeed) * moveToTargetTime;
            Tweening::DOLocalRotate(t, to, moveToTargetTime)->SetTimeScale(toy->speed);
        }
    }
}

// When a match is found, hasMatching stays true through the flight and the next re-lay, and is
// cleared by the pass that finds nothing.
Task<void> TargetView::matchTargetsToy() {
    Ref<TargetView> self(this);
    hasMatching = true;
    MatchLogic* logic = MatchLogic::instance;
    std::vector<MatchData> matches;
    if (logic) matches = logic->GetMatchDataList();
    if (matches.empty()) {
        if (matchToyOverAction) matchToyOverAction();
        // The callback may have destroyed the view, so the flag is written only while the handle
        // is alive.
        if (self) hasMatching = false;
        co_return;
    }
    isMatching = true;
    // MatchAnim looks up the slot of the middle toy in targetIndexList, so it is started before
    // DeleteMatchDatas receives the same matches.
    for (const auto& match : matches) MatchAnim(match).Forget();
    logic->DeleteMatchDatas(matches);
    co_await WaitForSeconds(matchAnimMoveTime);
    if (!self) co_return;
    isMatching = false;
    RefreshSlots();
}

// The match is taken by value because the coroutine still reads it after its waits, when the
// caller's list may be gone. An empty match has to leave before the middle element is read.
Task<void> TargetView::MatchAnim(MatchData match) {
    Ref<TargetView> self(this);
    if (match.matchList.empty()) co_return;
    MatchLogic* logic = MatchLogic::instance;
    // A triple meets at its second toy (3 / 2 = 1), a single toy at itself (1 / 2 = 0). If the
    // triple stands at positions 2, 3 and 4, m becomes 3.
    const ToyDataPtr& middle = match.matchList[match.matchList.size() / 2];
    int m = 0;
    if (logic) {
        const auto& row = logic->targetIndexList;
        auto it = std::find(row.begin(), row.end(), middle->index);
        m = it == row.end() ? 0 : static_cast<int>(it - row.begin());
    }
    Vector3 target = getLayoutWorldPosByIndex(m, {});
    std::vector<Ref<Toy>> flying;
    for (const auto& record : match.matchList) {
        Toy* toy = FindToy(record->index);
        if (!toy) continue;
        // Stops a slide that is still running, so it does not compete with the flight to the
        // meeting point.
        Tweens::Kill(toy->transform());
        toy->setIdle(false);
        Tweening::DOMove(toy->transform(), target, matchAnimMoveTime)->SetEase(matchAnimMoveEase);
        flying.emplace_back(toy);
    }
    if (logic && logic->matchToyAction) logic->matchToyAction();
    co_await WaitForSeconds(matchAnimMoveTime);
    if (!self) co_return;
    std::vector<Toy*> popped;
    for (auto& ref : flying)
        if (Toy* toy = ref.get()) {
            RemoveToy(toy);
            popped.push_back(toy);
            toy->setDisappear(true);
        }
    co_await WaitForSeconds(matchExplodeParticleWaitTime);
    if (!self) co_return;
    if (matchToyAction) {
        --matchCount;
        // A position past the end of slotList2 uses extraSlot; without an anchor the effect point
        // is the zero vector.
        Transform* anchor = m < static_cast<int>(slotList2.size()) ? slotList2[static_cast<size_t>(m)] : extraSlot;
        Vector3 slotPoint = anchor ? anchor->position() : Vector3{};
        // The pop may have removed the objects by now; the list names what was matched.
        std::vector<Toy*> alive;
        for (auto& ref : flying)
            if (Toy* toy = ref.get()) alive.push_back(toy);
        matchToyAction(alive, slotPoint, matchCount < 1);
    }
    for (const auto& record : match.matchList) record->isMatching = false;
}

// Places the toy at once and starts no re-lay, so no match pass follows from here. A toy missing
// from the list goes to the position after the last one: with two toys in the row that is index 2.
void TargetView::moveToTargetSlotWithOutTweenForGuide(Toy* toy) {
    ++matchCount;
    toy->changeLayer(LayerMask::LayerToName(gameObject()->layer()));
    toy->rotationAngles = rotationAngles;
    toy->speed = static_cast<float>(moveSpeed);
    if (targetNode) toy->transform()->SetParent(targetNode, true);
    int pos = 0;
    if (MatchLogic::instance) {
        const auto& row = MatchLogic::instance->targetIndexList;
        auto it = std::find(row.begin(), row.end(), toy->index);
        pos = it == row.end() ? static_cast<int>(row.size()) : static_cast<int>(it - row.begin());
    }
    toy->transform()->setPosition(getLayoutWorldPosByIndex(pos, toy->showOffset));
    float s = RowScale();
    toy->transform()->setLocalScale({s, s, s});
    Vector3 angles = rotatingEulerAngles + rotationAngles * static_cast<float>(moveSpeed) * moveToTargetTime;
    if (!GameConfig::IsBarItemStable()) angles += toy->showAngles;
    toy->transform()->setLocalEulerAngles(angles);
    // Has to follow setPosition, because setIdle records the current position as the rest point.
    toy->setIdle(true);
    toy->setShadow(false);
}

void TargetView::clearView() {
    for (auto& ref : toys)
        if (Toy* toy = ref.get()) toy->setDisappear(false);
    toys.clear();
    matchCount = 0;
}

void TargetView::Update() {
    MatchLogic* logic = MatchLogic::instance;
    if (!logic) return;
    if (GameConfig::IsBarItemStable()) {
        double t = Time::realtimeSinceStartup();
        double d = Physics::fixedDeltaTime();
        // Each toy runs fixedDeltaTime * stableSpace ahead of the one before it, which makes a
        // wave along the row within plus or minus stableRange. The phase is worked out in double
        // because a float loses such small steps as the running time grows.
        BobToys(logic->targetIndexList, [&](size_t i) {
            const double phase = t + d * static_cast<double>(i) * stableSpace;
            return static_cast<float>(std::sin(stableSpeed * phase)) * stableRange;
        });
        return;
    }
    if (toys.empty()) return;
    float dt = Time::deltaTime();
    SpinToys(rotationAngles * static_cast<float>(moveSpeed) * dt);
}

void TargetView::OnDestroy() {
    if (moveTween) moveTween->Kill(false);
    if (renderTexture) RenderTexture::ReleaseTemporary(renderTexture);
}
