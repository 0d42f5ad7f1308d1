// The running unlimited-booster timers, one slot each with a per-second countdown, and the duration text.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}
class YarvTimer;

class UnlimitedItemShowWidget : public Engine::Component {
public:
    /// The slots; each has an image at "Crown_bg/bg/icon" and a text at "Crown_bg/TimeBg/num (1)".
    std::vector<Engine::GameObject*> childNodes;
    /// The running timers of the shown slots.
    std::vector<std::shared_ptr<YarvTimer>> yarvTimers;

    /// "mm:ss" below an hour, "{h}h" or "{h}h {m}m" below a day, else "{d}d" or "{d}d {h}h"; partial
    /// units are dropped.
    static std::string GetSecondsToSting(int seconds);
    /// Rebuilds the slots from the running unlimited hint, undo, shuffle and freeze timers.
    void RefreshView();
    /// Builds a widget of four slots under `parent`.
    static UnlimitedItemShowWidget* Create(Engine::GameObject* parent, const char* name);

    /// A copy shows the same slots and starts no timers of its own until enabled.
    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void cancelTimers();
};
