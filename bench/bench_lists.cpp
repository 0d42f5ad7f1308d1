// Cost of a frame of a recycled 10,000-row list scrolling steadily (rows rebound as they enter).
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIScrollView.h"

namespace {

using namespace Engine;
using namespace Orvane::UI;

class LabelRow : public Cloneable<LabelRow, SVItem> {
public:
    Ref<Text> label;
    static inline long binds = 0;
    void UpdateData(SVData* data) override {
        ++binds;
        if (label) label->setText(std::to_string(data->index));
    }
    void RemapReferences(const CloneMap& map) override { label = map.Map(label.get()); }
};

RectTransform* UIObject(const char* name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
}

/// 1,000 frames of a list of 10,000 rows 100 high in a 1,500-high view, moving 37 units a frame
/// (down to the end and back up).
void BM_RecycledListScroll(benchmark::State& state) {
    const int rows = 10000;
    EngineLoop::Reset();
    SystemInfo::Current().screenWidth = 1080;
    SystemInfo::Current().screenHeight = 1920;
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    RectTransform* root = UIObject("List", canvasGo->transform());
    root->setSizeDelta({1000, 1500});
    auto* scroll = root->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    RectTransform* vp = UIObject("Viewport", root);
    vp->Stretch();
    vp->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = UIObject("Content", vp);
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->setViewport(vp);
    scroll->setContent(content);
    RectTransform* row = UIObject("Row", content);
    row->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {980, 100}, {0, 0});
    row->gameObject()->AddComponent<Image>();
    auto* item = row->gameObject()->AddComponent<LabelRow>();
    RectTransform* label = UIObject("Label", row);
    label->setSizeDelta({900, 80});
    item->label = label->gameObject()->AddComponent<Text>();
    auto* list = root->gameObject()->AddComponent<UIScrollView>();
    list->ScrollRect = scroll;
    list->Item = item;
    list->ExtraItemCount = 2;
    list->AddListener();
    UIScrollView::DataRows data;
    for (int i = 0; i < rows; ++i) {
        auto d = std::make_shared<SVData>();
        d->index = i;
        data.push_back(d);
    }
    list->InitData(&data, 0);
    EngineLoop::Step(1.0f / 60);
    const float end = 100.0f * rows - 1500;
    float y = 0, dy = 37;
    LabelRow::binds = 0;
    for (auto _ : state) {
        for (int f = 0; f < 1000; ++f) {
            y += dy;
            if (y > end || y < 0) {
                dy = -dy;
                y += 2 * dy;
            }
            content->setAnchoredPosition({0, y});
            EngineLoop::Step(1.0f / 60);
        }
        benchmark::DoNotOptimize(list->currentIndex);
    }
    const double frames = static_cast<double>(state.iterations()) * 1000;
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["row_views"] = list->ItemCount();
    state.counters["binds_per_frame"] = static_cast<double>(LabelRow::binds) / frames;
    EngineLoop::Reset();
}
BENCHMARK(BM_RecycledListScroll)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
