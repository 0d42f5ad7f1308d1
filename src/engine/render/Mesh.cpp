/*
 * Builds and edits triangle meshes in main memory. The setters replace a whole array and then call
 * Touch, so the version rises with the data. Triangle indices are checked against the vertices
 * present at that moment, so vertices go in before triangles, and RecalculateNormals needs both.
 * CreateBox fills its mesh in that order.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {
// Ids start at 1, and the atomic counter keeps them distinct even when meshes are built on several
// threads.
uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextId()) {}

// A copy takes a fresh id and its version restarts at 1, so a cache keyed by id sees a separate
// mesh, not a newer state of the source.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_), id_(NextId()), vertices_(o.vertices_), normals_(o.normals_), uv_(o.uv_), colors_(o.colors_),
      subMeshes_(o.subMeshes_), bounds_(o.bounds_) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

// At least one sub-mesh stays, whatever the count. Shrinking drops the last lists, growing adds
// empty ones.
void Mesh::setSubMeshCount(int count) {
    subMeshes_.resize(static_cast<size_t>(std::max(count, 1)));
    Touch();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw std::out_of_range("Mesh " + name_ + ": no sub-mesh " + std::to_string(subMesh));
    if (indices.size() % 3 != 0) throw std::out_of_range("Mesh " + name_ + ": index count is not a multiple of 3");
    // The checks all run before the move below, so a throw leaves the old triangles and version as
    // they were.
    for (uint32_t i : indices)
        if (i >= vertices_.size()) throw std::out_of_range("Mesh " + name_ + ": index " + std::to_string(i) + " past the vertices");
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
    Touch();
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw std::out_of_range("Mesh " + name_ + ": no sub-mesh " + std::to_string(subMesh));
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box. With x
    // running from -1 to 3, the centre is 1 and the half size 2.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (const auto& tris : subMeshes_)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vector3 a = vertices_[tris[i]], b = vertices_[tris[i + 1]], c = vertices_[tris[i + 2]];
            // The cross product is as long as twice the triangle's area and is added unscaled, so
            // larger triangles weigh more in a shared vertex's normal.
            Vector3 f = Vector3::Cross(b - a, c - a);
            for (size_t k = 0; k < 3; ++k) n[tris[i + k]] += f;
        }
    for (auto& v : n) v = v.Normalized();
    normals_ = std::move(n);
    Touch();
}

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size, Color color) {
    auto mesh = std::make_shared<Mesh>("Box");
    Vector3 h = size * 0.5f;
    // Each face: normal, and two axes spanning it (counter-clockwise seen from outside).
    // Each face: its outward normal and two axes with u x v = normal, so Cross(b - a, c - a) points out.
    const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;
    for (const auto& f : faces) {
        auto base = static_cast<uint32_t>(v.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            Vector3 p = f[0] + f[1] * c[0] + f[2] * c[1];
            v.push_back(Vector3::Scale(p, h));
            n.push_back(f[0]);
            uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second face has base 4
        // and adds 4, 5, 6 and 4, 6, 7.
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::vector<Color>(24, color));
    mesh->SetTriangles(std::move(idx));
    return mesh;
}

} // namespace Engine
