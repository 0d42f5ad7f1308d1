// Mesh filters: which mesh an object shows (drawn by the mesh renderer on the same object).
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Holds the object's mesh; copies of a template share it.
class MeshFilter : public Cloneable<MeshFilter> {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace Engine
