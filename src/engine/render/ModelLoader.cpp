/*
 * Turns the first mesh of a glTF file into an engine Mesh and caches it by resource path. ReadGltf
 * gathers all primitives into shared vertex arrays, reading each attribute through Access, which
 * checks the byte range, and then Component or Index, which decode single values and rely on that
 * check. Faults are thrown through Fail; LoadMesh catches them, logs them and returns null.
 */
#include "engine/render/ModelLoader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"

namespace Engine {
namespace {
// The transparent comparator std::less<> lets LoadMesh search with a string_view without building
// a string.
std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    return cache;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Model " + file.string() + ": " + why);
}

/// The bytes of one element of an accessor, bounds-checked against its buffer.
struct View {
    const unsigned char* data = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;
};

// Follows accessor to buffer view to buffer, checking each index before it is used, and returns a
// pointer into the model's own bytes. The View is therefore valid only while the model lives and
// its buffers stay unchanged.
View Access(const tinygltf::Model& m, int index, const std::filesystem::path& file, const char* what) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) Fail(file, std::string("no accessor for ") + what);
    const auto& a = m.accessors[static_cast<size_t>(index)];
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) Fail(file, std::string(what) + " has no data");
    const auto& bv = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (bv.buffer < 0 || bv.buffer >= static_cast<int>(m.buffers.size())) Fail(file, std::string(what) + " has no buffer");
    const auto& buf = m.buffers[static_cast<size_t>(bv.buffer)].data;
    View v;
    v.componentType = a.componentType;
    v.components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (v.components <= 0 || componentSize <= 0) Fail(file, std::string(what) + " has an unknown type");
    size_t element = static_cast<size_t>(v.components) * static_cast<size_t>(componentSize);
    // A stride of 0 means the elements are tightly packed, so the step is the element size.
    v.stride = bv.byteStride ? bv.byteStride : element;
    v.count = a.count;
    v.normalized = a.normalized;
    size_t start = bv.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 16 take 2 * 16 + 12 = 44 bytes. The test for count > 0 comes first because count - 1
    // would wrap around at zero.
    if (v.count > 0 && (start > buf.size() || bv.byteOffset + bv.byteLength > buf.size() ||
                        a.byteOffset + (v.count - 1) * v.stride + element > bv.byteLength))
        Fail(file, std::string(what) + " runs past its buffer");
    v.data = buf.data() + start;
    return v;
}

// Normalized integers are mapped to 0..1, so a byte of 51 becomes 0.2; others keep their plain
// value. Component types without a case read as 0.
float Component(const View& v, size_t i, int c) {
    const unsigned char* p = v.data + i * v.stride;
    switch (v.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float f;
        // Copied byte by byte because the address need not be aligned for a float.
        std::memcpy(&f, p + 4 * c, 4);
        return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[c] / (v.normalized ? 255.0f : 1.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t s;
        std::memcpy(&s, p + 2 * c, 2);
        return s / (v.normalized ? 65535.0f : 1.0f);
    }
    default: return 0;
    }
}

uint32_t Index(const View& v, size_t i) {
    const unsigned char* p = v.data + i * v.stride;
    switch (v.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[0];
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t s;
        std::memcpy(&s, p, 2);
        return s;
    }
    default: {
        uint32_t u;
        std::memcpy(&u, p, 4);
        return u;
    }
    }
}
} // namespace

std::shared_ptr<Mesh> ModelLoader::ReadGltf(const std::filesystem::path& file) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string err, warn;
    if (!reader.LoadASCIIFromFile(&model, &err, &warn, file.string())) Fail(file, err.empty() ? "unreadable" : err);
    if (model.meshes.empty()) Fail(file, "holds no mesh");
    const auto& gm = model.meshes[0];
    std::vector<Vector3> pos;
    std::vector<Color> col;
    std::vector<Vector2> uv;
    std::vector<Vector3> nor;
    std::vector<std::vector<uint32_t>> subMeshes;
    // Normals count only if every primitive has them, while one primitive with colours or uv is
    // enough to keep those for the whole mesh.
    bool anyNormals = true, anyColors = false, anyUv = false;
    for (const auto& prim : gm.primitives) {
        if (prim.mode != TINYGLTF_MODE_TRIANGLES) Fail(file, "only triangle lists are read");
        auto posIt = prim.attributes.find("POSITION");
        if (posIt == prim.attributes.end()) Fail(file, "a primitive without positions");
        View p = Access(model, posIt->second, file, "POSITION");
        if (p.components != 3 || p.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) Fail(file, "positions are not float triples");
        // Indices in the file count from the primitive's own first vertex. Adding base moves them
        // into the shared arrays: with 24 vertices already gathered, index 3 becomes 27.
        auto base = static_cast<uint32_t>(pos.size());
        for (size_t i = 0; i < p.count; ++i) pos.push_back({Component(p, i, 0), Component(p, i, 1), Component(p, i, 2)});
        auto find = [&](const char* name) { auto it = prim.attributes.find(name); return it == prim.attributes.end() ? -1 : it->second; };
        int c = find("COLOR_0"), n = find("NORMAL"), t = find("TEXCOORD_0");
        // White fills the range first, so colours stay parallel to the positions when this
        // primitive has none.
        for (size_t i = 0; i < p.count; ++i) col.push_back(Color::White());
        if (c >= 0) {
            View v = Access(model, c, file, "COLOR_0");
            if (v.count != p.count || v.components < 3) Fail(file, "colours do not match the positions");
            for (size_t i = 0; i < v.count; ++i)
                col[base + i] = {Component(v, i, 0), Component(v, i, 1), Component(v, i, 2), v.components == 4 ? Component(v, i, 3) : 1};
            anyColors = true;
        }
        // Grown even without uv in this primitive, so that base + i addresses the same vertex in
        // every array; nor is grown below for the same reason.
        uv.resize(pos.size());
        if (t >= 0) {
            View v = Access(model, t, file, "TEXCOORD_0");
            if (v.count != p.count || v.components != 2) Fail(file, "uv do not match the positions");
            for (size_t i = 0; i < v.count; ++i) uv[base + i] = {Component(v, i, 0), Component(v, i, 1)};
            anyUv = true;
        }
        nor.resize(pos.size());
        if (n >= 0) {
            View v = Access(model, n, file, "NORMAL");
            if (v.count != p.count || v.components != 3) Fail(file, "normals do not match the positions");
            for (size_t i = 0; i < v.count; ++i) nor[base + i] = {Component(v, i, 0), Component(v, i, 1), Component(v, i, 2)};
        } else {
            anyNormals = false;
        }
        std::vector<uint32_t> idx;
        if (prim.indices >= 0) {
            View v = Access(model, prim.indices, file, "indices");
            for (size_t i = 0; i < v.count; ++i) {
                uint32_t k = Index(v, i);
                // Checked before base is added; afterwards a bad index could land on a vertex of
                // another primitive and go unnoticed.
                if (k >= p.count) Fail(file, "an index past the positions");
                idx.push_back(base + k);
            }
        } else {
            // Without indices the vertices are taken in order, three to a triangle.
            for (uint32_t i = 0; i < p.count; ++i) idx.push_back(base + i);
        }
        if (idx.size() % 3 != 0) Fail(file, "an index count that is no multiple of 3");
        subMeshes.push_back(std::move(idx));
    }
    // One primitive without normals sends the whole mesh through here, and normals read from the
    // others are dropped.
    if (!anyNormals) {
        // Flat faces: every triangle gets its own corners.
        std::vector<Vector3> p2;
        std::vector<Color> c2;
        std::vector<Vector2> t2;
        for (auto& sm : subMeshes)
            for (auto& k : sm) {
                uint32_t src = k;
                // The index is rewritten in place to the new copy, so the result simply counts up
                // across the sub-meshes. A cube with 8 positions and 36 indices ends with 36
                // vertices, and as no corner is shared, each normal later comes from a single
                // triangle.
                k = static_cast<uint32_t>(p2.size());
                p2.push_back(pos[src]);
                c2.push_back(col[src]);
                t2.push_back(uv[src]);
            }
        pos = std::move(p2);
        col = std::move(c2);
        uv = std::move(t2);
    }
    auto mesh = std::make_shared<Mesh>(gm.name.empty() ? file.stem().string() : gm.name);
    // The order matters: SetTriangles checks indices against the vertices and needs its sub-mesh
    // to exist, and RecalculateNormals reads both vertices and triangles.
    mesh->SetVertices(std::move(pos));
    if (anyColors) mesh->SetColors(std::move(col));
    if (anyUv) mesh->SetUV(std::move(uv));
    mesh->setSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    if (anyNormals) mesh->SetNormals(std::move(nor));
    else mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> ModelLoader::LoadMesh(std::string_view path) {
    auto& cache = Cache();
    // The key is the path as the caller wrote it, so two spellings of one file give two separate
    // meshes.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // The name with the extension added is tried first, then the path as given.
    auto file = Resources::Locate(std::string(path) + ".gltf");
    if (!file) file = Resources::Locate(path);
    if (!file) {
        Debug::LogError("Model not found: " + std::string(path));
        return nullptr;
    }
    try {
        auto mesh = ReadGltf(*file);
        // Reached only after a successful read. Failures are not remembered, so the next call for
        // that path tries the file again.
        cache.emplace(std::string(path), mesh);
        return mesh;
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

// Meshes already handed out live on through their shared pointers; a later LoadMesh reads the file
// anew.
void ModelLoader::Reset() { Cache().clear(); }

} // namespace Engine
