// Templates: object trees built by a registered factory under a resource path ("UI/" + screen name).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace Engine {

/// A template of an object tree. Each instantiation runs the factory again, so every copy has the
/// same named tree; the objects' callbacks (awake, enable) run once the whole tree is built.
class Prefab {
public:
    /// Builds the tree and returns its root. Objects the factory creates are held inactive until it returns.
    using Factory = std::function<GameObject*()>;

    Prefab(std::string path, Factory factory) : path_(std::move(path)), factory_(std::move(factory)) {}
    const std::string& path() const { return path_; }

    /// A new copy under `parent`; the root is named as the factory named it plus "(Clone)" and keeps
    /// the active state the factory gave it. A factory that throws leaves no object behind.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

private:
    std::string path_;
    Factory factory_;
};

/// A copy of a template (see Prefab::Instantiate); throws std::invalid_argument on a null template.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr, bool worldPositionStays = false);
inline GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Instantiate(prefab.get(), parent, worldPositionStays);
}

/// The registry of templates by resource path. It is code, not state: an engine reset keeps it.
class Templates {
public:
    /// Registers (or replaces) the template at `path`.
    static void Register(std::string path, Prefab::Factory factory);
    static bool Unregister(std::string_view path);
    /// The template at `path`; when none is registered, the resolver of the longest matching prefix may
    /// supply one (then kept under `path`).
    static std::shared_ptr<const Prefab> Find(std::string_view path);
    /// Makes templates on demand for paths under `prefix` ("Prefabs/Toys/"): the resolver returns the
    /// factory of a path, or an empty one when it has none.
    static void RegisterResolver(std::string prefix, std::function<Prefab::Factory(std::string_view path)> resolver);
    static std::vector<std::string> Paths();
};

} // namespace Engine
