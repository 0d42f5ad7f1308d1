/*
 * Keeps a list of render targets and reuses them by exact width, height and depth: GetTemporary
 * marks one as in use, ReleaseTemporary clears the mark, and the texture stays listed until Reset.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {
std::vector<std::shared_ptr<RenderTexture>> g_pool;
} // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    for (auto& rt : g_pool)
        if (!rt->inUse_ && rt->width_ == width && rt->height_ == height && rt->depth_ == depth) {
            rt->inUse_ = true;
            return rt;
        }
    auto rt = std::make_shared<RenderTexture>(width, height, depth);
    // The pool size before the push serves as a running number, so a first target of 64 by 32 is
    // named "TempBuffer 0 64x32".
    rt->setName("TempBuffer " + std::to_string(g_pool.size()) + " " + std::to_string(width) + "x" +
                std::to_string(height));
    rt->temporary_ = true;
    rt->inUse_ = true;
    g_pool.push_back(rt);
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture && texture->temporary_) texture->inUse_ = false;
}

int RenderTexture::TemporaryInUseCount() {
    return static_cast<int>(std::count_if(g_pool.begin(), g_pool.end(), [](const auto& rt) { return rt->inUse_; }));
}

int RenderTexture::PooledCount() { return static_cast<int>(g_pool.size()); }

void RenderTexture::Reset() {
    // A caller may still hold a texture after the pool is emptied; with the flag cleared,
    // releasing it later does nothing.
    for (auto& rt : g_pool) rt->temporary_ = false;
    g_pool.clear();
}

} // namespace Engine
