/*
 * Replays the life of a game screen on plain structs. Walk flattens a live engine tree into a
 * pre-order list of node shapes, and Complete compares a walk of the opened screen with one of its
 * template alone to learn what was made when. Open then builds nodes from such a shape, or takes
 * up a screen already made, and runs its Init and open step. Close parks the tree for the next
 * Open, and World::Destroy frees it. An index into the shape's nodes is also the index into the
 * screen's nodes, which holds only because nodes are made in shape order.
 */
#include "ScreenFloor.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

namespace ScreenFloor {

// Each callback does nothing but count, so its cost is almost wholly that of the dispatch.
void Behaviour::Awake() { ++calls; }
void Behaviour::OnEnable() { ++calls; }
void Behaviour::Start() { ++calls; }
void Behaviour::Update() { ++calls; }
void Behaviour::OnDisable() { ++calls; }
void Behaviour::OnDestroy() { ++calls; }
void Behaviour::ParentChanged() { ++calls; }

std::unique_ptr<Behaviour> MakeBehaviour(const BehaviourShape& s) {
    std::unique_ptr<Behaviour> p;
    switch (s.kind) {
    case BehaviourShape::Text: {
        auto t = std::make_unique<TextBehaviour>();
        t->text = s.text;
        p = std::move(t);
        break;
    }
    case BehaviourShape::Image: {
        auto i = std::make_unique<ImageBehaviour>();
        i->sprite = s.sprite;
        p = std::move(i);
        break;
    }
    // The Screen kind lands here too and yields a plain behaviour; the real screen object comes
    // from MakeNode, which moves it in.
    default: p = std::make_unique<Behaviour>();
    }
    p->frameCalls = s.frameCalls;
    return p;
}

std::unique_ptr<Behaviour> Screen::Make(const BehaviourShape& s) { return MakeBehaviour(s); }

Node* MakeNode(std::vector<Node*>& nodes, const NodeShape& s, size_t behaviours, Screen* screen,
               std::unique_ptr<Behaviour>* screenBehaviour) {
    auto* n = new Node;
    n->name = s.name;
    n->place = s.place;
    n->activeSelf = s.built;
    // A parent must already be in the list, which pre-order guarantees; a negative index marks the
    // root.
    if (s.parent >= 0) {
        n->parent = nodes[static_cast<size_t>(s.parent)];
        n->parent->children.push_back(n);
    }
    for (size_t i = 0; i < behaviours; ++i) {
        const BehaviourShape& ps = s.behaviours[i];
        // The pointer is followed only for the Screen kind, so a caller asking for no behaviours
        // may pass null. The screen can be moved out only once.
        std::unique_ptr<Behaviour> p = ps.kind == BehaviourShape::Screen ? std::move(*screenBehaviour) : screen->Make(ps);
        p->node = n;
        n->behaviours.push_back(std::move(p));
    }
    nodes.push_back(n);
    return n;
}

Node* Build(const ScreenShape& shape, std::unique_ptr<Screen> screen) {
    // Taken before the move: ownership passes to the root node's behaviours, while this pointer
    // stays good for filling the node list.
    Screen* s = screen.get();
    std::unique_ptr<Behaviour> behaviour = std::move(screen);
    // Room for the nodes Init adds as well, so the list does not grow again later.
    s->nodes.reserve(shape.nodes.size());
    for (size_t i = 0; i < shape.templateNodes; ++i)
        MakeNode(s->nodes, shape.nodes[i], shape.nodes[i].builtBehaviours, s, &behaviour);
    return s->nodes.front();
}

Screen* Open(World& w, std::string_view name) {
    Screen* s = nullptr;
    if (auto it = std::find_if(w.parked.begin(), w.parked.end(), [&](Screen* p) { return p->name == name; });
        it != w.parked.end()) {
        s = *it;
        w.parked.erase(it);
        // Activated before it is linked: Reparent calls ParentChanged only on an active node's
        // behaviours.
        w.SetActive(s->nodes.front(), true);
        w.Reparent(s->nodes.front(), &w.show);
    } else if (auto it = std::find_if(w.stack.begin(), w.stack.end(), [&](Screen* p) { return p->name == name; });
               it != w.stack.end()) {
        // Already open: it leaves its place in the stack and is pushed on top below.
        s = *it;
        w.stack.erase(it);
    } else {
        auto t = w.templates.find(name);
        if (t == w.templates.end()) return nullptr;
        const ScreenShape& shape = *t->second.shape;
        std::unique_ptr<Screen> made = t->second.make();
        s = made.get();
        s->world = &w;
        // The screen keeps pointing at the template's shape, so the shape must outlive it.
        s->shape = &shape;
        s->name = name;
        Node* root = Build(shape, std::move(made));
        // Linking under the active root is what first wakes the template's behaviours.
        w.Reparent(root, &w.show);
        // With two built behaviours out of three, only the one at index 2 is attached here, after
        // the tree is live, so on an active node it wakes at once.
        for (size_t i = 0; i < shape.templateNodes; ++i)
            for (size_t k = shape.nodes[i].builtBehaviours; k < shape.nodes[i].behaviours.size(); ++k)
                w.Attach(s->nodes[i], s->Make(shape.nodes[i].behaviours[k]));
    }
    w.stack.push_back(s);
    // The first screen on the stack gets 300, the third 500.
    s->order = 300 + 100 * static_cast<int>(w.stack.size() - 1);
    s->Init();
    s->Open();
    return s;
}

void Screen::Init() {
    // The objects Init makes once (the click mask), then the objects each opening shows or hides.
    if (nodes.size() < shape->nodes.size()) {
        // Runs on the first opening only: afterwards the list is as long as the shape's.
        for (size_t i = shape->templateNodes; i < shape->nodes.size(); ++i) {
            Node* n = MakeNode(nodes, shape->nodes[i], 0, this, nullptr);
            // Activity is settled while the node is still empty, so each behaviour attached next
            // is woken singly.
            world->Refresh(n, n->parent->active);
            for (const BehaviourShape& ps : shape->nodes[i].behaviours) world->Attach(n, Make(ps));
        }
        mask = nodes[shape->templateNodes];
    }
    // Also undoes the last session's changes: a mask recorded as hidden once open was shown by
    // Close and is hidden again here.
    for (size_t i : shape->toggled) world->SetActive(nodes[i], shape->nodes[i].opened);
    canClick = true;
}
void Screen::Open() { OnAfterOpen(); }
void Screen::OnAfterOpen() { ++calls; }
void Screen::Close() {
    canClick = false;
    if (mask) world->SetActive(mask, true);
    std::erase(world->stack, this);
    Node* root = nodes.front();
    // Disabled before it is moved, so the behaviours get OnDisable but no ParentChanged.
    world->SetActive(root, false);
    world->Reparent(root, &world->hidden);
    world->parked.push_back(this);
}

void World::Destroy(Node* root) {
    // Marks the tree's behaviours dead but frees nothing yet; the sweeps below read that mark, so
    // Free has to come last.
    Disown(root);
    std::erase_if(starting, [](Behaviour* p) { return p->dead; });
    std::erase_if(updating, [](Behaviour* p) { return p->dead; });
    std::erase_if(parked, [](Screen* s) { return s->dead; });
    std::erase_if(waits, [](Wait& w) {
        if (!w.owner->dead) return false;
        // The suspended coroutine will never be resumed, so its frame is destroyed along with the
        // wait.
        w.flow.destroy();
        return true;
    });
    if (root->parent) std::erase(root->parent->children, root);
    Free(root);
}

// The template's nodes must be a prefix of the opened screen's: with 10 built and 12 opened, nodes
// 10 and 11 count as made in Init. On false the shape may be partly updated.
bool Complete(ScreenShape& shape, const std::vector<NodeShape>& built) {
    if (shape.nodes.empty() || built.size() > shape.nodes.size()) return false;
    for (size_t i = 0; i < built.size(); ++i) {
        NodeShape& n = shape.nodes[i];
        if (built[i].name != n.name || built[i].behaviours.size() > n.behaviours.size()) return false;
        n.built = built[i].built;
        n.builtBehaviours = built[i].behaviours.size();
    }
    for (size_t i = built.size(); i < shape.nodes.size(); ++i) {
        // Made in Init: created active, their behaviours added one by one.
        shape.nodes[i].built = true;
        shape.nodes[i].builtBehaviours = 0;
    }
    const auto& rootBehaviours = shape.nodes.front().behaviours;
    if (std::count_if(rootBehaviours.begin(), rootBehaviours.end(), [](const BehaviourShape& p) { return p.kind == BehaviourShape::Screen; }) != 1)
        return false;
    shape.templateNodes = built.size();
    // Entries are appended, so a shape should be completed once.
    for (size_t i = 0; i < shape.nodes.size(); ++i)
        if (shape.nodes[i].opened != shape.nodes[i].built) shape.toggled.push_back(i);
    return true;
}

namespace {

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
/// The frame callbacks the scene lists for a component: those its type overrides (as the scene
/// finds them, through the function a virtual call would reach).
struct FrameCalls : Engine::Component {
    static int Of(Engine::Component* c) {
        static FrameCalls plain;
        using Call = void (*)(Engine::Component*);
        Engine::Component* base = &plain;
        int n = 0;
        for (auto m : {&FrameCalls::Update, &FrameCalls::LateUpdate, &FrameCalls::OnGUI})
            n += reinterpret_cast<Call>(c->*m) != reinterpret_cast<Call>(base->*m) ? 1 : 0;
        return n;
    }
};
#pragma GCC diagnostic pop
#else
// Elsewhere the scene lists every component for each callback.
struct FrameCalls {
    static int Of(Engine::Component*) { return 3; }
};
#endif

Placement PlacementOf(const Engine::Transform* t) {
    Placement p{};
    const Engine::Vector3 pos = t->localPosition(), scale = t->localScale();
    const Engine::Quaternion rot = t->localRotation();
    p.position[0] = pos.x, p.position[1] = pos.y, p.position[2] = pos.z;
    p.rotation[0] = rot.x, p.rotation[1] = rot.y, p.rotation[2] = rot.z, p.rotation[3] = rot.w;
    p.scale[0] = scale.x, p.scale[1] = scale.y, p.scale[2] = scale.z;
    // Without a rect transform the anchors, pivot and size stay zero.
    if (auto* r = dynamic_cast<const Engine::RectTransform*>(t)) {
        p.anchorMin[0] = r->anchorMin().x, p.anchorMin[1] = r->anchorMin().y;
        p.anchorMax[0] = r->anchorMax().x, p.anchorMax[1] = r->anchorMax().y;
        p.pivot[0] = r->pivot().x, p.pivot[1] = r->pivot().y;
        p.size[0] = r->sizeDelta().x, p.size[1] = r->sizeDelta().y;
    }
    return p;
}

} // namespace

void Walk(Engine::GameObject* go, int parent, std::vector<NodeShape>& out,
          const std::function<int(const Engine::Component*)>& role) {
    NodeShape n;
    n.parent = parent;
    n.name = go->name();
    n.place = PlacementOf(go->transform());
    // One walk sees a single state, so both flags start equal; Complete later replaces the built
    // one.
    n.built = n.opened = go->activeSelf();
    for (const auto& c : go->components()) {
        // The transform is already recorded as the node's placement.
        if (c.get() == go->transform()) continue;
        BehaviourShape p;
        p.frameCalls = FrameCalls::Of(c.get());
        if (auto* t = dynamic_cast<const Engine::Text*>(c.get())) {
            p.kind = BehaviourShape::Text;
            p.text = t->text();
        } else if (auto* i = dynamic_cast<const Engine::Image*>(c.get())) {
            p.kind = BehaviourShape::Image;
            p.sprite = i->sprite();
        } else if (dynamic_cast<const Orvane::UI::BaseUI*>(c.get())) {
            p.kind = BehaviourShape::Screen;
        }
        p.role = role ? role(c.get()) : 0;
        n.behaviours.push_back(std::move(p));
    }
    n.builtBehaviours = n.behaviours.size();
    // Read before the push, it is the index this node is about to get, and its children name it as
    // parent.
    const int self = static_cast<int>(out.size());
    out.push_back(std::move(n));
    for (Engine::Transform* child : go->transform()->children()) Walk(child->gameObject(), self, out, role);
}


} // namespace ScreenFloor
