// A scene component that runs the clock harness when it starts.
#pragma once
#ifndef NDEBUG
#include "engine/Component.h"

class Test2 : public Engine::Component {
protected:
    void Awake() override;
    void Start() override;
};
#endif
