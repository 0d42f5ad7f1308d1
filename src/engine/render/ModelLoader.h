// Model files: meshes read from glTF (.gltf with embedded or side-by-side buffers) in the resources.
#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace Engine {

class ModelLoader {
public:
    /// The mesh of the model at a resource path ("Models/Toys/duck" finds "duck.gltf"), read once and
    /// shared; null, with the reason logged as an error, when there is none or it cannot be read.
    static std::shared_ptr<Mesh> LoadMesh(std::string_view path);
    /// Reads the first mesh of a glTF file: one sub-mesh per triangle primitive; positions, colours
    /// (COLOR_0), uv (TEXCOORD_0) and normals, made flat per face when the file has none. Throws
    /// std::runtime_error naming the file and the fault for a damaged or unsupported file.
    static std::shared_ptr<Mesh> ReadGltf(const std::filesystem::path& file);
    /// Forgets the shared meshes.
    static void Reset();
};

} // namespace Engine
