/*
 * Builds toy object trees on demand and lets the template registry find them by path. Install
 * registers a resolver that turns a catalogue path into a factory; the factory calls Build, which
 * takes its material from MaterialOf.
 */
#include "board/ToyTemplates.h"

#include <map>

#include "board/Toy.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLoader.h"
#include "levels/ToyItems.h"

using namespace Engine;

std::shared_ptr<Material> ToyTemplates::MaterialOf(const std::string& id) {
    // The map holds weak pointers, so a material lives only while something else uses it; a
    // request after that makes a new one for the same id.
    static std::map<std::string, std::weak_ptr<Material>> materials;
    if (auto m = materials[id].lock()) return m;
    auto m = std::make_shared<Material>(Shader::Find("Lit"), id);
    m->enableInstancing = true;
    materials[id] = m;
    return m;
}

GameObject* ToyTemplates::Build(const ToyItem& item) {
    auto mesh = ModelLoader::LoadMesh(ModelPrefix + item.id);
    if (!mesh) return nullptr;
    GameObject* root = GameObject::Create(item.id);
    root->AddComponent<MeshFilter>()->sharedMesh = mesh;
    root->AddComponent<MeshRenderer>()->sharedMaterials = {MaterialOf(item.id)};
    root->AddComponent<Rigidbody>();
    auto* collider = root->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh;
    collider->convex = true;
    root->AddComponent<Toy>();
    return root;
}

void ToyTemplates::Install() {
    Templates::RegisterResolver(PrefabPrefix, [](std::string_view path) -> Prefab::Factory {
        for (const auto& item : ToyItems::Instance().items)
            if (item && item->prefab == path) {
                // A toy without a model has no template: the board logs it and skips the toy.
                if (!ModelLoader::LoadMesh(ModelPrefix + item->id)) return nullptr;
                // The factory captures its own copy of the item pointer, because the loop variable
                // is gone by the time it runs.
                auto toy = item;
                return [toy]() -> GameObject* {
                    GameObject* go = Build(*toy);
                    if (!go) throw std::runtime_error("no model for toy " + toy->id);
                    return go;
                };
            }
        return nullptr;
    });
}
