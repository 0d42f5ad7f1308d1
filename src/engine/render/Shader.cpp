/*
 * Holds a process-wide list of shaders that starts with the built-in ones on first use and is
 * searched by exact name.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<std::shared_ptr<Shader>> BuiltIn() {
    return {std::make_shared<Shader>("Lit", 1), std::make_shared<Shader>("Silhouette", 1),
            std::make_shared<Shader>("Outline", 3)};
}
std::vector<std::shared_ptr<Shader>>& Known() {
    static std::vector<std::shared_ptr<Shader>> shaders = BuiltIn();
    return shaders;
}
} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    for (const auto& s : Known())
        if (s->name() == name) return s;
    return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    auto& list = Known();
    // Removing the namesake first keeps names unique, so Find has one possible answer.
    std::erase_if(list, [&](const auto& s) { return s->name() == shader->name(); });
    list.push_back(std::move(shader));
}

// Creates new objects; shared pointers obtained earlier still refer to the old ones.
void Shader::Reset() { Known() = BuiltIn(); }

} // namespace Engine
