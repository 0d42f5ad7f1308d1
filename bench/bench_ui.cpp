// Cost of routing a pointer position through many stacked screens, and of laying out a long list, each
// beside the floor it is held to: the same rectangles tested, or computed, over plain structs.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "Paired.h"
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

// ---- the routing's floor ----

/// A button's rectangle: its centre from its screen's origin, and its half size.
struct FloorRect {
    float x, y, halfWidth, halfHeight;
};

/// A screen: its origin on the display and its buttons in drawing order.
struct FloorScreen {
    float x, y;
    std::vector<FloorRect> buttons;
};

/// Every button under the point, front first: the screens from the top of the stacking down, each
/// one's buttons from the last drawn; each rectangle tested once.
std::vector<const FloorRect*> FloorHits(const std::vector<FloorScreen>& frontToBack, float px, float py) {
    std::vector<const FloorRect*> hits;
    for (const FloorScreen& screen : frontToBack) {
        float lx = px - screen.x, ly = py - screen.y;
        for (auto b = screen.buttons.rbegin(); b != screen.buttons.rend(); ++b)
            if (std::abs(lx - b->x) <= b->halfWidth && std::abs(ly - b->y) <= b->halfHeight) hits.push_back(&*b);
    }
    return hits;
}

/// `screens` stacked screens, each on its own canvas, each holding a grid of `perScreen` buttons;
/// the floor finds the top one of the hits of as many rectangles in the same stacking.
void BM_RaycastThroughStackedScreens(benchmark::State& state) {
    const int screens = static_cast<int>(state.range(0));
    const int perScreen = static_cast<int>(state.range(1));
    EngineLoop::Reset();
    Canvas* root = RootCanvas();
    std::vector<std::vector<GameObject*>> buttons(static_cast<size_t>(screens));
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
            buttons[static_cast<size_t>(s)].push_back(b->gameObject());
        }
    }
    Canvas::ForceUpdateCanvases();

    // The same buttons, the screens kept from the top one (the highest sorting order) down.
    std::vector<FloorScreen> frontToBack;
    for (int s = screens - 1; s >= 0; --s) {
        FloorScreen& screen = frontToBack.emplace_back(FloorScreen{540, 960, {}});
        for (int i = 0; i < perScreen; ++i)
            screen.buttons.push_back({static_cast<float>((i % 9) * 110 - 440), static_cast<float>((i / 9) * 70 - 900), 50, 30});
    }

    GameObject* top = nullptr;
    const FloorRect* floorTop = nullptr;
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                top = EventSystem::RaycastTop({540, 960});
                benchmark::DoNotOptimize(top);
            },
            [&] {
                auto hits = FloorHits(frontToBack, 540, 960);
                floorTop = hits.empty() ? nullptr : hits.front();
                benchmark::DoNotOptimize(floorTop);
            });
    }
    paired.Report(state);
    // Both must have found the same button (or none).
    GameObject* expected = nullptr;
    for (size_t s = 0; s < frontToBack.size() && floorTop && !expected; ++s) {
        const auto& list = frontToBack[s].buttons;
        if (floorTop >= list.data() && floorTop < list.data() + list.size())
            expected = buttons[static_cast<size_t>(screens) - 1 - s][static_cast<size_t>(floorTop - list.data())];
    }
    if (top != expected) state.SkipWithError("the floor's top button is not the routing's");
    state.counters["hit"] = top ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * screens * perScreen);
    EngineLoop::Reset();
}
BENCHMARK(BM_RaycastThroughStackedScreens)->Args({5, 100})->Args({10, 300})->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- the layout's floor ----

/// A laid-out rectangle: its top-left corner in its parent's (y down) and its size.
struct FloorBox {
    float x = 0, y = 0, width = 0, height = 0;
};

struct FloorRow {
    std::string label;
    FloorBox row, text, icon;
};

constexpr float kListWidth = 1000;
constexpr float kRowHeight = 80;
constexpr float kSpacing = 4;
/// A glyph of the default font at size 14.
constexpr float kGlyphWidth = 7;

/// The glyphs (code points) of the widest line, rich-text tags not counted.
int WidestLine(std::string_view s) {
    static constexpr std::string_view kTags[] = {"b", "i", "size", "color", "material", "quad"};
    int widest = 0, glyphs = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
                tag = tag.substr(0, tag.find_first_of("= "));
                if (std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags)) {
                    i = close;
                    continue;
                }
            }
        }
        if (s[i] == '\n') {
            widest = std::max(widest, glyphs);
            glyphs = 0;
        } else if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            ++glyphs;
        }
    }
    return std::max(widest, glyphs);
}

/// The rows stacked down the list, each as wide as the list, with the spacing between them; a row's
/// text as wide as it measures and its icon (no picture: no width) after it, both the row's height.
/// Returns the list's height.
float FloorLayout(std::vector<FloorRow>& rows) {
    float y = 0;
    for (FloorRow& r : rows) {
        float width = static_cast<float>(WidestLine(r.label)) * kGlyphWidth;
        r.row = {0, y, kListWidth, kRowHeight};
        r.text = {0, 0, width, kRowHeight};
        r.icon = {width, 0, 0, kRowHeight};
        y += kRowHeight + kSpacing;
    }
    return rows.empty() ? 0 : y - kSpacing;
}

/// A vertical list of `rows` rows (text and icon in a horizontal layout) rebuilt from scratch; the
/// floor computes the same rectangles from the rows' sizes and the spacing.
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
    std::vector<FloorRow> floorRows(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) floorRows[static_cast<size_t>(i)].label = "Row " + std::to_string(i);
    int n = 0, floorN = 0;
    float floorHeight = 0;
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                ++n;
                texts[static_cast<size_t>(n % rows)]->setText("Changed " + std::to_string(n));
                LayoutRebuilder::ForceRebuildLayoutImmediate(list);
            },
            [&] {
                ++floorN;
                floorRows[static_cast<size_t>(floorN % rows)].label = "Changed " + std::to_string(floorN);
                floorHeight = FloorLayout(floorRows);
                benchmark::ClobberMemory();
            });
    }
    paired.Report(state);
    // Both must have come to the same rectangles.
    bool same = list->rect().height == floorHeight;
    for (int i = 0; i < rows && same; ++i) {
        const FloorRow& f = floorRows[static_cast<size_t>(i)];
        auto* row = static_cast<RectTransform*>(list->GetChild(i));
        auto* label = static_cast<RectTransform*>(row->GetChild(0));
        same = row->rect().width == f.row.width && row->rect().height == f.row.height &&
               row->anchoredPosition().y == -f.row.y - f.row.height / 2 && label->rect().width == f.text.width;
    }
    if (!same) state.SkipWithError("the floor's rectangles are not the layout's");
    state.SetItemsProcessed(state.iterations() * rows);
    EngineLoop::Reset();
}
BENCHMARK(BM_LayoutLongList)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
