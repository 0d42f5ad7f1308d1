// PKToy: removal through the duel board and the duel's explosion.
#include "versus/PKToy.h"

#include "board/OutlineCameraComponent.h"
#include "board/DynamicBatchMgr.h"
#include "core/tween/Sequence.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/GameObject.h"
#include "versus/PKGameCtrl.h"

using namespace Engine;

// Takes a toy off the board, at once or after the explosion, with both ways ending in Finish.
// Finish hides the object, undoes its outline and batching and then hands it to recycleToy, or
// destroys it when no recycler is set. The explosion's callback holds a Ref, so a toy destroyed
// meanwhile is left alone.
void PKToy::setDisappear(bool match) {
    if (!match) {
        Finish();
        return;
    }
    Ref<PKToy> self(this);
    PlayExplodeAnim([self] {
        if (PKToy* toy = self.get()) toy->Finish();
    });
}

void PKToy::Finish() {
    GameObject* go = gameObject();
    // A repeated call finds the object destroyed and stops.
    if (!go || go->IsDestroyed()) return;
    go->SetActive(false);
    // Outline and batch are released before the hand-over, since the toy may be gone after it.
    if (auto* outline = shownOutline.get()) outline->RemoveTarget(this);
    if (batchElem) DynamicBatchMgr::UnBatch(batchElem, transform());
    if (recycleToy)
        recycleToy(this);
    else
        Destroy(go);
}

void PKToy::PlayExplodeAnim(std::function<void()> callback) {
    GameObject* go = gameObject();
    // With nothing left to animate the callback is not run either.
    if (!go || go->IsDestroyed() || !transform()) return;
    const PKGameConstants& k = PKGameCtrl::Instance().gameConstants;
    const Vector3 s0 = transform()->localScale();
    auto seq = Tweening::Tweens::Sequence();
    // Both steps scale from the start size; the replay's speed does not hurry them.
    seq->Append(Tweening::DOScale(transform(), s0 * k.matchExplodeLargeScaleRate, k.matchExplodeLargeAnimTime));
    seq->Append(Tweening::DOScale(transform(), s0 * k.matchExplodeSmallScaleRate, k.matchExplodeSmallAnimTime));
    // Ties the whole sequence to the transform, the key by which the row kills a toy's tweens.
    seq->SetTarget(transform());
    seq->OnComplete(std::move(callback));
}
