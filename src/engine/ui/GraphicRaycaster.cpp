#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {
std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> list;
    return list;
}

struct Candidate {
    Graphic* graphic;
    int depth;
};

/// Walks the canvas's subtree in drawing order, numbering every graphic; collects those of `canvas`
/// that the point hits.
void Collect(GameObject* go, Canvas* owner, Canvas* canvas, Vector2 point, const Camera* cam, int& depth,
             std::vector<Candidate>& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
        if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->IsActive()) {
            owner = cv;
            break;
        }
    for (const auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsActive()) continue;
        int d = depth++;
        if (owner != canvas || !g->raycastTarget()) continue;
        if (auto* cr = go->GetComponent<CanvasRenderer>(); cr && cr->cull) continue;
        auto* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, point, cam)) continue;
        if (!g->Raycast(point, cam)) continue;
        out.push_back({g, d});
    }
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), owner, canvas, point, cam, depth, out);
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
    Camera* cam = canvas->eventCamera();
    Vector2 point = data.position;
    if (cam && !cam->pixelRect().Contains(point)) return;

    std::vector<Candidate> hits;
    int depth = 0;
    Collect(gameObject(), canvas, canvas, point, cam, depth, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });

    Ray ray = RectTransformUtility::ScreenPointToRay(cam, point);
    Vector3 viewForward = cam ? cam->transform()->forward() : Vector3::Forward();
    for (const Candidate& h : hits) {
        Transform* t = h.graphic->transform();
        Vector3 facing = t->rotation() * Vector3::Forward();
        if (ignoreReversedGraphics && Vector3::Dot(viewForward, facing) <= 0) continue;
        float distance = 0;
        if (cam) {
            float along = Vector3::Dot(facing, ray.direction);
            if (std::fabs(along) < 1e-7f) continue;
            distance = Vector3::Dot(facing, t->position() - ray.origin) / along;
            if (distance < 0) continue;
        }
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = this;
        r.distance = distance;
        r.index = static_cast<float>(results.size());
        r.depth = h.depth;
        r.sortingLayer = canvas->sortingLayerValue();
        r.sortingOrder = canvas->sortingOrder();
        r.screenPosition = point;
        r.worldPosition = ray.GetPoint(distance);
        r.worldNormal = -facing;
        results.push_back(r);
    }
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

} // namespace Engine
