// A frame's signature: the bytes of everything a renderer would draw from (the draw list's cameras,
// lights, draws and passes; the UI's recorded vertices and state), so that a frame equal to the one
// on the screen need not be drawn again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

class FrameSignature {
public:
    void Clear() { bytes_.clear(); }
    size_t size() const { return bytes_.size(); }
    /// Equal exactly when every byte put in is equal: no hash, so no two different frames collide.
    bool operator==(const FrameSignature& other) const { return bytes_ == other.bytes_; }
    void swap(FrameSignature& other) noexcept { bytes_.swap(other.bytes_); }

    void PutBytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    /// A value without padding (numbers, enums, structs of floats).
    template <class T>
    void Put(const T& value) {
        static_assert((std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>) ||
                          std::is_floating_point_v<T>,
                      "padding bytes would make equal frames differ");
        PutBytes(&value, sizeof value);
    }
    /// Elements without padding, as they lie in memory.
    template <class T>
    void PutArray(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(static_cast<uint64_t>(values.size()));
        if (!values.empty()) PutBytes(values.data(), values.size() * sizeof(T));
    }
    void Put(bool b) { Put(static_cast<uint8_t>(b ? 1 : 0)); }
    void Put(const std::string& s);
    void Put(Vector2 v) { PutFloats(&v.x, 2); }
    void Put(Vector3 v) { PutFloats(&v.x, 3); }
    void Put(const Vector4& v) { PutFloats(&v.x, 4); }
    void Put(const Color& c) { PutFloats(&c.r, 4); }
    void Put(const Rect& r);
    void Put(const Matrix4x4& m) { PutFloats(m.m, 16); }
    void Put(const std::vector<Color>& colors);
    /// A texture by identity and picture source (pictures are shared by name).
    void Put(const std::shared_ptr<Texture>& texture);
    /// Every named input, in name order.
    void Put(const ShaderProperties& properties);
    /// The material's shader and inputs, not its id: materials change in place, and a pass's
    /// material is a fresh copy every frame.
    void Put(const Material* material);
    void Put(const DrawCall& draw);
    void Put(const RenderStep& step);
    void Put(const CameraView& view);
    void Put(const LightView& light);
    /// Everything of the frame a renderer draws from (not its frame number).
    void Put(const FrameDraws& frame);

private:
    void PutFloats(const float* f, size_t n) { PutBytes(f, n * sizeof(float)); }
    void PutPointer(const void* p) { Put(reinterpret_cast<uintptr_t>(p)); }
    std::vector<unsigned char> bytes_;
};

} // namespace Engine
