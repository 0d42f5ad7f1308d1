// The star burst: stars pooled per widget, each on its own timed sequence from the count to the badge.
#include "play/dialogs/StarPopWidget.h"

#include <algorithm>
#include <string>

#include "core/util/AudioMng.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/dialogs/IClearLeague.h"
#include "core/util/QuietRestrict.h"

using namespace Engine;

// Turns a number of won stars into a burst of flying copies. startPopAnim asks the league whether
// a burst is due, Burst draws a random hover point and time per star, and Fly runs one sequence
// per star, whose last callback puts the star back into ItemsPool and reports its index. The
// number returned equals the sequences started, so a caller can count landings against it; 0 means
// that no landing call will come.
void StarPopWidget::OnEnable() {
    if (starCount) starCount->gameObject()->SetActive(false);
}

int StarPopWidget::startPopAnim(int count) {
    if (starCount) starCount->gameObject()->SetActive(false);
    if (count > 0 && ClearLeague::Get() && ClearLeague::Get()->CheckPlayedRank()) return Burst(count);
    return 0;
}

void StarPopWidget::popRankAction(int index) {
    if (rankAction) rankAction(index);
}

int StarPopWidget::Burst(int count) {
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    if (starCount) starCount->setText("+" + std::to_string(count));
    QUIET_RESTRICT_END
    if (!CollectItemRoot || !CollectItem) return 0;
    // The cap limits the copies, not the label: 25 stars with the default limit of 10 fly 10
    // copies under the text "+25".
    int n = std::min(countLimit, count);
    Transform* root = CollectItemRoot->transform();
    for (int i = 0; i < n; ++i) {
        // World positions become local to the root because Fly sets local positions; without a
        // start object the stars begin at the root's origin.
        Vector3 start = from ? root->InverseTransformPoint(from->transform()->position()) : Vector3{};
        float hoverTime = Engine::Random::Range(0.1f, rDelayMaxTime);
        float x = Engine::Random::Range(-120.0f, 120.0f);
        float y = Engine::Random::Range(-120.0f, 120.0f);
        Vector3 hover{start.x + x, start.y + y, start.z};
        Vector3 target = toRank ? root->InverseTransformPoint(toRank->transform()->position()) : Vector3{};
        Fly(start, target, i, hover, hoverTime * static_cast<float>(speed));
    }
    return n;
}

void StarPopWidget::Fly(Vector3 start, Vector3 target, int index, Vector3 hover, float hoverTime) {
    GameObject* star = nullptr;
    // A star returns to the pool only when it lands, so a second burst during the first makes new
    // copies instead of taking stars in flight.
    if (!ItemsPool.empty()) {
        star = ItemsPool.front();
        ItemsPool.erase(ItemsPool.begin());
    } else {
        star = Engine::Instantiate(CollectItem, CollectItemRoot->transform());
    }
    Transform* t = star->transform();
    t->SetAsLastSibling();
    t->setLocalScale({0, 0, 0});
    auto* group = star->GetComponent<CanvasGroup>();
    if (group) group->setAlpha(0);
    t->setLocalPosition(start);

    float b = rMoveTime * static_cast<float>(speed);
    float f = moveTime * static_cast<float>(speed);
    // The callbacks run later, when the star or this widget may be gone, so they hold refs and
    // test them first.
    Ref<GameObject> ref(star);
    Ref<StarPopWidget> self(this);
    auto seq = Tweening::Tweens::Sequence();
    seq->InsertCallback(0, [ref] {
        if (ref) ref->SetActive(true);
    });
    seq->Insert(0, Tweening::DOScale(t, 1, b));
    if (group) {
        Ref<CanvasGroup> g(group);
        seq->Insert(0, Tweening::Tweens::To(std::function<float()>([g] { return g ? g->alpha() : 1.0f; }),
                                            std::function<void(float)>([g](float a) {
                                                if (g) g->setAlpha(a);
                                            }),
                                            1.0f, b));
    }
    seq->Insert(0, Tweening::DOLocalMove(t, hover, b));
    // With the default times, speed 1 and a hover of 0.2, a star reaches its hover point at 0.3 s,
    // leaves at 0.5 s and lands at 1.1 s.
    seq->Insert(b + hoverTime, Tweening::DOLocalMove(t, target, f)->SetEase(Tweening::Ease::InOutCubic));
    seq->InsertCallback(b + hoverTime + f, [ref, self, index] {
        if (!ref || !self) return;
        ref->SetActive(false);
        self->ItemsPool.push_back(ref.get());
        AudioMng::Instance().PlaySound("star_collect", 0.02f);
        self->popRankAction(index);
    });
}
