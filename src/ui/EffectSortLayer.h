// Keeps an effect drawn a fixed step above the canvas of the screen it belongs to, following that
// screen when the screen stack is renumbered; optionally shown only after a delay.
#pragma once
#include <vector>

#include "engine/Renderer.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"

class EffectSortLayer : public Engine::Cloneable<EffectSortLayer, Engine::Component> {
public:
    /// How far above the reference canvas the effect draws.
    int HightLayer = 0;
    /// Whose canvas is the reference; none: the orders are left alone.
    Engine::Ref<Engine::GameObject> View;
    Engine::Ref<Engine::Canvas> parentCanvas;
    Engine::Ref<Engine::SpriteMask> SpriteMask;
    Engine::Ref<Engine::Canvas> ThisCanvas;
    std::vector<Engine::Ref<Engine::Renderer>> renders;
    /// Seconds of game time before the effect shows; 0 or less: at once.
    float DailyTime = 0;

    void Open();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Task<void> OpenAfterDelay();
};
