/*
 * Builds object trees from registered factories and keeps the registry that finds a factory by
 * path. Instantiate points GameObject::buildScope_ at a local list while the factory runs, so the
 * new objects are recorded and held inactive, then releases them together once the tree is
 * complete. Templates::Find looks in the registry first and falls back on prefix resolvers,
 * registering what they supply.
 */
#include "engine/Prefab.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_set>

#include "engine/Scene.h"

namespace Engine {
namespace {
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>>& Registry() {
    // Being local to the function, the map is built on first use, so templates can be registered
    // during static initialization.
    static std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> registry;
    return registry;
}
} // namespace

GameObject* Prefab::Instantiate(Transform* parent, bool worldPositionStays) const {
    std::vector<GameObject*> made;
    // The previous scope is put back on success and on failure, so a factory may itself
    // instantiate another template.
    std::vector<GameObject*>* outer = GameObject::buildScope_;
    GameObject::buildScope_ = &made;
    GameObject* root = nullptr;
    try {
        root = factory_ ? factory_() : nullptr;
        if (!root) throw std::runtime_error("Template " + path_ + " built no object");
        if (std::find(made.begin(), made.end(), root) == made.end())
            throw std::runtime_error("Template " + path_ + " returned an object it did not create");
    } catch (...) {
        GameObject::buildScope_ = outer;
        std::unordered_set<GameObject*> set(made.begin(), made.end());
        // Only objects whose parent was not made here are destroyed directly; the rest go with
        // their parent, and destroying them as well would touch freed memory.
        std::vector<GameObject*> tops;
        for (GameObject* go : made) {
            Transform* p = go->transform()->parent();
            if (!p || !set.contains(p->gameObject())) tops.push_back(go);
        }
        // Never awoken, so nothing runs on them: freed at once even inside a callback.
        for (GameObject* go : tops) Scene::Instance().DestroyObjectNow(go);
        throw;
    }
    GameObject::buildScope_ = outer;

    std::unordered_set<GameObject*> set(made.begin(), made.end());
    // The hold is lifted from the whole tree before any object is refreshed, so no callback meets
    // an object still marked as building.
    for (GameObject* go : made) go->building_ = false;
    root->setName(root->name() + "(Clone)");
    // Objects the factory left outside the root's tree are activated here, each by its own
    // parent's state; the root's tree follows below.
    for (GameObject* go : made) {
        if (go == root) continue;
        Transform* p = go->transform()->parent();
        if (!p) go->RefreshActive(true);
        else if (!set.contains(p->gameObject())) go->RefreshActive(p->gameObject()->activeInHierarchy());
    }
    if (parent && root->transform()->parent() != parent)
        root->transform()->SetParent(parent, worldPositionStays);
    else
        root->ParentChanged();
    return root;
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent, bool worldPositionStays) {
    if (!prefab) throw std::invalid_argument("Instantiate: the template is null");
    return prefab->Instantiate(parent, worldPositionStays);
}

void Templates::Register(std::string path, Prefab::Factory factory) {
    // The path is copied into the template before it is moved into the key. Replacing an entry
    // leaves the old template alive for whoever still holds it.
    auto prefab = std::make_shared<const Prefab>(path, std::move(factory));
    Registry()[std::move(path)] = std::move(prefab);
}

bool Templates::Unregister(std::string_view path) {
    auto& r = Registry();
    auto it = r.find(path);
    if (it == r.end()) return false;
    r.erase(it);
    return true;
}

namespace {
std::map<std::string, std::function<Prefab::Factory(std::string_view)>, std::less<>>& Resolvers() {
    static std::map<std::string, std::function<Prefab::Factory(std::string_view)>, std::less<>> resolvers;
    return resolvers;
}
} // namespace

std::shared_ptr<const Prefab> Templates::Find(std::string_view path) {
    auto& r = Registry();
    auto it = r.find(path);
    if (it != r.end()) return it->second;
    // The longest prefix wins: for "Prefabs/Toys/Car", "Prefabs/Toys/" (13) beats "Prefabs/" (8).
    // An empty prefix matches too, as a last resort.
    const std::function<Prefab::Factory(std::string_view)>* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, resolver] : Resolvers())
        if (path.starts_with(prefix) && prefix.size() >= bestLength) {
            best = &resolver;
            bestLength = prefix.size();
        }
    if (!best) return nullptr;
    Prefab::Factory factory = (*best)(path);
    // A refusal is not remembered, so the resolver is asked again next time.
    if (!factory) return nullptr;
    Register(std::string(path), std::move(factory));
    return r.find(path)->second;
}

void Templates::RegisterResolver(std::string prefix, std::function<Prefab::Factory(std::string_view path)> resolver) {
    Resolvers()[std::move(prefix)] = std::move(resolver);
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (const auto& [path, _] : Registry()) out.push_back(path);
    return out;
}

} // namespace Engine
