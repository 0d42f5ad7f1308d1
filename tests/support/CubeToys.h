// Cube toys for board tests: a unit box with the lit toy material, a prefab of a cube toy with its
// body and collider, and the seeding of both random sources the board draws from.
#pragma once
#include <memory>

#include "board/Toy.h"
#include "core/util/ListExtension.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace TestSupport {

struct CubeToys {
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    std::shared_ptr<Engine::Prefab> toyPrefab;

    /// Makes the mesh, the material (drawn instanced when `instancing`) and the prefab.
    void MakeCubes(bool instancing) {
        mesh = Engine::Mesh::CreateBox({1, 1, 1});
        material = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "toy");
        if (instancing) material->enableInstancing = true;
        toyPrefab = std::make_shared<Engine::Prefab>("Toys/Cube", [this] { return MakeToyObject(); });
    }

    Engine::GameObject* MakeToyObject() const {
        auto* go = Engine::GameObject::Create("Cube");
        go->AddComponent<Engine::MeshFilter>()->sharedMesh = mesh;
        go->AddComponent<Engine::MeshRenderer>()->sharedMaterials = {material};
        go->AddComponent<Engine::Rigidbody>();
        go->AddComponent<Engine::BoxCollider>();
        go->AddComponent<Toy>();
        return go;
    }

    static void Seed(int seed) {
        Engine::Random::InitState(seed);
        ListExtension::rnd().seed(static_cast<unsigned>(seed));
    }
};

} // namespace TestSupport
