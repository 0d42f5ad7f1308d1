// Instanced toy drawing: toys grouped by mesh and materials, each group drawn with one instanced
// draw per material per frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"


/// What a group draws: the shared mesh and materials of an object's own mesh filter and renderer.
class DynamicBatchDesc {
public:
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<std::shared_ptr<Engine::Material>> mats;
    Engine::Ref<Engine::MeshRenderer> renderer;

    /// None when the object itself (not its children) lacks a mesh filter or a mesh renderer.
    static std::shared_ptr<DynamicBatchDesc> Create(const Engine::GameObject* go);
    /// Both none, or the same mesh object and the same materials in the same order.
    static bool Same(const DynamicBatchDesc* d1, const DynamicBatchDesc* d2);
    static bool CompArr(const std::vector<std::shared_ptr<Engine::Material>>& arrA,
                        const std::vector<std::shared_ptr<Engine::Material>>& arrB);
};

/// One group: the nodes drawn together and the matrix array reused while their number holds.
class DynamicBatchElem {
public:
    static constexpr int MAX_SIZE_PER_BATCH = 1023;

    explicit DynamicBatchElem(std::shared_ptr<DynamicBatchDesc> desc);

    std::shared_ptr<DynamicBatchDesc> desc;
    /// Nodes in joining order; destroyed ones are dropped when the group draws.
    std::vector<Engine::Ref<Engine::Transform>> transArr;
    Engine::MaterialPropertyBlock propertyBlock;
    std::vector<Engine::Matrix4x4> matrices;

    bool NotFull() const { return static_cast<int>(transArr.size()) < MAX_SIZE_PER_BATCH; }
    /// Switches the described renderer off and appends its node; a full group refuses with a warning.
    void Batch(const std::shared_ptr<DynamicBatchDesc>& d);
    /// One instanced draw per material of the description.
    void Update();
};

/// The single manager. It outlives scene loads; its driver object does not, and is made again on use.
class DynamicBatchMgr {
public:
    static DynamicBatchMgr& Instance();
    /// The groups in creation order.
    static std::vector<std::shared_ptr<DynamicBatchElem>>& batchList();

    /// The scene object whose DynamicBatchBehaviour draws the groups each frame.
    Engine::Ref<Engine::GameObject> go;
    /// Set by the board at each level start; the drawing does not use it.
    Engine::Ref<Engine::Camera> camera;

    /// Adds a toy's root object to the first fitting group that is not full, or to a new group.
    /// None when the object has no mesh filter and mesh renderer of its own.
    static std::shared_ptr<DynamicBatchElem> Batch(Engine::GameObject* go);
    /// The node's own renderer draws it again and it leaves the group.
    static void UnBatch(const std::shared_ptr<DynamicBatchElem>& batchElem, Engine::Transform* transform);
    /// The node joins the same group again (which is listed again if it had been dropped while empty).
    static void ReBatch(const std::shared_ptr<DynamicBatchElem>& batchElem, Engine::Transform* transform);
    /// Draws every group; empty groups and destroyed nodes are dropped first.
    static void Update();
    /// Forgets every group (a clean world for tests).
    static void Reset();

private:
    DynamicBatchMgr() = default;
    /// Makes the driver object when there is none (first use, or after a scene load destroyed it).
    void EnsureDriver();
};

/// Drives the manager's drawing from the frame loop.
class DynamicBatchBehaviour : public Engine::Component {
protected:
    void Update() override { DynamicBatchMgr::Update(); }
};

