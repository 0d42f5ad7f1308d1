/*
 * Flattens a frame into one run of bytes, so that comparing two frames is comparing bytes. The
 * larger overloads write their fields in a fixed order through the smaller ones, down to PutBytes.
 * A field that changes the picture has to be written here, or a change in it goes unnoticed.
 */
#include "engine/render/FrameSignature.h"

#include <variant>

namespace Engine {

void FrameSignature::Put(const std::string& s) {
    // Without the length, "ab" followed by "c" would give the same bytes as "a" followed by "bc".
    Put(static_cast<uint64_t>(s.size()));
    PutBytes(s.data(), s.size());
}

void FrameSignature::Put(const Rect& r) {
    const float f[4] = {r.x, r.y, r.width, r.height};
    PutFloats(f, 4);
}

void FrameSignature::Put(const std::shared_ptr<Texture>& texture) {
    // A null texture writes just a zero address. An address can be reused after a texture is
    // freed, so name and size follow to help tell the two apart.
    PutPointer(texture.get());
    if (!texture) return;
    Put(texture->name());
    Put(texture->width());
    Put(texture->height());
}

void FrameSignature::Put(const ShaderProperties& properties) {
    Put(static_cast<uint64_t>(properties.properties().size()));
    for (const auto& [name, value] : properties.properties()) {
        Put(name);
        // The type index separates values with equal bytes: a Vector4 (index 1) and a Color (index
        // 2) may hold the same four floats.
        Put(static_cast<uint64_t>(value.index()));
        std::visit([this](const auto& v) { Put(v); }, value);
    }
}

void FrameSignature::Put(const std::vector<Color>& colors) {
    Put(static_cast<uint64_t>(colors.size()));
    for (const Color& c : colors) Put(c);
}

void FrameSignature::Put(const Material* material) {
    Put(material != nullptr);
    if (!material) return;
    Put(material->shader() ? material->shader()->name() : std::string());
    // The cast is needed: a plain Material would match the Put template exactly and fail its
    // static_assert.
    Put(static_cast<const ShaderProperties&>(*material));
}

void FrameSignature::Put(const DrawCall& draw) {
    Put(draw.mesh ? draw.mesh->id() : uint64_t{0});
    Put(draw.mesh ? draw.mesh->version() : uint64_t{0});
    Put(draw.subMesh);
    Put(draw.material.get());
    Put(static_cast<uint64_t>(draw.matrices.size()));
    for (const Matrix4x4& m : draw.matrices) Put(m);
    Put(static_cast<const ShaderProperties&>(draw.properties));
    Put(draw.instanced);
    Put(draw.shadowCasting);
    Put(draw.receiveShadows);
    Put(draw.layer);
    // The draw's `renderer` is not written, so an equal draw from another renderer compares equal.
    PutPointer(draw.camera);
}

void FrameSignature::Put(const RenderStep& step) {
    Put(step.kind);
    Put(std::static_pointer_cast<Texture>(step.target));
    Put(step.clearDepth);
    Put(step.clearColor);
    Put(step.backgroundColor);
    // Written for every kind of step; steps that draw nothing hold a default DrawCall, which adds
    // the same bytes each time.
    Put(step.draw);
    Put(step.source);
    Put(step.material.get());
    Put(step.pass);
}

void FrameSignature::Put(const CameraView& view) {
    PutPointer(view.camera);
    Put(view.view);
    Put(view.projection);
    Put(view.position);
    Put(std::static_pointer_cast<Texture>(view.target));
    Put(view.pixelRect);
    Put(view.backgroundColor);
    Put(view.cullingMask);
    Put(view.depth);
    Put(std::static_pointer_cast<Texture>(view.sceneTarget));
    Put(static_cast<uint64_t>(view.steps.size()));
    for (const RenderStep& s : view.steps) Put(s);
}

void FrameSignature::Put(const LightView& light) {
    Put(light.type);
    Put(light.direction);
    Put(light.position);
    Put(light.color);
    Put(light.intensity);
    Put(light.shadows);
}

void FrameSignature::Put(const FrameDraws& frame) {
    Put(static_cast<uint64_t>(frame.cameras.size()));
    for (const CameraView& c : frame.cameras) Put(c);
    Put(static_cast<uint64_t>(frame.lights.size()));
    for (const LightView& l : frame.lights) Put(l);
    Put(static_cast<uint64_t>(frame.draws.size()));
    for (const DrawCall& d : frame.draws) Put(d);
    Put(static_cast<uint64_t>(frame.steps.size()));
    for (const RenderStep& s : frame.steps) Put(s);
}

} // namespace Engine
