// Toy templates: the object tree of each catalogue toy (model, material, rigid body, fitted collider,
// Toy component), made on demand for the catalogue's template paths.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/render/Material.h"

class ToyItem;

class ToyTemplates {
public:
    /// Where the catalogue's toy templates live.
    static constexpr const char* PrefabPrefix = "Prefabs/Toys/";
    /// Where the toy models live: one model per toy id.
    static constexpr const char* ModelPrefix = "Models/Toys/";

    /// Lets the resources answer the catalogue's template paths with toy templates (once per process;
    /// the registry of templates is code and survives engine resets).
    static void Install();
    /// The template tree of a toy: a root named after the id holding the model (mesh filter and
    /// renderer), a rigid body, a convex collider fitted to the model and a Toy. Null, logged, when the
    /// toy has no model.
    static Engine::GameObject* Build(const ToyItem& item);
    /// The material shared by every toy of one id (instanced drawing groups by it).
    static std::shared_ptr<Engine::Material> MaterialOf(const std::string& id);
};
