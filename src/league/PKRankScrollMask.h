// The cover laid over the versus leaderboard's list while its rank animation plays.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class RectTransform;
}

class PKRankScrollMask : public Engine::Cloneable<PKRankScrollMask> {
public:
    Engine::Ref<Engine::RectTransform> viewPort;
    Engine::Ref<Engine::RectTransform> selfRect;

    void Show(bool show);
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    /// Takes the viewport's anchors, so it covers the same area.
    void OnEnable() override;
};
