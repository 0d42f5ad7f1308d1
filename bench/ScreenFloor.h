// The floor of the screen benchmarks: a screen's tree as plain structs, opened, stepped, closed and
// freed as the scene and the screen manager do it, its sizes taken from the tree the game built.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

// Its own namespace and file, called through pointers the optimiser cannot follow: the callbacks
// stay virtual calls on types the caller does not know, as the scene's are.
namespace ScreenFloor {

struct Node;

/// A component: the callbacks a scene dispatches on it.
struct Behaviour {
    Node* node = nullptr;
    /// Frame callbacks (update, late update, GUI) its type has.
    int frameCalls = 0;
    bool awoken = false, enabled = false, started = false, dead = false;
    long calls = 0;
    virtual ~Behaviour() = default;
    virtual void Awake();
    virtual void OnEnable();
    virtual void Start();
    virtual void Update();
    virtual void OnDisable();
    virtual void OnDestroy();
    virtual void ParentChanged();
};

struct TextBehaviour : Behaviour {
    std::string text;
};
struct ImageBehaviour : Behaviour {
    std::shared_ptr<const void> sprite;
};

/// A rect placement: anchors, pivot, size, position, rotation, scale.
struct Placement {
    float anchorMin[2], anchorMax[2], pivot[2], size[2], position[3], rotation[4], scale[3];
};

struct Node {
    std::string name;
    Placement place{};
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    bool activeSelf = true, active = false;
};

struct BehaviourShape {
    enum Kind { Plain, Text, Image, Screen } kind = Plain;
    int frameCalls = 0;
    std::string text;
    std::shared_ptr<const void> sprite;
    /// Which of the screen's texts it is (0: none).
    int role = 0;
};

/// One object of a screen as the game built it, in pre-order.
struct NodeShape {
    int parent = -1;
    std::string name;
    Placement place{};
    /// Active as the template left it (objects the screen adds later start active).
    bool built = true;
    /// Active once the screen has opened.
    bool opened = true;
    /// The components the template gave it; those after them the screen manager or Init adds.
    size_t builtBehaviours = 0;
    std::vector<BehaviourShape> behaviours;
};

struct ScreenShape {
    std::vector<NodeShape> nodes;
    /// The first this many nodes are the template's; the others the screen makes in Init.
    size_t templateNodes = 0;
    /// The nodes each opening shows or hides (their opened state differs from the one they were made in).
    std::vector<size_t> toggled;
    int openFrames = 0, closeFrames = 0;
};

struct Screen;

/// A screen's template: its tree and the maker of its screen behaviour.
struct Template {
    const ScreenShape* shape = nullptr;
    std::unique_ptr<Screen> (*make)() = nullptr;
};

/// The scene: the open and parked roots, the behaviours still to start and to update, the waiting flows.
struct World {
    struct Wait {
        std::function<bool()> ready;
        std::coroutine_handle<> flow;
        Behaviour* owner;
    };
    Node show, hidden;
    std::vector<Behaviour*> starting, updating;
    std::vector<Wait> waits, due;
    double time = 0;
    std::map<std::string, Template, std::less<>> templates;
    /// Open screens, bottom first, and closed ones kept for their next opening.
    std::vector<Screen*> stack, parked;

    World() {
        show.name = "ShowUIRoot";
        hidden.name = "HiddenRoot";
        show.active = hidden.active = true;
    }

    /// A node's activity follows its own and its parent's: awake, enable or disable its behaviours.
    void Refresh(Node* n, bool parentActive) {
        const bool now = n->activeSelf && parentActive;
        if (now != n->active) {
            n->active = now;
            for (auto& p : n->behaviours) Switch(p.get(), now);
        }
        for (Node* c : n->children) Refresh(c, n->active);
    }
    void Switch(Behaviour* p, bool on) {
        if (on) {
            if (!p->awoken) {
                p->awoken = true;
                p->Awake();
                starting.push_back(p);
                for (int i = 0; i < p->frameCalls; ++i) updating.push_back(p);
            }
            p->enabled = true;
            p->OnEnable();
        } else if (p->enabled) {
            p->enabled = false;
            p->OnDisable();
        }
    }
    void SetActive(Node* n, bool on) {
        if (n->activeSelf == on) return;
        n->activeSelf = on;
        Refresh(n, n->parent ? n->parent->active : true);
    }
    void Attach(Node* n, std::unique_ptr<Behaviour> p) {
        p->node = n;
        n->behaviours.push_back(std::move(p));
        if (n->active) Switch(n->behaviours.back().get(), true);
    }
    void Reparent(Node* n, Node* parent) {
        if (n->parent) std::erase(n->parent->children, n);
        n->parent = parent;
        parent->children.push_back(n);
        Refresh(n, parent->active);
        if (n->active)
            for (auto& p : n->behaviours) p->ParentChanged();
    }

    /// One frame: the behaviours' starts, their frame callbacks, then the flows whose wait is over.
    void Frame(float dt) {
        time += dt;
        for (Behaviour* p : starting)
            if (p->enabled && !p->started) {
                p->started = true;
                p->Start();
            }
        std::erase_if(starting, [](Behaviour* p) { return p->started; });
        for (Behaviour* p : updating)
            if (p->enabled && p->started) p->Update();
        due.clear();
        due.swap(waits);
        for (Wait& w : due) {
            if (w.ready()) w.flow.resume();
            else waits.push_back(std::move(w));
        }
        benchmark::ClobberMemory();
    }

    /// Frees a tree: its behaviours' disable and destroy callbacks, its flows, its nodes.
    void Destroy(Node* root);
    void Disown(Node* n) {
        for (auto& p : n->behaviours) {
            if (p->enabled) {
                p->enabled = false;
                p->OnDisable();
            }
            if (p->awoken) p->OnDestroy();
            p->dead = true;
        }
        for (Node* c : n->children) Disown(c);
    }
    static void Free(Node* n) {
        for (Node* c : n->children) Free(c);
        delete n;
    }
};

/// The screen's base: the manager's stacking and ordering, Init's mask and the open and close flows.
struct Screen : Behaviour {
    World* world = nullptr;
    const ScreenShape* shape = nullptr;
    std::string name;
    std::vector<Node*> nodes;
    Node* mask = nullptr;
    int order = 0;
    bool canClick = false;

    virtual void Init();
    virtual void Open();
    virtual void OnAfterOpen();
    virtual void Close();
    /// Makes the behaviour of `s`; a screen's own kind for its screen behaviour.
    virtual std::unique_ptr<Behaviour> Make(const BehaviourShape& s);
};

std::unique_ptr<Behaviour> MakeBehaviour(const BehaviourShape& s);
/// Makes the node `s` describes, under its parent in `nodes`, with its first `behaviours` behaviours.
Node* MakeNode(std::vector<Node*>& nodes, const NodeShape& s, size_t behaviours, Screen* screen,
               std::unique_ptr<Behaviour>* screenBehaviour);
/// The template's tree under no parent and inactive until linked, as an instantiation builds it.
Node* Build(const ScreenShape& shape, std::unique_ptr<Screen> screen);
/// The manager's open by name: a parked screen enabled and linked under the open root again, else
/// its template's tree built and linked there with the manager's behaviours; then stacked and ordered,
/// Init and the open flow. Null for a name without a template.
Screen* Open(World& w, std::string_view name);

/// Completes `shape`, walked from an opened screen, with `built`, walked from its template alone: which
/// nodes and behaviours the template made, which the screen made in Init, which each opening toggles.
/// False when the two trees do not match or the root has no single screen behaviour.
bool Complete(ScreenShape& shape, const std::vector<NodeShape>& built);

/// The objects and components of a tree the game built, in pre-order; `role` names a screen's texts.
void Walk(Engine::GameObject* go, int parent, std::vector<NodeShape>& out,
          const std::function<int(const Engine::Component*)>& role);

} // namespace ScreenFloor
