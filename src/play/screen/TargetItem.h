// One goal card of the in-level top bar: a goal toy's portrait and how many are still to collect.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

class TargetItem : public Engine::Component {
public:
    Engine::GameObject* Face = nullptr;
    Engine::GameObject* Back = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* countTxt = nullptr;
    Engine::GameObject* check = nullptr;
    int count = 0;

    /// Seconds the check mark shows before the card folds, and the fold and pop times.
    static constexpr float foldDelay = 0.3f;
    static constexpr float foldTime = 0.2f;

    void Init(const std::string& id, int count);
    void Clear();
    /// The count text, or the check mark once nothing is left.
    void UpdateCount(int count);
    /// Shows a hidden card whose goal came back; true when it did.
    bool AppearIfNeed();
    bool IsNeedDisappear() const;
    Engine::Task<void> Disappear();
};
