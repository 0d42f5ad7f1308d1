// Textures: pictures by size, and render targets that cameras draw into (pooled temporaries).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture {
public:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    std::string name_;
    int width_;
    int height_;
};

class Texture2D : public Texture {
public:
    using Texture::Texture;
};

/// A picture made at run time from RGBA8 pixels, bottom row first (headless keeps only its size).
class PixelTexture : public Texture2D {
public:
    PixelTexture(std::string name, int width, int height, std::vector<uint8_t> rgba)
        : Texture2D(std::move(name), width, height), pixels_(std::move(rgba)) {}
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    std::vector<uint8_t> pixels_;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth) : Texture("RenderTexture", width, height), depth_(depth) {}
    /// Bits of the depth buffer (0: none).
    int depth() const { return depth_; }

    /// A render target of this size and depth from the pool, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    /// Hands a temporary back to the pool; a texture not taken from it is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Temporaries handed out and not released.
    static int TemporaryInUseCount();
    static int PooledCount();
    static void Reset();

private:
    int depth_ = 0;
    bool temporary_ = false;
    bool inUse_ = false;
};

} // namespace Engine
