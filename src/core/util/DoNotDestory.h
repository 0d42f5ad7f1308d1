// A component that keeps its object across scene loads.
#pragma once
#include "engine/Component.h"

class DoNotDestory : public Engine::Cloneable<DoNotDestory> {
protected:
    void Awake() override;
};
