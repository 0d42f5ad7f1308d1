// Cost of a frame of a recycled 10,000-row list scrolling steadily (rows rebound as they enter), beside
// the floor it is held to: the same scroll over plain rows, each row entering filled through a callback.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Paired.h"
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

constexpr int kRows = 10000;
constexpr float kRowLength = 100;
constexpr float kViewLength = 1500;
/// Frames in an iteration.
constexpr int kFrames = 1000;

// ---- the floor ----

struct FloorData {
    int index;
};

/// A row view: its text and where its centre sits along the content.
struct FloorRow {
    std::string label;
    float y = 0;
};

/// The scroll: the content's offset, and whom to tell when it moves.
struct FloorScroll {
    float offset = 0;
    std::function<void(float)> onMoved;
    void MoveTo(float to) {
        if (to == offset) return;
        offset = to;
        onMoved(offset);
    }
};

/// A ring of row views over the data rows: when the first row in view changes, the views that left
/// one end go to the other, each placed and filled through `fill`.
struct FloorList {
    std::vector<FloorData> data;
    std::vector<FloorRow> views;
    std::function<void(FloorRow&, const FloorData&)> fill;
    size_t head = 0; // the view showing `first`
    int first = 0;

    FloorRow& View(int slot) { return views[(head + static_cast<size_t>(slot)) % views.size()]; }
    void Show(FloorRow& view, int d) {
        view.y = -(static_cast<float>(d) * kRowLength + kRowLength / 2);
        fill(view, data[static_cast<size_t>(d)]);
    }
    void OnScroll(float offset) {
        const int count = static_cast<int>(views.size());
        int now = std::clamp(static_cast<int>(std::floor(offset / kRowLength)), 0, static_cast<int>(data.size()) - count);
        if (now == first) return;
        int n = std::abs(now - first);
        if (n >= count) {
            first = now;
            for (int k = 0; k < count; ++k) Show(View(k), first + k);
        } else if (now > first) {
            for (int k = 0; k < n; ++k) {
                FloorRow& view = View(0);
                head = (head + 1) % views.size();
                Show(view, first + count + k);
            }
            first = now;
        } else {
            for (int k = n - 1; k >= 0; --k) {
                head = (head + views.size() - 1) % views.size();
                Show(View(0), now + k);
            }
            first = now;
        }
    }
};

/// 1,000 frames of a list of 10,000 rows 100 high in a 1,500-high view, moving 37 units a frame
/// (down to the end and back up).
/// A scroll position bouncing between the list's ends by a fixed step a frame.
struct Bounce {
    float y = 0, dy = 37;
    float Next(float end) {
        y += dy;
        if (y > end || y < 0) {
            dy = -dy;
            y += 2 * dy;
        }
        return y;
    }
};

void BM_RecycledListScroll(benchmark::State& state) {
    const int rows = kRows;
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

    // The floor: as many row views, filled and placed as the list's first ones are.
    long floorBinds = 0;
    FloorList floor;
    for (int i = 0; i < rows; ++i) floor.data.push_back({i});
    floor.views.resize(static_cast<size_t>(list->ItemCount()));
    floor.fill = [&floorBinds](FloorRow& view, const FloorData& d) {
        ++floorBinds;
        view.label = std::to_string(d.index);
    };
    for (int k = 0; k < list->ItemCount(); ++k) floor.Show(floor.View(k), k);
    FloorScroll floorScroll;
    floorScroll.onMoved = [&floor](float offset) { floor.OnScroll(offset); };

    const float end = kRowLength * rows - kViewLength;
    Bounce position, floorPosition;
    LabelRow::binds = 0;
    floorBinds = 0;
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                for (int f = 0; f < kFrames; ++f) {
                    content->setAnchoredPosition({0, position.Next(end)});
                    EngineLoop::Step(1.0f / 60);
                }
                benchmark::DoNotOptimize(list->currentIndex);
            },
            [&] {
                for (int f = 0; f < kFrames; ++f) {
                    const float floorY = floorPosition.Next(end);
                    // The callbacks stay calls: the optimiser is not to see which function they hold.
                    benchmark::DoNotOptimize(floorScroll.onMoved);
                    benchmark::DoNotOptimize(floor.fill);
                    floorScroll.MoveTo(floorY);
                }
                benchmark::DoNotOptimize(floor.first);
                benchmark::ClobberMemory();
            });
    }
    paired.Report(state, "us", kFrames);
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["row_views"] = list->ItemCount();
    state.counters["binds_per_frame"] = static_cast<double>(LabelRow::binds) / frames;
    state.counters["floor_binds_per_frame"] = static_cast<double>(floorBinds) / frames;
    if (floor.first != list->currentIndex) state.SkipWithError("the floor's first row is not the list's");
    EngineLoop::Reset();
}
BENCHMARK(BM_RecycledListScroll)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
