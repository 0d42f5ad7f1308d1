/*
 * Finds the graphics under a screen point and reports them as raycast results. Raycasters register
 * themselves while enabled; a query takes the root canvases of the active ones and walks each tree
 * once, numbering graphics in drawing order and carrying the filters down. The hits are sorted
 * top-most first, then credited to the raycaster on the canvas that owns each graphic. The sort
 * must come before that step, as the result index is counted from it.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIRoles.h"

namespace Engine {
namespace {
// Holds plain pointers, so a raycaster must leave the list before its memory goes; both OnDisable
// and the destructor remove it.
std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> list;
    return list;
}

struct Hit {
    Graphic* graphic;
    Canvas* owner;
    int depth;
    float distance;
    Vector3 world;
    Vector3 facing;
};

/// One walk over a root canvas for one pointer position. Filters (canvas groups, masks) are carried
/// down the tree, so each graphic is tested in constant time.
struct Walk {
    Vector2 point;
    const Camera* cam = nullptr;
    Ray ray;
    const Canvas* only = nullptr;
    int depth = 0;
    std::vector<Hit> hits;
};

// The blocked flags and the owner are passed by value, so what one branch changes does not reach
// its siblings, while `w` gathers depth and hits for the whole walk.
void Visit(GameObject* go, const Matrix4x4& parentWorld, Canvas* owner, bool groupBlocked, bool maskBlocked, Walk& w) {
    if (!go->activeInHierarchy()) return;
    const Transform* t = go->transform();
    Matrix4x4 world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    const auto& comps = go->components();
    // The canvas comes first, because its own sorting clears inherited blocks before this object's
    // groups and filters add theirs.
    for (const auto& c : comps) {
        if (!HasRole(c.get(), UIRole::Canvas)) continue;
        auto* cv = static_cast<Canvas*>(c.get());
        if (!cv->enabled()) continue;
        owner = cv;
        // What lies above a canvas with its own sorting does not filter what lies below it.
        if (cv->overrideSorting()) groupBlocked = maskBlocked = false;
        break;
    }
    bool cull = false;
    for (const auto& c : comps) {
        Component* comp = c.get();
        uint32_t roles = UIRolesOf(comp);
        if (roles & UIRole::CanvasGroup) {
            auto* group = static_cast<CanvasGroup*>(comp);
            if (!group->enabled()) continue;
            // Under a parent group that lets rays through, `groupBlocked` is true. A child group
            // with `ignoreParentGroups` and `blocksRaycasts` both set makes it false again, so
            // graphics below can be hit.
            groupBlocked = group->ignoreParentGroups ? !group->blocksRaycasts : groupBlocked || !group->blocksRaycasts;
        } else if (roles & UIRole::RaycastFilter) {
            ICanvasRaycastFilter* filter = static_cast<UIBehaviour*>(comp)->AsRaycastFilter();
            if (!maskBlocked && !filter->IsRaycastLocationValid(w.point, w.cam)) maskBlocked = true;
        } else if (roles & UIRole::CanvasRenderer) {
            cull = static_cast<CanvasRenderer*>(comp)->cull;
        }
    }
    for (const auto& c : comps) {
        if (!HasRole(c.get(), UIRole::Graphic)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->enabled()) continue;
        // Counted before the tests, so the number reflects drawing order and not what can be hit.
        // With three enabled graphics and the middle one no raycast target, the others keep depths
        // 0 and 2.
        int d = w.depth++;
        if (groupBlocked || maskBlocked || cull || !g->raycastTarget() || (w.only && owner != w.only)) continue;
        const RectTransform* rt = AsRect(t);
        if (!rt) continue;
        Vector3 origin = world.MultiplyPoint({0, 0, 0});
        Vector3 facing = world.MultiplyVector(Vector3::Forward()).Normalized();
        Plane plane(-facing, origin);
        float enter = 0;
        if (!plane.Raycast(w.ray, enter)) continue;
        Vector3 at = w.ray.GetPoint(enter);
        Matrix4x4 inverse;
        if (!world.InverseAffine(inverse)) continue;
        Vector3 local = inverse.MultiplyPoint(at);
        Rect r = rt->rect();
        if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) continue;
        float distance = 0;
        // Without a camera the distance stays 0. With one, it is measured along the ray: for a
        // unit direction, a plane 10 units ahead and square to the ray gives 10 / 1 = 10. A ray
        // almost parallel to the plane is dropped before the division.
        if (w.cam) {
            float along = Vector3::Dot(facing, w.ray.direction);
            if (std::fabs(along) < 1e-7f) continue;
            distance = Vector3::Dot(facing, origin - w.ray.origin) / along;
            if (distance < 0) continue;
        }
        w.hits.push_back({g, owner, d, distance, at, facing});
    }
    // Children come after their parent's graphics, so they get higher depths and count as on top.
    for (Transform* child : t->children()) Visit(child->gameObject(), world, owner, groupBlocked, maskBlocked, w);
}

/// Walks the root canvas of `canvas`'s tree and returns its hits at the point.
Walk WalkRoot(Canvas* root, Vector2 point, const Canvas* only) {
    Walk w;
    w.point = point;
    w.cam = root->eventCamera();
    w.ray = RectTransformUtility::ScreenPointToRay(w.cam, point);
    w.only = only;
    if (w.cam && !w.cam->pixelRect().Contains(point)) return w;
    Transform* parent = root->transform()->parent();
    Visit(root->gameObject(), parent ? parent->localToWorldMatrix() : Matrix4x4{}, root, false, false, w);
    std::stable_sort(w.hits.begin(), w.hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    return w;
}

void Emit(const Walk& w, Vector2 point, std::vector<RaycastResult>& results) {
    std::vector<std::pair<GraphicRaycaster*, int>> counts;
    Vector3 viewForward = w.cam ? w.cam->transform()->forward() : Vector3::Forward();
    for (const Hit& h : w.hits) {
        // A nested canvas needs an active raycaster of its own; its graphics don't fall back to
        // the parent's.
        auto* raycaster = h.owner->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->IsActive()) continue;
        if (raycaster->ignoreReversedGraphics && Vector3::Dot(viewForward, h.facing) <= 0) continue;
        // The index counts per raycaster: hits owned by A, B, A get 0, 0, 1.
        int index = 0;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& p) { return p.first == raycaster; });
        if (it == counts.end()) counts.emplace_back(raycaster, 1);
        else index = it->second++;
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = raycaster;
        r.distance = h.distance;
        r.index = static_cast<float>(index);
        r.depth = h.depth;
        r.sortingLayer = h.owner->sortingLayerValue();
        r.sortingOrder = h.owner->sortingOrder();
        r.screenPosition = point;
        r.worldPosition = h.world;
        r.worldNormal = -h.facing;
        results.push_back(r);
    }
}
} // namespace

BaseRaycaster::~BaseRaycaster() { std::erase(Registry(), this); }

void BaseRaycaster::OnEnable() {
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(Registry(), this); }

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Registry(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}

// INT_MIN ranks other canvases below overlays here: an overlay of order 0 beats a camera canvas
// whatever that one's sorting order.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return canvas->sortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return 0;
    return INT_MIN;
}

// Nested canvases share their root's raycaster here, which is what lets IsAbove compare their
// depths.
const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return this;
    Canvas* root = canvas->rootCanvas();
    auto* r = root->GetComponent<GraphicRaycaster>();
    return r ? r : this;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActive()) return;
    // The walk starts at the root even for one canvas, because depths and inherited filters come
    // from there.
    Emit(WalkRoot(canvas->rootCanvas(), data.position, canvas), data.position, results);
}

void GraphicRaycaster::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    std::vector<Ref<Canvas>> roots;
    for (BaseRaycaster* r : BaseRaycaster::All())
        if (auto* g = dynamic_cast<GraphicRaycaster*>(r); g && g->IsActive())
            if (Canvas* c = g->GetComponent<Canvas>(); c && c->IsActive()) {
                Canvas* root = c->rootCanvas();
                // Two raycasters under one root must lead to a single walk, or each hit would be
                // reported twice.
                if (std::none_of(roots.begin(), roots.end(), [root](const Ref<Canvas>& x) { return x.get() == root; }))
                    roots.emplace_back(root);
            }
    for (auto& ref : roots)
        if (Canvas* root = ref.get()) Emit(WalkRoot(root, data.position, nullptr), data.position, results);
}

// Uses the hit stored at the press, so a drag keeps the camera it started with.
Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

} // namespace Engine
