// Meshes: vertex and index data (positions, normals, uv, colours, sub-meshes) shared by renderers and draws.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {

/// An axis-aligned box by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool operator==(const Bounds&) const = default;
};

/// Triangle meshes. Triangles wind so that Cross(b - a, c - a) points out of the surface. Every sub-mesh is a list of triangle indices into the shared vertex arrays; a
/// renderer draws sub-mesh i with its material i. `version()` grows with every change, so a GPU-side
/// copy knows when to upload again.
class Mesh {
public:
    explicit Mesh(std::string name = {});
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Unique for the process; renderers key their caches by it.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    /// Positions; the bounds follow.
    void SetVertices(std::vector<Vector3> vertices);
    /// Per-vertex normals (empty or one per vertex).
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void setSubMeshCount(int count);
    /// Triangle indices of a sub-mesh; throws std::out_of_range for a bad sub-mesh or an index past
    /// the vertices, so a broken model fails where it is built rather than on the GPU.
    void SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    const std::vector<uint32_t>& GetTriangles(int subMesh = 0) const;
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();
    /// Face normals averaged per vertex (flat where vertices are not shared).
    void RecalculateNormals();

    /// An axis-aligned box of `size` centred on the origin, one colour, 24 vertices (flat faces).
    static std::shared_ptr<Mesh> CreateBox(Vector3 size, Color color = Color::White());

private:
    void Touch() { ++version_; }
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_{{}};
    Bounds bounds_;
};

} // namespace Engine
