// The goal cards: deal and flip, counts from the match rules, fold, slide together and come back.
#include "play/screen/GameGoalView.h"

#include "board/MatchLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/tween/TweenShortcuts.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "play/screen/TargetItem.h"

using namespace Engine;

// Shows one card per goal of the match rules and keeps the row closed up as goals are met. Init
// fills the cards in the order of goalsDic, sets them side by side, starts the deal and records
// their places in targetItemsPos. UpdateCount walks goalsDic in that same order, waits for
// finished cards to fold, slides the remaining ones to the front places and then lets cards
// reappear.
void GameGoalView::Init() {
    for (TargetItem* t : targetItems) {
        t->gameObject()->SetActive(false);
        t->Clear();
    }
    size_t i = 0;
    if (MatchLogic* rules = MatchLogic::instance)
        for (const auto& [id, count] : rules->goalsDic) {
            if (i >= targetItems.size()) break;
            targetItems[i]->Init(id, count);
            targetItems[i]->gameObject()->SetActive(true);
            ++i;
        }
    // The row layout: shown cards side by side from the left.
    size_t shown = 0;
    for (TargetItem* t : targetItems) {
        if (!t->gameObject()->activeSelf() || shown >= slotX.size()) continue;
        Vector3 p = t->transform()->localPosition();
        t->transform()->setLocalPosition({slotX[shown++], p.y, p.z});
    }
    // The deal belongs to the view: it stops when the view goes.
    Engine::RunOwned(*this, [this] { StartAnim().Forget(); });
    InitPos();
}

Task<void> GameGoalView::StartAnim() {
    size_t n = targetItems.size();
    // Sized before the deal begins, because each card's task below writes its start time through a
    // pointer into this vector.
    dealStarts.assign(n, 0);
    if (n == 0) co_return;
    // The backs lie stacked over the first card, each a step higher.
    const Vector3 stack = targetItems[0]->Back ? targetItems[0]->Back->transform()->position() : targetItems[0]->transform()->position();
    for (size_t k = 0; k < n; ++k) {
        TargetItem* t = targetItems[k];
        t->transform()->SetSiblingIndex(static_cast<int>(k));
        if (t->Face) {
            t->Face->SetActive(false);
            t->Face->transform()->setLocalScale({0, 1, 1});
        }
        if (t->Back) {
            t->Back->SetActive(true);
            t->Back->transform()->setLocalScale({1, 1.05f, 1});
            // The common stack point is turned into each card's own space, so all backs start over
            // the first card wherever their cards stand.
            Vector3 local = t->transform()->InverseTransformPoint(stack);
            t->Back->transform()->setLocalPosition({local.x, local.y + offset_Y * static_cast<float>(k), local.z});
        }
    }
    // Dealt from the last card to the first, hidden ones included.
    for (size_t k = 1; k <= n; ++k) {
        TargetItem* t = targetItems[n - k];
        Ref<TargetItem> ref(t);
        // The card, delay and pointer are passed as parameters because a coroutine keeps those in
        // its frame; captures would be lost with this temporary lambda.
        [](Ref<TargetItem> card, float delay, double* at) -> Task<void> {
            co_await AsyncHelp::Delay(delay);
            if (!card) co_return;
            *at = Time::time();
            // Drawn behind the cards still to come.
            card->transform()->SetAsFirstSibling();
            if (card->Back) {
                Tweening::DOScale(card->Back->transform(), 1, 0.1f);
                co_await AsyncHelp::Delay(0.1f);
                if (card && card->Back) Tweening::DOLocalMove(card->Back->transform(), {0, 0, 0}, 0.2f);
            }
        }(ref, dealStep * static_cast<float>(k), &dealStarts[n - k])
                                                     .Forget();
    }
    // Covers the whole deal for up to four cards: the fourth to start does so at 0.6 seconds,
    // grows for 0.1 and moves for 0.2, ending at 0.9.
    co_await AsyncHelp::Delay(1.0f);
    for (TargetItem* t : targetItems)
        if (t->Back) Tweening::DOScaleX(t->Back->transform(), 0, 0.2f);
    co_await AsyncHelp::Delay(0.2f);
    for (TargetItem* t : targetItems) {
        if (t->Back) t->Back->SetActive(false);
        if (t->Face) {
            t->Face->SetActive(true);
            Tweening::DOScaleX(t->Face->transform(), 1, 0.2f);
        }
    }
    co_await AsyncHelp::Delay(0.2f);
}

void GameGoalView::InitPos() {
    targetItemsPos.clear();
    for (TargetItem* t : targetItems) targetItemsPos.push_back(t->transform()->localPosition());
}

Task<void> GameGoalView::UpdateCount() {
    std::vector<TargetItem*> remaining;
    size_t i = 0;
    if (MatchLogic* rules = MatchLogic::instance)
        for (const auto& [id, count] : rules->goalsDic) {
            if (i >= targetItems.size()) break;
            // Card i belongs to the i-th goal only while goalsDic keeps the entries and order that
            // Init saw, so a met goal has to stay in it at zero.
            targetItems[i]->UpdateCount(count);
            if (count > 0) remaining.push_back(targetItems[i]);
            ++i;
        }
    co_await DisappearIfNeed();
    // With counts 0, 4 and 2, the second and third cards slide to the first and second places.
    for (size_t j = 0; j < remaining.size() && j < targetItemsPos.size(); ++j) {
        Transform* tr = remaining[j]->transform();
        if (tr->localPosition().x != targetItemsPos[j].x) Tweening::DOLocalMoveX(tr, targetItemsPos[j].x, slideTime);
    }
    co_await AppearIfNeed();
}

Task<void> GameGoalView::DisappearIfNeed() {
    bool any = false;
    for (TargetItem* t : targetItems)
        if (t->IsNeedDisappear()) {
            t->Disappear().Forget();
            any = true;
        }
    // The folds run together, so one wait serves them all.
    if (any) co_await AsyncHelp::Delay(foldWait);
}

Task<void> GameGoalView::AppearIfNeed() {
    bool any = false;
    // The |= has no short circuit, so every card is asked even after one has said yes.
    for (TargetItem* t : targetItems) any |= t->AppearIfNeed();
    if (any) co_await AsyncHelp::Delay(appearWait);
}

GameObject* GameGoalView::GetFirst() const {
    for (TargetItem* t : targetItems)
        if (t->gameObject()->activeSelf()) return t->gameObject();
    return nullptr;
}

void GameGoalView::Clear() {
    for (TargetItem* t : targetItems) {
        t->gameObject()->SetActive(false);
        t->Clear();
    }
}
