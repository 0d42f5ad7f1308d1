// TweenManager: the component on the tween service's root object that advances every tween each frame.
#pragma once
#include <vector>

#include "core/tween/Tween.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Tweening {

class TweenManager : public Engine::Component {
public:
    /// The root object's name ("Tweens"); it is kept across scene loads, and destroying it (the
    /// in-process restart does) kills every tween without callbacks.
    static constexpr const char* RootObjectName = "Tweens";

    /// The running service, created on first use.
    static TweenManager& Instance();
    static bool Exists() { return static_cast<bool>(instance_); }

    /// Adds a tween; it is first advanced in the frame after the one it was made in.
    void Add(TweenPtr tween);
    /// The tweens the service advances (not those inside sequences), live ones only.
    std::vector<TweenPtr> Active() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<TweenManager> instance_;
    std::vector<TweenPtr> tweens_;
};

} // namespace Tweening
