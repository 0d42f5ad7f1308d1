// Cost of opening and closing a screen of 200 widgets through the screen manager, against the same
// tree of plain structs opened and closed in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Paired.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIOpenEventParams.h"

// ---- the floor ----

// Outside the unnamed namespace and called through pointers the optimiser cannot follow: the
// callbacks stay virtual calls on types the caller does not know, as the scene's are.
namespace ScreenFloor {

struct Node;

/// A component: the callbacks a scene dispatches on it.
struct Part {
    Node* node = nullptr;
    /// Frame callbacks (update, late update, GUI) its type has.
    int frameCalls = 0;
    bool awoken = false, enabled = false, started = false, dead = false;
    long calls = 0;
    virtual ~Part() = default;
    virtual void Awake();
    virtual void OnEnable();
    virtual void Start();
    virtual void Update();
    virtual void OnDisable();
    virtual void OnDestroy();
    virtual void ParentChanged();
};
void Part::Awake() { ++calls; }
void Part::OnEnable() { ++calls; }
void Part::Start() { ++calls; }
void Part::Update() { ++calls; }
void Part::OnDisable() { ++calls; }
void Part::OnDestroy() { ++calls; }
void Part::ParentChanged() { ++calls; }

struct TextPart : Part {
    std::string text;
};
struct ImagePart : Part {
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
    std::vector<std::unique_ptr<Part>> parts;
    bool activeSelf = true, active = false;
};

struct PartSpec {
    enum Kind { Plain, Text, Image, Screen } kind = Plain;
    int frameCalls = 0;
    std::string text;
    std::shared_ptr<const void> sprite;
    /// Which of the screen's texts it is (0: none).
    int role = 0;
};

/// One object of a screen as the game built it, in pre-order.
struct NodeSpec {
    int parent = -1;
    std::string name;
    Placement place{};
    /// Active as the template left it (objects the screen adds later start active).
    bool built = true;
    /// Active once the screen has opened.
    bool opened = true;
    /// The components the template gave it; those after them the screen manager or Init adds.
    size_t builtParts = 0;
    std::vector<PartSpec> parts;
};

struct ScreenSpec {
    std::vector<NodeSpec> nodes;
    /// The first this many nodes are the template's; the others the screen makes in Init.
    size_t templateNodes = 0;
    /// The nodes each opening shows or hides (their opened state differs from the one they were made in).
    std::vector<size_t> toggled;
    int openFrames = 0, closeFrames = 0;
};

struct Screen;

/// A screen's template: its tree and the maker of its screen part.
struct Template {
    const ScreenSpec* spec = nullptr;
    std::unique_ptr<Screen> (*make)() = nullptr;
};

/// The scene: the open and parked roots, the parts still to start and to update, the waiting flows.
struct World {
    struct Wait {
        std::function<bool()> ready;
        std::coroutine_handle<> flow;
        Part* owner;
    };
    Node show, hidden;
    std::vector<Part*> starting, updating;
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

    /// A node's activity follows its own and its parent's: awake, enable or disable its parts.
    void Refresh(Node* n, bool parentActive) {
        const bool now = n->activeSelf && parentActive;
        if (now != n->active) {
            n->active = now;
            for (auto& p : n->parts) Switch(p.get(), now);
        }
        for (Node* c : n->children) Refresh(c, n->active);
    }
    void Switch(Part* p, bool on) {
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
    void Attach(Node* n, std::unique_ptr<Part> p) {
        p->node = n;
        n->parts.push_back(std::move(p));
        if (n->active) Switch(n->parts.back().get(), true);
    }
    void Reparent(Node* n, Node* parent) {
        if (n->parent) std::erase(n->parent->children, n);
        n->parent = parent;
        parent->children.push_back(n);
        Refresh(n, parent->active);
        if (n->active)
            for (auto& p : n->parts) p->ParentChanged();
    }

    /// One frame: the parts' starts, their frame callbacks, then the flows whose wait is over.
    void Frame(float dt) {
        time += dt;
        for (Part* p : starting)
            if (p->enabled && !p->started) {
                p->started = true;
                p->Start();
            }
        std::erase_if(starting, [](Part* p) { return p->started; });
        for (Part* p : updating)
            if (p->enabled && p->started) p->Update();
        due.clear();
        due.swap(waits);
        for (Wait& w : due) {
            if (w.ready()) w.flow.resume();
            else waits.push_back(std::move(w));
        }
        benchmark::ClobberMemory();
    }

    /// Frees a tree: its parts' disable and destroy callbacks, its flows, its nodes.
    void Destroy(Node* root);
    void Disown(Node* n) {
        for (auto& p : n->parts) {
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
struct Screen : Part {
    World* world = nullptr;
    const ScreenSpec* spec = nullptr;
    std::string name;
    std::vector<Node*> nodes;
    Node* mask = nullptr;
    int order = 0;
    bool canClick = false;

    virtual void Init();
    virtual void Open();
    virtual void OnAfterOpen();
    virtual void Close();
    /// Makes the part of `s`; a screen's own kind for its screen part.
    virtual std::unique_ptr<Part> Make(const PartSpec& s);
};

std::unique_ptr<Part> MakePart(const PartSpec& s) {
    std::unique_ptr<Part> p;
    switch (s.kind) {
    case PartSpec::Text: {
        auto t = std::make_unique<TextPart>();
        t->text = s.text;
        p = std::move(t);
        break;
    }
    case PartSpec::Image: {
        auto i = std::make_unique<ImagePart>();
        i->sprite = s.sprite;
        p = std::move(i);
        break;
    }
    default: p = std::make_unique<Part>();
    }
    p->frameCalls = s.frameCalls;
    return p;
}

std::unique_ptr<Part> Screen::Make(const PartSpec& s) { return MakePart(s); }

/// Links node `i` of the spec under its parent (or `under`) with its first `parts` parts.
Node* MakeNode(std::vector<Node*>& nodes, const NodeSpec& s, size_t parts, Screen* screen,
               std::unique_ptr<Part>* screenPart) {
    auto* n = new Node;
    n->name = s.name;
    n->place = s.place;
    n->activeSelf = s.built;
    if (s.parent >= 0) {
        n->parent = nodes[static_cast<size_t>(s.parent)];
        n->parent->children.push_back(n);
    }
    for (size_t i = 0; i < parts; ++i) {
        const PartSpec& ps = s.parts[i];
        std::unique_ptr<Part> p = ps.kind == PartSpec::Screen ? std::move(*screenPart) : screen->Make(ps);
        p->node = n;
        n->parts.push_back(std::move(p));
    }
    nodes.push_back(n);
    return n;
}

/// The template's tree under no parent and inactive until linked, as an instantiation builds it.
Node* Build(const ScreenSpec& spec, std::unique_ptr<Screen> screen) {
    Screen* s = screen.get();
    std::unique_ptr<Part> part = std::move(screen);
    s->nodes.reserve(spec.nodes.size());
    for (size_t i = 0; i < spec.templateNodes; ++i)
        MakeNode(s->nodes, spec.nodes[i], spec.nodes[i].builtParts, s, &part);
    return s->nodes.front();
}

/// The manager's open by name: a parked screen enabled and linked under the open root again, else
/// its template's tree built and linked there with the manager's parts; then stacked and ordered,
/// Init and the open flow. Null for a name without a template.
Screen* Open(World& w, std::string_view name) {
    Screen* s = nullptr;
    if (auto it = std::find_if(w.parked.begin(), w.parked.end(), [&](Screen* p) { return p->name == name; });
        it != w.parked.end()) {
        s = *it;
        w.parked.erase(it);
        w.SetActive(s->nodes.front(), true);
        w.Reparent(s->nodes.front(), &w.show);
    } else if (auto it = std::find_if(w.stack.begin(), w.stack.end(), [&](Screen* p) { return p->name == name; });
               it != w.stack.end()) {
        s = *it;
        w.stack.erase(it);
    } else {
        auto t = w.templates.find(name);
        if (t == w.templates.end()) return nullptr;
        const ScreenSpec& spec = *t->second.spec;
        std::unique_ptr<Screen> made = t->second.make();
        s = made.get();
        s->world = &w;
        s->spec = &spec;
        s->name = name;
        Node* root = Build(spec, std::move(made));
        w.Reparent(root, &w.show);
        for (size_t i = 0; i < spec.templateNodes; ++i)
            for (size_t k = spec.nodes[i].builtParts; k < spec.nodes[i].parts.size(); ++k)
                w.Attach(s->nodes[i], s->Make(spec.nodes[i].parts[k]));
    }
    w.stack.push_back(s);
    s->order = 300 + 100 * static_cast<int>(w.stack.size() - 1);
    s->Init();
    s->Open();
    return s;
}

void Screen::Init() {
    // The objects Init makes once (the click mask), then the objects each opening shows or hides.
    if (nodes.size() < spec->nodes.size()) {
        for (size_t i = spec->templateNodes; i < spec->nodes.size(); ++i) {
            Node* n = MakeNode(nodes, spec->nodes[i], 0, this, nullptr);
            world->Refresh(n, n->parent->active);
            for (const PartSpec& ps : spec->nodes[i].parts) world->Attach(n, Make(ps));
        }
        mask = nodes[spec->templateNodes];
    }
    for (size_t i : spec->toggled) world->SetActive(nodes[i], spec->nodes[i].opened);
    canClick = true;
}
void Screen::Open() { OnAfterOpen(); }
void Screen::OnAfterOpen() { ++calls; }
void Screen::Close() {
    canClick = false;
    if (mask) world->SetActive(mask, true);
    std::erase(world->stack, this);
    Node* root = nodes.front();
    world->SetActive(root, false);
    world->Reparent(root, &world->hidden);
    world->parked.push_back(this);
}

void World::Destroy(Node* root) {
    Disown(root);
    std::erase_if(starting, [](Part* p) { return p->dead; });
    std::erase_if(updating, [](Part* p) { return p->dead; });
    std::erase_if(parked, [](Screen* s) { return s->dead; });
    std::erase_if(waits, [](Wait& w) {
        if (!w.owner->dead) return false;
        w.flow.destroy();
        return true;
    });
    if (root->parent) std::erase(root->parent->children, root);
    Free(root);
}

} // namespace ScreenFloor

namespace {

using Orvane::UI::BaseUI;
using Orvane::UI::UIManager;
namespace F = ScreenFloor;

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

F::Placement PlacementOf(const Engine::Transform* t) {
    F::Placement p{};
    const Engine::Vector3 pos = t->localPosition(), scale = t->localScale();
    const Engine::Quaternion rot = t->localRotation();
    p.position[0] = pos.x, p.position[1] = pos.y, p.position[2] = pos.z;
    p.rotation[0] = rot.x, p.rotation[1] = rot.y, p.rotation[2] = rot.z, p.rotation[3] = rot.w;
    p.scale[0] = scale.x, p.scale[1] = scale.y, p.scale[2] = scale.z;
    if (auto* r = dynamic_cast<const Engine::RectTransform*>(t)) {
        p.anchorMin[0] = r->anchorMin().x, p.anchorMin[1] = r->anchorMin().y;
        p.anchorMax[0] = r->anchorMax().x, p.anchorMax[1] = r->anchorMax().y;
        p.pivot[0] = r->pivot().x, p.pivot[1] = r->pivot().y;
        p.size[0] = r->sizeDelta().x, p.size[1] = r->sizeDelta().y;
    }
    return p;
}

/// The objects and components of a tree the game built, in pre-order; `role` names a screen's texts.
void Walk(Engine::GameObject* go, int parent, std::vector<F::NodeSpec>& out,
          const std::function<int(const Engine::Component*)>& role) {
    F::NodeSpec n;
    n.parent = parent;
    n.name = go->name();
    n.place = PlacementOf(go->transform());
    n.built = n.opened = go->activeSelf();
    for (const auto& c : go->components()) {
        if (c.get() == go->transform()) continue;
        F::PartSpec p;
        p.frameCalls = FrameCalls::Of(c.get());
        if (auto* t = dynamic_cast<const Engine::Text*>(c.get())) {
            p.kind = F::PartSpec::Text;
            p.text = t->text();
        } else if (auto* i = dynamic_cast<const Engine::Image*>(c.get())) {
            p.kind = F::PartSpec::Image;
            p.sprite = i->sprite();
        } else if (dynamic_cast<const BaseUI*>(c.get())) {
            p.kind = F::PartSpec::Screen;
        }
        p.role = role ? role(c.get()) : 0;
        n.parts.push_back(std::move(p));
    }
    n.builtParts = n.parts.size();
    const int self = static_cast<int>(out.size());
    out.push_back(std::move(n));
    for (Engine::Transform* child : go->transform()->children()) Walk(child->gameObject(), self, out, role);
}

/// "UI/Bench": a dimmed screen with 100 buttons, each with a label (200 widgets).
void RegisterBenchScreen() {
    Engine::Templates::Register("UI/Bench", [] {
        ScreenTemplate t("Bench");
        auto* ui = t.root->AddComponent<BaseUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        ui->IsPlaySound = false;
        Engine::GameObject* panel = t.Panel("Panel", 1000, 1800);
        for (int i = 0; i < 100; ++i) {
            Engine::Button* b = ScreenTemplate::AddButton(panel, "Btn" + std::to_string(i),
                                                          {-400.0f + 100 * (i % 10), -800.0f + 160 * (i / 10)}, {90, 140});
            ScreenTemplate::AddText(b->gameObject(), "Label", std::to_string(i), {0, 0}, {80, 60});
        }
        return t.root;
    });
}

UIManager* Setup() {
    Engine::EngineLoop::Reset();
    Engine::MainThread::BindCurrentThread();
    Engine::Debug::SetEnabled(false);
    RegisterBenchScreen();
    return UIManager::CreateRoot();
}

/// The opened screen's tree (walked between its open and its close), its template's alone for what
/// the template built; empty when they do not match or the close did not end at once.
F::ScreenSpec Measure(UIManager* manager, UIOpenEventParams& request, BaseUI* ui) {
    F::ScreenSpec spec;
    std::vector<F::NodeSpec> built;
    auto prefab = Engine::Templates::Find("UI/" + request.uiName);
    if (!prefab || !ui) return {};
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    Walk(copy, -1, built, nullptr);
    Engine::DestroyImmediate(copy);
    Walk(ui->gameObject(), -1, spec.nodes, nullptr);
    ui->Close().Forget();
    if (manager->GetUIByName(request.uiName) || built.size() > spec.nodes.size()) return {};
    for (size_t i = 0; i < built.size(); ++i) {
        F::NodeSpec& n = spec.nodes[i];
        if (built[i].name != n.name || built[i].parts.size() > n.parts.size()) return {};
        n.built = built[i].built;
        n.builtParts = built[i].parts.size();
    }
    for (size_t i = built.size(); i < spec.nodes.size(); ++i) {
        // Made in Init: created active, their parts added one by one.
        spec.nodes[i].built = true;
        spec.nodes[i].builtParts = 0;
    }
    const auto& rootParts = spec.nodes.front().parts;
    if (std::count_if(rootParts.begin(), rootParts.end(), [](const F::PartSpec& p) { return p.kind == F::PartSpec::Screen; }) != 1)
        return {};
    spec.templateNodes = built.size();
    for (size_t i = 0; i < spec.nodes.size(); ++i)
        if (spec.nodes[i].opened != spec.nodes[i].built) spec.toggled.push_back(i);
    return spec;
}

void ReportSizes(benchmark::State& state, const F::ScreenSpec& spec) {
    size_t parts = 0;
    for (const auto& n : spec.nodes) parts += n.parts.size();
    state.counters["objects"] = static_cast<double>(spec.nodes.size());
    state.counters["components"] = static_cast<double>(parts);
}

/// A parked screen reopened and closed again (every open after the first), against the same tree's
/// reopen: found by name among the parked, enabled (each component's enable), linked under the open
/// root, stacked, Init hiding the mask, the open flow, then the close: mask shown, the tree disabled
/// and parked.
void BM_ReopenAndCloseParkedScreen(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("Bench");
    const F::ScreenSpec spec = Measure(manager, request, manager->OpenUI(&request));
    if (spec.nodes.empty()) {
        state.SkipWithError("the screen's tree did not come out as expected");
        return;
    }
    F::World world;
    world.templates[request.uiName] = {&spec, [] { return std::make_unique<F::Screen>(); }};
    F::Screen* parked = F::Open(world, request.uiName);
    parked->Close();
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                BaseUI* ui = manager->OpenUI(&request);
                ui->Close().Forget();
                benchmark::DoNotOptimize(ui);
            },
            [&] {
                F::Screen* s = F::Open(world, request.uiName);
                s->Close();
                benchmark::DoNotOptimize(s);
            });
    }
    paired.Report(state);
    ReportSizes(state, spec);
    world.Destroy(parked->nodes.front());
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_ReopenAndCloseParkedScreen)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The first open of a screen: its template built, then closed and destroyed again; against the
/// same tree built (objects named and placed, components made with the texts and pictures the
/// template gave them), linked under the open root (each component's awake and enable), the
/// manager's components and Init's mask added, Init and the open flow, the close (mask shown, tree
/// disabled and parked), then every component's destroy and the tree freed.
void BM_CreateOpenAndCloseScreen(benchmark::State& state) {
    UIManager* manager = Setup();
    UIOpenEventParams request("Bench");
    BaseUI* first = manager->OpenUI(&request);
    const F::ScreenSpec spec = Measure(manager, request, first);
    if (spec.nodes.empty()) {
        state.SkipWithError("the screen's tree did not come out as expected");
        return;
    }
    Engine::DestroyImmediate(first->gameObject());
    F::World world;
    world.templates[request.uiName] = {&spec, [] { return std::make_unique<F::Screen>(); }};
    Bench::Paired paired;
    for (auto _ : state) {
        paired.Pair(
            state,
            [&] {
                BaseUI* ui = manager->OpenUI(&request);
                ui->Close().Forget();
                Engine::DestroyImmediate(ui->gameObject());
            },
            [&] {
                F::Screen* s = F::Open(world, request.uiName);
                s->Close();
                F::Node* root = s->nodes.front();
                benchmark::DoNotOptimize(root);
                world.Destroy(root);
            });
    }
    paired.Report(state);
    ReportSizes(state, spec);
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_CreateOpenAndCloseScreen)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
