/*
 * Keeps one process-wide list of enabled mesh renderers, which OnEnable joins and OnDisable and
 * the destructor leave, so it holds no pointer to a destroyed renderer.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine {
namespace {
std::vector<MeshRenderer*>& Enabled() {
    static std::vector<MeshRenderer*> list;
    return list;
}
} // namespace

MeshRenderer::~MeshRenderer() { std::erase(Enabled(), this); }

// Looked up on every call, so a swapped filter or mesh shows at once.
std::shared_ptr<Mesh> MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return Enabled(); }

void MeshRenderer::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void MeshRenderer::OnDisable() { std::erase(Enabled(), this); }

} // namespace Engine
