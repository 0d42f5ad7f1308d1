// One layer of the highlight on the pass list's next step: its resting looks and its moves off
// and onto a row.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

class GoldenPassProgressLines : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> linesAnim;
    /// The drawn layer: shown while the highlight rests on a row.
    Engine::Ref<Engine::GameObject> look;

    /// The hidden resting look ("passLinesIdle").
    void hideIdle();
    /// The shown resting look ("passLinesIdle2").
    void showIdle();
    /// Moves onto `target` and plays "passLinesOut" to its end.
    Engine::Routine outAnim(Engine::Transform* target);
    /// Moves onto `target` and plays "passLinesIn" to its end.
    Engine::Routine inAnim(Engine::Transform* target);

    /// Builds a layer under `parent` with its animator states.
    static GoldenPassProgressLines* AddTo(Engine::GameObject* parent, std::string_view name, std::string_view sprite,
                                          float width, float height);

private:
    Engine::Routine move(Engine::Ref<Engine::Transform> target, std::string state);
};
