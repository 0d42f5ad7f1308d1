/*
 * Queues the layouts affected by a change and lays them out later in one batch, or at once on
 * request. Marking climbs from the changed rectangle to the root of its chain of layout groups and
 * queues that root. The batch then rebuilds the roots from shallow to deep, with a Calculate pass
 * that gathers sizes bottom up and a Control pass that applies them top down, for each axis. The
 * queue and the rebuilding flag are shared by the whole file. The utility functions at the end
 * answer size queries from an object's enabled layout elements.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIRoles.h"

namespace Engine {
namespace {
// Holds a root at most once. An entry may have gone empty by the time the batch runs, so it is
// tested before use.
std::vector<Ref<RectTransform>> g_dirty;
// True while Rebuild is running. Marks made in that time are dropped, so the sizes that
// controllers set do not queue the same layout again.
bool g_rebuilding = false;

bool Live(const Component* c) { return c && c->isActiveAndEnabled(); }

/// The enabled UI behaviours on the object that have `role`.
void Enabled(const Transform* rect, uint32_t role, std::vector<UIBehaviour*>& out) {
    out.clear();
    // The cast relies on the role: a component that reports a UI role must derive from
    // UIBehaviour.
    for (const auto& c : rect->gameObject()->components())
        if (HasRole(c.get(), role) && Live(c.get())) out.push_back(static_cast<UIBehaviour*>(c.get()));
}

bool AnyEnabled(const Transform* t, uint32_t role) {
    for (const auto& c : t->gameObject()->components())
        if (HasRole(c.get(), role) && Live(c.get())) return true;
    return false;
}

bool HasLayoutGroup(const Transform* t) { return AsRect(t) && AnyEnabled(t, UIRole::LayoutGroup); }

bool HasController(const RectTransform* rect) { return AnyEnabled(rect, UIRole::LayoutController); }

// Counts the object itself, so a scene root has depth 1 and its child depth 2.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<UIBehaviour*> elements;
    Enabled(rect, UIRole::LayoutElement, elements);
    // Without layout components here, nothing below belongs to this layout (deeper controllers are roots of their own).
    if (elements.empty() && !HasLayoutGroup(rect)) return;
    // Children first: a parent's sizes depend on its children's.
    for (Transform* child : rect->children()) Calculate(AsRect(child), horizontal);
    for (UIBehaviour* b : elements) {
        ILayoutElement* e = b->AsLayoutElement();
        if (horizontal) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<UIBehaviour*> controllers;
    Enabled(rect, UIRole::LayoutController, controllers);
    // The descent ends at the first object without an enabled controller, so a group below a plain
    // object is not reached from here.
    if (controllers.empty()) return;
    // Parents first: children are laid out in their parent's final rectangle. Controllers of the
    // object's own rectangle go before those of its children.
    auto run = [horizontal](ILayoutController* c) {
        if (horizontal) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    };
    for (UIBehaviour* b : controllers)
        if (HasRole(b, UIRole::LayoutSelfController)) run(b->AsLayoutController());
    for (UIBehaviour* b : controllers)
        if (!HasRole(b, UIRole::LayoutSelfController)) run(b->AsLayoutController());
    for (Transform* child : rect->children()) Control(AsRect(child), horizontal);
}

void Rebuild(RectTransform* root) {
    // The old value is restored rather than false, so a forced rebuild started inside another one
    // does not lift the flag while the outer one still runs.
    bool outer = g_rebuilding;
    g_rebuilding = true;
    // The horizontal axis is finished before the vertical one is measured, so a height that
    // depends on the width, such as that of wrapped text, sees the final width.
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
    g_rebuilding = outer;
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || g_rebuilding || !rect->gameObject() || rect->gameObject()->IsDestroyed()) return;
    RectTransform* root = rect;
    // Stops at the first parent without an enabled group. With groups A > B > item, the item marks
    // A; with a plain object between A and B, it marks B. The cast holds because HasLayoutGroup is
    // true only for rect transforms.
    for (Transform* p = rect->parent(); p && HasLayoutGroup(p); p = p->parent()) root = static_cast<RectTransform*>(p);
    // Outside a group, a rectangle without a controller of its own has nothing to lay out.
    if (root == rect && !HasController(root)) return;
    for (const auto& r : g_dirty)
        if (r.get() == root) return;
    g_dirty.emplace_back(root);
}

// Starts at the given rectangle without climbing to an enclosing group, and leaves a pending mark
// for it in the queue.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildDirty() {
    if (g_dirty.empty()) return;
    std::vector<Ref<RectTransform>> batch;
    // Empties the queue before work starts, so the loop walks a list that new marks cannot change.
    batch.swap(g_dirty);
    // Outer roots go first because they may resize inner ones. Empty entries sort last, and equal
    // depths keep the order in which they were marked.
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return (a ? Depth(a.get()) : INT_MAX) < (b ? Depth(b.get()) : INT_MAX);
    });
    // Tested at its own turn, since an earlier rebuild may have deactivated it. A skipped root is
    // not queued again.
    for (auto& r : batch)
        if (RectTransform* rect = r.get(); rect && rect->gameObject()->activeInHierarchy()) Rebuild(rect);
}

size_t LayoutRebuilder::DirtyCount() { return g_dirty.size(); }
bool LayoutRebuilder::IsRebuilding() { return g_rebuilding; }

void LayoutRebuilder::Reset() {
    g_dirty.clear();
    g_rebuilding = false;
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue) {
    if (!rect || !rect->gameObject()) return defaultValue;
    float value = defaultValue;
    int best = INT_MIN;
    for (const auto& c : rect->gameObject()->components()) {
        if (!HasRole(c.get(), UIRole::LayoutElement) || !Live(c.get())) continue;
        const ILayoutElement* e = static_cast<const UIBehaviour*>(c.get())->AsLayoutElement();
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = property(*e);
        // A negative value means no opinion, and it is skipped before `best` is raised. Priorities
        // 1, 1 and 2 with values 50, 80 and -1 therefore give 80.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// Never less than the minimum: a minimum of 80 and a preferred size of 50 give 80. The two lookups
// are separate, so they may be answered by different components.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0)
        return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0),
                        GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
    return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// Marks without the IsActive test that SetDirty makes, so the layout is queued whatever state the
// component reports while it is being turned off.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutElement::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine
