// PKSlotsComponent: slot positions, the move sequence, match passes and their flights, idle motion.
#include "versus/PKSlotsComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/Toy.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "shell/GameConfig.h"
#include "shell/GameUtils.h"
#include "versus/PKMatchLogic.h"

using namespace Engine;
using Tweening::Tweens;

namespace {

// Runs one side's row as a loop: RefreshSlots slides the toys to their slots, waits for the move
// and starts a match pass, which launches the flights, takes the matches out of the logic and
// refreshes again. The loop ends with a pass that finds no match and checks for a win or a full
// row. The logic's targetIndexList gives the order of the row. Coroutines compare generation_
// after each wait, so clearView and OnDestroy stop them by raising it.
bool Gaming() { return PKGameCtrl::HasInstance() && PKGameCtrl::Instance().isGaming; }

} // namespace

void PKSlotsComponent::SetMatchLogic(PKMatchLogic* logic) { matchLogic = logic; }

// A row with no logic bound counts as the player's.
bool PKSlotsComponent::IsSelf() const { return matchLogic ? matchLogic->isSelf : true; }

void PKSlotsComponent::initSlots(int count) {
    FillSlots(count, matchLogic && matchLogic->currentSlotsMax == SLOTS_MAX::EIGHT);
}

Vector3 PKSlotsComponent::getLayoutWorldPosByIndex(int index, Vector3 toyShowOffset) const {
    return SlotPoint(index, toyShowOffset, transform()->position().y);
}

float PKSlotsComponent::RowScale(const Toy* toy) const {
    const float ratio = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
    // Screens narrower than the reference ratio shrink the row in proportion: at 80% of it f is
    // 0.8, and an opponent's toy gets 0.8 * 0.7 = 0.56 before the model and layout scales.
    const float f = ratio >= GameUtils::resolutionRatio ? 1.0f : ratio / GameUtils::resolutionRatio;
    const float r = toy && !toy->isBelongsToSelf ? OtherRowScale : 1.0f;
    // The base toy size without the remote size multiplier.
    return f * r * Toy::modeScale * layoutScale;
}

void PKSlotsComponent::addToTargetSlot(Toy* toy, float animSpeed) {
    if (!toy) return;
    toy->changeLayer(LayerMask::LayerToName(gameObject()->layer()));
    toy->rotationAngles = {gameConstants.rotationAngles[0], gameConstants.rotationAngles[1], gameConstants.rotationAngles[2]};
    // Keeps the world position, so the slide starts from where the toy is now.
    if (targetNode) toy->transform()->SetParent(targetNode, true);
    toy->setShadow(false);
    RefreshSlots(animSpeed);
}

void PKSlotsComponent::RefreshSlots(float animSpeed) {
    if (!matchLogic) return;
    // The speed divides the interval below, so zero or less falls back to normal speed.
    if (animSpeed <= 0) animSpeed = 1;
    // A copy: the sequence lays out the row as it is now, even if the logic changes it before the
    // callback runs.
    std::vector<int> row = matchLogic->targetIndexList;
    isMoving = true;
    // A killed sequence drops its pending steps: only the newest move starts a pass.
    if (moveTween) moveTween->Kill(false);
    Ref<PKSlotsComponent> self(this);
    auto seq = Tweens::Sequence();
    moveTween = seq;
    seq->AppendCallback([self, row, animSpeed] {
        if (PKSlotsComponent* s = self.get()) s->Relay(row, animSpeed);
    });
    // Shortened like the tweens that Relay starts: at speed 2 the 0.2 s move and this wait both
    // take 0.1 s.
    seq->AppendInterval(moveToTargetTime / animSpeed);
    seq->AppendCallback([self, animSpeed] {
        PKSlotsComponent* s = self.get();
        if (!s) return;
        // The pass starts before isMoving falls, so that hasMatching takes over and IsMoving()
        // does not turn false between the two.
        if (Gaming()) s->matchTargetsToy(animSpeed).Forget();
        s->isMoving = false;
    });
}

void PKSlotsComponent::Relay(const std::vector<int>& row, float animSpeed) {
    if (!matchLogic) return;
    const Vector3 rot{gameConstants.rotationAngles[0], gameConstants.rotationAngles[1], gameConstants.rotationAngles[2]};
    for (size_t i = 0; i < row.size(); ++i) {
        Toy* toy = FindToy(row[i]);
        auto data = matchLogic->Find(row[i]);
        // Toys in a match belong to their flight, and a slide would pull against it. A skipped toy
        // still uses up its position i, so the others do not shift.
        if (!toy || !data || data->isMatching) continue;
        Transform* t = toy->transform();
        // Read before setIdle below can change it.
        const bool wasIdle = toy->isIdleState;
        // A toy whose model is its own node is held at its slot while idle: let it slide.
        if (ModelNode(toy) == t) toy->setIdle(false);
        Ref<Toy> ref(toy);
        Tweening::DOMove(t, getLayoutWorldPosByIndex(static_cast<int>(i), toy->showOffset), moveToTargetTime)
            ->SetTimeScale(animSpeed)
            ->OnComplete([ref] {
                if (Toy* done = ref.get()) done->setIdle(true);
            });
        Tweening::DOScale(t, RowScale(toy), moveToTargetTime)->SetTimeScale(animSpeed);
        // Only toys that were not yet waiting turn on the way. rot * moveSpeed is the rate per
        // second that Update also spins with.
        if (!wasIdle)
            Tweening::DOLocalRotate(t, rotatingEulerAngles + rot * gameConstants.moveSpeed * moveToTargetTime,
                                    moveToTargetTime)
                ->SetTimeScale(animSpeed);
    }
}

Task<void> PKSlotsComponent::matchTargetsToy(float animSpeed) {
    Ref<PKSlotsComponent> self(this);
    const int gen = generation_;
    if (!matchLogic) co_return;
    hasMatching = true;
    std::vector<MatchData> matches = matchLogic->GetMatchDataList();
    if (matches.empty()) {
        // The win is checked first, so a cleared board counts as won before a full row is looked
        // at.
        if (matchLogic->checkWin())
            Win();
        else if (matchLogic->checkOutOfSlotsWithOutMatch())
            Lose();
        // The report above can end the duel and destroy this row, hence the check.
        if (self) hasMatching = false;
        co_return;
    }
    // The flights start before the matches are deleted, because MatchAnim looks up the middle
    // toy's position in the row. Once deleted, it would not be found and the flight would go to
    // position 0.
    for (const auto& match : matches) MatchAnim(match, animSpeed).Forget();
    matchLogic->DeleteMatchDatas(matches);
    // Waits for the flight only, not for the explosion, before the row closes up. hasMatching
    // stays true until a later pass finds nothing.
    co_await WaitForSeconds(gameConstants.matchAnimMoveTime / animSpeed);
    if (!self || gen != generation_) co_return;
    RefreshSlots(animSpeed);
}

// The match is taken by value because this animation can outlast the pass that started it.
Task<void> PKSlotsComponent::MatchAnim(MatchData match, float animSpeed) {
    Ref<PKSlotsComponent> self(this);
    const int gen = generation_;
    if (match.matchList.empty() || !matchLogic) co_return;
    // The second record is the meeting point: a triple at positions 2, 3 and 4 flies to 3. A
    // single record is its own middle.
    const ToyDataPtr& middle = match.matchList[match.matchList.size() > 1 ? 1 : 0];
    const auto& row = matchLogic->targetIndexList;
    auto it = std::find(row.begin(), row.end(), middle->index);
    const int m = it == row.end() ? 0 : static_cast<int>(it - row.begin());
    const Vector3 target = getLayoutWorldPosByIndex(m, {});
    std::vector<Ref<Toy>> flying;
    for (const auto& record : match.matchList) {
        Toy* toy = FindToy(record->index);
        if (!toy) continue;
        // A slide still running would move the toy against the flight.
        Tweens::Kill(toy->transform());
        toy->setIdle(false);
        Tweening::DOMove(toy->transform(), target, gameConstants.matchAnimMoveTime)
            ->SetEase(matchAnimMoveEase)
            ->SetTimeScale(animSpeed);
        flying.emplace_back(toy);
    }
    if (matchLogic->matchToyAction) matchLogic->matchToyAction();
    // The hold before the explosion does not follow the replay's speed.
    co_await WaitForSeconds(gameConstants.matchAnimMoveTime);
    if (!self || gen != generation_) co_return;
    for (auto& ref : flying)
        if (Toy* toy = ref.get()) {
            RemoveToy(toy);
            toy->setDisappear(true);
        }
    co_await WaitForSeconds(gameConstants.matchExplodeParticleWaitTime);
    if (!self || gen != generation_) co_return;
    // The effect counts the toys found and flown, which can be fewer than the records of the
    // match.
    if (!flying.empty() && matchEffectAction) {
        // A position past the slot list uses the extra slot: with 7 widgets, m = 6 takes the last
        // one and m = 7 takes extraSlot. With no anchor the point is the origin.
        Transform* anchor = m < static_cast<int>(slotList.size()) ? slotList[static_cast<size_t>(m)] : extraSlot;
        Vector3 point = anchor ? anchor->position() - layoutOffsetY : Vector3{};
        matchEffectAction(static_cast<int>(flying.size()), point, animSpeed);
    }
    // Until here Relay passes these records over.
    for (const auto& record : match.matchList) record->isMatching = false;
}

void PKSlotsComponent::Win() { PKGameCtrl::Instance().SomeBodyWin(IsSelf()); }

void PKSlotsComponent::Lose() { PKGameCtrl::Instance().SomeBodyOutOfSpace(IsSelf()); }

void PKSlotsComponent::clearView() {
    // Passes and flights that are waiting now see a newer generation when they resume and stop
    // before touching the row.
    ++generation_;
    if (moveTween) moveTween->Kill(false);
    moveTween.reset();
    isMoving = hasMatching = false;
    // Passing false skips the explosion.
    for (auto& ref : toys)
        if (Toy* toy = ref.get()) toy->setDisappear(false);
    toys.clear();
}

void PKSlotsComponent::Update() {
    if (!matchLogic || !Gaming() || matchLogic->targetIndexList.empty()) return;
    if (GameConfig::IsBarItemStable()) {
        const double t = Time::realtimeSinceStartup();
        const double d = Time::deltaTime();
        BobToys(matchLogic->targetIndexList, [&](size_t i) {
            // Each position runs ahead of the one before by deltaTime * stableSpace seconds, so
            // the row moves as a wave: at 0.02 s a frame, position 3 is 0.06 * stableSpace ahead
            // of position 0.
            return gameConstants.stableRange *
                   static_cast<float>(std::sin((t + d * static_cast<double>(i) * gameConstants.stableSpace) *
                                               gameConstants.stableSpeed));
        });
        return;
    }
    const float d = Time::deltaTime();
    const Vector3 rot{gameConstants.rotationAngles[0], gameConstants.rotationAngles[1], gameConstants.rotationAngles[2]};
    // Scaled by the frame time, so the spin rate does not depend on the frame rate.
    SpinToys(rot * gameConstants.moveSpeed * d);
}

void PKSlotsComponent::OnDestroy() {
    ++generation_;
    if (moveTween) moveTween->Kill(false);
}
