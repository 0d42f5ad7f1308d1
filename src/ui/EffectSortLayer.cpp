// EffectSortLayer: sorting orders and the delayed show.
#include "ui/EffectSortLayer.h"

#include "engine/GameObject.h"

void EffectSortLayer::RemapReferences(const Engine::CloneMap& map) {
    View = map.Map(View.get());
    parentCanvas = map.Map(parentCanvas.get());
    SpriteMask = map.Map(SpriteMask.get());
    ThisCanvas = map.Map(ThisCanvas.get());
    for (auto& r : renders) r = map.Map(r.get());
}

void EffectSortLayer::Start() {
    ThisCanvas = GetComponent<Engine::Canvas>();
    if (Engine::GameObject* view = View.get()) parentCanvas = view->GetComponent<Engine::Canvas>();
    // Only an effect with a canvas of its own has its renderers sorted; one without keeps the
    // orders its template gave them (a sprite mask is then the only thing moved).
    if (Engine::Canvas* own = ThisCanvas.get()) {
        own->setOverrideSorting(true);
        renders.clear();
        for (Engine::Renderer* r : gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
            renders.emplace_back(r);
    }
    if (DailyTime <= 0) {
        gameObject()->SetActive(true);
        return;
    }
    gameObject()->SetActive(false);
    OpenAfterDelay().Forget();
}

Engine::Task<void> EffectSortLayer::OpenAfterDelay() {
    co_await Engine::WaitForSeconds(DailyTime);
    Open();
}

void EffectSortLayer::Open() { gameObject()->SetActive(true); }

void EffectSortLayer::Update() {
    Engine::Canvas* reference = parentCanvas.get();
    if (!reference) return;
    int order = reference->sortingOrder() + HightLayer;
    for (auto& ref : renders)
        if (Engine::Renderer* r = ref.get()) r->sortingOrder = order;
    if (Engine::Canvas* own = ThisCanvas.get()) {
        own->setOverrideSorting(true);
        own->setSortingOrder(order);
    } else if (Engine::SpriteMask* mask = SpriteMask.get()) {
        mask->isCustomRangeActive = true;
        mask->frontSortingOrder = order;
    }
}
