// SetActiveInAnimEvent: parts shown and hidden by clips.
#include "ui/SetActiveInAnimEvent.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// Switches a child on or off when a clip's event asks for it. The path is looked up from this
// object at each event, an integer other than 0 shows the part, and a path that finds nothing is
// logged and changes nothing.
void SetActiveInAnimEvent::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName != "SetActive") return;
    Engine::Transform* part = transform()->Find(e.stringParameter);
    if (!part) {
        Engine::Debug::LogWarning("SetActiveInAnimEvent: no part " + e.stringParameter);
        return;
    }
    part->gameObject()->SetActive(e.intParameter != 0);
}
