// PKStreakLevBar: the cells' fades, the lookups by level and the bar's template.
#include "league/PKStreakLevBar.h"

#include <algorithm>
#include <string>

#include "core/tween/UITweenShortcuts.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/ScreenTemplate.h"

// Lights one cell of a row of five to show a streak level, and fades from one cell to another when
// the level changes. Build fills two parallel lists, cells and lights, and each lookup by level
// goes through AtLevel, which turns a level into a list index. Init sets the opacities at once,
// while DoAnim runs its two fades one after the other. The bar keeps no level of its own: the
// "current" getters read the saved one on each call.
Engine::CanvasGroup* PKSteakHighlightItem::Group() {
    if (!canvasGroup) {
        canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
        if (!canvasGroup) canvasGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
    }
    return canvasGroup.get();
}

void PKSteakHighlightItem::Init(bool show) { Group()->setAlpha(show ? 1.0f : 0.0f); }

Engine::Task<void> PKSteakHighlightItem::DoAnim(bool appear, float duration) {
    auto fade = Tweening::DOFade(Group(), appear ? 1.0f : 0.0f, duration);
    co_await fade->AsyncWaitForCompletion();
}

void PKSteakHighlightItem::RemapReferences(const Engine::CloneMap& map) { canvasGroup = map.Map(canvasGroup.get()); }

void PKStreakLevBar::Init(int level) {
    // Level 0, a streak not yet begun, lights cell 1, and 7 lights cell 5, so one cell is always
    // picked.
    level = std::clamp(level, 1, MaxLevel);
    for (int i = 1; i <= MaxLevel; ++i)
        if (PKSteakHighlightItem* cell = GetItem(i)) cell->Init(i == level);
}

Engine::Task<void> PKStreakLevBar::DoAnim(int from, int to) {
    // The bar can be destroyed while the first fade is awaited, so this reference is tested before
    // `GetItem` touches members again.
    Engine::Ref<PKStreakLevBar> self(this);
    if (Engine::Ref<PKSteakHighlightItem> cell(GetItem(from)); cell) co_await cell->DoAnim(false, fadeDuration);
    if (!self) co_return;
    if (Engine::Ref<PKSteakHighlightItem> cell(GetItem(to)); cell) co_await cell->DoAnim(true, fadeDuration);
}

namespace {

template <class T>
T* AtLevel(const std::vector<Engine::Ref<T>>& list, int idx) {
    // Clamping comes before the subtraction, so 0 or a negative level gives index 0 instead of
    // wrapping to a huge `size_t`; 7 gives index 4.
    const size_t i = static_cast<size_t>(std::clamp(idx, 1, PKStreakLevBar::MaxLevel) - 1);
    if (i < list.size() && list[i]) return list[i].get();
    Engine::Debug::LogError("index is out of range!!!");
    return nullptr;
}

} // namespace

PKSteakHighlightItem* PKStreakLevBar::GetItem(int idx) const { return AtLevel(items, idx); }
Engine::Transform* PKStreakLevBar::GetLightItem(int idx) const { return AtLevel(lightTransforms, idx); }

PKSteakHighlightItem* PKStreakLevBar::GetCurItem() const {
    return GetItem(DataMng::Instance().PKActivityData->WinningStreakLevel);
}

Engine::Transform* PKStreakLevBar::GetCurLightTransform() const {
    return GetLightItem(DataMng::Instance().PKActivityData->WinningStreakLevel);
}

PKStreakLevBar* PKStreakLevBar::Build(Engine::GameObject* parent, std::string_view name, float width, float height) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, {0, 0}, {width, height});
    auto* bar = root->AddComponent<PKStreakLevBar>();
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(root, "Back", {0, 0}, {width, height}), "ui/pk_streak_bar");
    const float cellW = width / MaxLevel;
    for (int i = 1; i <= MaxLevel; ++i) {
        // Centre of cell i, measured from the bar's middle: at width 1000 a cell is 200 wide, so
        // cell 1 sits at -400, cell 3 at 0 and cell 5 at 400.
        const float x = (i - 0.5f) * cellW - width / 2;
        const std::string n = std::to_string(i);
        Engine::GameObject* cellNode = ScreenTemplate::AddObject(root, "Cell" + n, {x, 0}, {cellW, height});
        auto* cell = cellNode->AddComponent<PKSteakHighlightItem>();
        cell->canvasGroup = cellNode->AddComponent<Engine::CanvasGroup>();
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(cellNode, "Highlight", {0, 0}, {cellW, height}),
                                  "ui/pk_streak_cell" + n);
        // Appended in level order, because lookups take level i from index i - 1.
        bar->items.emplace_back(cell);
        // The score lights are copies of this hidden picture.
        Engine::Image* light = ScreenTemplate::AddImage(root, "Light" + n, {x, 0}, {60, 60});
        ScreenTemplate::SetSprite(light, "ui/pk_light");
        light->setRaycastTarget(false);
        light->gameObject()->SetActive(false);
        bar->lightTransforms.emplace_back(light->transform());
    }
    // Must follow the loop, since it finds the cells through `items`.
    bar->Init(1);
    return bar;
}

void PKStreakLevBar::RemapReferences(const Engine::CloneMap& map) {
    // A cloned bar starts with references to the source's cells; mapping them keeps its fades off
    // the original.
    for (auto& cell : items) cell = map.Map(cell.get());
    for (auto& light : lightTransforms) light = map.Map(light.get());
}
