// Cost of routing a pointer position through many stacked screens, and of laying out a long list.
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

RectTransform* UIObject(const char* name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
}

Canvas* RootCanvas() {
    SystemInfo::Current().screenWidth = 1080;
    SystemInfo::Current().screenHeight = 1920;
    GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

/// `screens` stacked screens, each on its own canvas, each holding a grid of `perScreen` buttons.
void BM_RaycastThroughStackedScreens(benchmark::State& state) {
    const int screens = static_cast<int>(state.range(0));
    const int perScreen = static_cast<int>(state.range(1));
    EngineLoop::Reset();
    Canvas* root = RootCanvas();
    for (int s = 0; s < screens; ++s) {
        RectTransform* screen = UIObject("Screen", root->transform());
        screen->Stretch();
        auto* c = screen->gameObject()->AddComponent<Canvas>();
        c->setOverrideSorting(true);
        c->setSortingOrder(200 + 100 * s);
        screen->gameObject()->AddComponent<GraphicRaycaster>();
        for (int i = 0; i < perScreen; ++i) {
            RectTransform* b = UIObject("Button", screen);
            b->setSizeDelta({100, 60});
            b->setAnchoredPosition({static_cast<float>((i % 9) * 110 - 440), static_cast<float>((i / 9) * 70 - 900)});
            b->gameObject()->AddComponent<Image>();
            b->gameObject()->AddComponent<Button>();
        }
    }
    Canvas::ForceUpdateCanvases();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastTop({540, 960}));
    state.SetItemsProcessed(state.iterations() * screens * perScreen);
    EngineLoop::Reset();
}
BENCHMARK(BM_RaycastThroughStackedScreens)->Args({5, 100})->Args({10, 300})->Unit(benchmark::kMicrosecond);

/// A vertical list of `rows` rows (text and icon in a horizontal layout) rebuilt from scratch.
void BM_LayoutLongList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    EngineLoop::Reset();
    Canvas* root = RootCanvas();
    RectTransform* list = UIObject("Content", root->transform());
    list->setSizeDelta({1000, 0});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->setSpacing(4);
    v->setChildForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Text*> texts;
    for (int i = 0; i < rows; ++i) {
        RectTransform* row = UIObject("Row", list);
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->setChildForceExpandWidth(false);
        row->gameObject()->AddComponent<LayoutElement>()->setPreferredHeight(80);
        RectTransform* label = UIObject("Label", row);
        auto* t = label->gameObject()->AddComponent<Text>();
        t->setText("Row " + std::to_string(i));
        texts.push_back(t);
        UIObject("Icon", row)->gameObject()->AddComponent<Image>();
    }
    int n = 0;
    for (auto _ : state) {
        ++n;
        texts[static_cast<size_t>(n % rows)]->setText("Changed " + std::to_string(n));
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    EngineLoop::Reset();
}
BENCHMARK(BM_LayoutLongList)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
