/*
 * Draws toys that share a mesh and materials together by instancing. Batch turns a toy's own
 * renderer off and puts its node in a group; each frame the driver object's behaviour calls the
 * manager's Update, which prunes the groups and has the remaining ones draw their nodes at their
 * current transforms. UnBatch hands a toy back to its own renderer and ReBatch returns it to its
 * group. The group list is static, so it survives the loss of the driver object.
 */
#include "board/DynamicBatchMgr.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "engine/render/Graphics.h"

using namespace Engine;

std::shared_ptr<DynamicBatchDesc> DynamicBatchDesc::Create(const GameObject* go) {
    if (!go) return nullptr;
    auto* filter = go->GetComponent<MeshFilter>();
    auto* renderer = go->GetComponent<MeshRenderer>();
    if (!filter || !renderer) return nullptr;
    auto d = std::make_shared<DynamicBatchDesc>();
    d->mesh = filter->sharedMesh;
    d->mats = renderer->sharedMaterials;
    d->renderer = renderer;
    return d;
}

bool DynamicBatchDesc::Same(const DynamicBatchDesc* d1, const DynamicBatchDesc* d2) {
    if (!d1 && !d2) return true;
    if (!d1 || !d2) return false;
    return d1->mesh == d2->mesh && CompArr(d1->mats, d2->mats);
}

bool DynamicBatchDesc::CompArr(const std::vector<std::shared_ptr<Material>>& a,
                               const std::vector<std::shared_ptr<Material>>& b) {
    // Compares pointers, so two separate materials with equal settings still split toys into
    // different groups.
    return a == b;
}

DynamicBatchElem::DynamicBatchElem(std::shared_ptr<DynamicBatchDesc> d) : desc(d) { Batch(d); }

void DynamicBatchElem::Batch(const std::shared_ptr<DynamicBatchDesc>& d) {
    // Checked before the renderer is switched off, so a node refused at 1023 keeps drawing itself.
    if (!NotFull()) {
        Debug::LogWarning("warning : batch > MAX_SIZE_PER_BATCH");
        return;
    }
    MeshRenderer* r = d ? d->renderer.get() : nullptr;
    if (!r) return;
    // The group draws this mesh from now on; left on, the renderer would draw it a second time.
    r->setEnabled(false);
    transArr.emplace_back(r->transform());
}

void DynamicBatchElem::Update() {
    // Destroyed nodes must go before the loop below reads each node's matrix.
    std::erase_if(transArr, [](const Ref<Transform>& t) { return !t; });
    if (!desc) return;
    const auto& mesh = desc->mesh;
    for (size_t i = 0; i < desc->mats.size(); ++i) {
        const auto& mat = desc->mats[i];
        if (!mat) continue;
        if (!mat->enableInstancing) {
            Debug::LogError(mat->name() + " instancing is not enable!");
            continue;
        }
        if (matrices.size() != transArr.size()) matrices.assign(transArr.size(), Matrix4x4{});
        for (size_t k = 0; k < transArr.size(); ++k) matrices[k] = transArr[k]->localToWorldMatrix();
        if (!mesh) continue;
        // With two or more submeshes, material i draws submesh i; with one, each material draws
        // submesh 0 again. So 2 submeshes and 3 materials draw submeshes 0 and 1, and the third
        // material is skipped below.
        int subMesh = mesh->subMeshCount() >= 2 ? static_cast<int>(i) : 0;
        if (subMesh >= mesh->subMeshCount()) continue;
        Graphics::DrawMeshInstanced(mesh, subMesh, mat, matrices, static_cast<int>(matrices.size()), &propertyBlock,
                                    ShadowCastingMode::On, true);
    }
}

namespace {
std::unique_ptr<DynamicBatchMgr>& Holder() {
    static std::unique_ptr<DynamicBatchMgr> instance;
    return instance;
}
} // namespace

std::vector<std::shared_ptr<DynamicBatchElem>>& DynamicBatchMgr::batchList() {
    static std::vector<std::shared_ptr<DynamicBatchElem>> list;
    return list;
}

DynamicBatchMgr& DynamicBatchMgr::Instance() {
    // An engine reset (a test's clean world) forgets the groups; a scene load does not.
    static bool registered = (Singletons::Register([] { DynamicBatchMgr::Reset(); }), true);
    (void)registered;
    auto& h = Holder();
    if (!h) h.reset(new DynamicBatchMgr());
    h->EnsureDriver();
    return *h;
}

void DynamicBatchMgr::EnsureDriver() {
    // A scene load destroys the driver while the groups stay; without a new one nothing would draw.
    if (go) return;
    GameObject* driver = GameObject::Create("DynamicBatchMgr");
    driver->AddComponent<DynamicBatchBehaviour>();
    go = driver;
}

std::shared_ptr<DynamicBatchElem> DynamicBatchMgr::Batch(GameObject* obj) {
    Instance();
    auto d = DynamicBatchDesc::Create(obj);
    if (!d) return nullptr;
    // Full groups are passed over, so the 1024th equal toy opens a second group.
    for (const auto& elem : batchList())
        if (DynamicBatchDesc::Same(elem->desc.get(), d.get()) && elem->NotFull()) {
            elem->Batch(d);
            return elem;
        }
    auto elem = std::make_shared<DynamicBatchElem>(d);
    batchList().push_back(elem);
    return elem;
}

void DynamicBatchMgr::UnBatch(const std::shared_ptr<DynamicBatchElem>& elem, Transform* transform) {
    if (!elem || !transform) return;
    auto* obj = transform->gameObject();
    auto* renderer = obj->GetComponent<MeshRenderer>();
    if (!obj->GetComponent<MeshFilter>() || !renderer) return;
    // Switched on before the search, so even a node that is not in the group draws itself again.
    renderer->setEnabled(true);
    auto it = std::find_if(elem->transArr.begin(), elem->transArr.end(),
                           [&](const Ref<Transform>& t) { return t.get() == transform; });
    if (it != elem->transArr.end()) elem->transArr.erase(it);
}

void DynamicBatchMgr::ReBatch(const std::shared_ptr<DynamicBatchElem>& elem, Transform* transform) {
    if (!elem || !transform) return;
    auto* obj = transform->gameObject();
    if (!obj->GetComponent<MeshFilter>() || !obj->GetComponent<MeshRenderer>()) return;
    Instance();
    auto& list = batchList();
    // Update unlists a group once its last node has left, while the caller's pointer keeps it
    // alive; unless it is listed again, its nodes would not be drawn.
    if (std::find(list.begin(), list.end(), elem) == list.end()) list.push_back(elem);
    elem->Batch(DynamicBatchDesc::Create(obj));
}

void DynamicBatchMgr::Update() {
    auto& list = batchList();
    // Pruned first, so that a group whose nodes were all destroyed counts as empty in the next
    // step.
    for (auto& elem : list) std::erase_if(elem->transArr, [](const Ref<Transform>& t) { return !t; });
    std::erase_if(list, [](const auto& elem) { return elem->transArr.empty(); });
    for (auto& elem : list) elem->Update();
}

void DynamicBatchMgr::Reset() {
    batchList().clear();
    Holder().reset();
}

