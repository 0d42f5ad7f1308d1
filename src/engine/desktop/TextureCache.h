// GL textures of the engine's textures: atlases and pictures read from "Textures/<name>.png" in the
// resources, and render targets as framebuffers.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace Engine::Desktop {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GL texture showing `texture` (0 when it has no picture: draw it plain).
    unsigned Get(const std::shared_ptr<Texture>& texture);
    /// The framebuffer that draws into a render target (made on first use, sized to it).
    unsigned Framebuffer(const std::shared_ptr<RenderTexture>& target);
    /// Which making of `target`'s framebuffer stands now (a new one starts cleared); 0 for none.
    uint64_t Generation(const std::shared_ptr<RenderTexture>& target);
    /// Drops the GL objects of textures that no longer exist.
    void Collect();

    /// Reads a PNG into a GL texture, bottom row first; 0 when the file is missing or damaged.
    static unsigned LoadPng(const std::string& file, int* width = nullptr, int* height = nullptr);

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depth = 0;
        uint64_t generation = 0;
    };
    uint64_t made_ = 0;
    std::map<const Texture*, Entry> entries_;
    std::map<std::string, unsigned> files_;
    /// Pictures made at run time, by texture (dropped with it).
    std::map<const Texture*, std::pair<std::weak_ptr<Texture>, unsigned>> made_pictures_;
};

} // namespace Engine::Desktop
