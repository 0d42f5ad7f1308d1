// A selectable dot: the plain dot and the selected mark.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

class DotSign : public Engine::Cloneable<DotSign, Engine::Component> {
public:
    Engine::Ref<Engine::GameObject> smallNode;
    Engine::Ref<Engine::GameObject> selectNode;

    /// Shows the selected mark exactly when `selected`.
    void SetSelect(bool selected);

    void RemapReferences(const Engine::CloneMap& map) override {
        smallNode = map.Map(smallNode.get());
        selectNode = map.Map(selectNode.get());
    }
};
