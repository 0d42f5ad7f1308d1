// Small nodes of the pass screens: the pass's maximum lives text and the activity tip of the
// progress screen.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "pass/PopTip.h"

/// Shows the maximum lives the pass ticket gives.
class GoldenPassMaxLife : public Engine::Cloneable<GoldenPassMaxLife> {
public:
    Engine::Ref<Engine::Text> lifeText;
    void RemapReferences(const Engine::CloneMap& map) override { lifeText = map.Map(lifeText.get()); }

protected:
    void OnEnable() override;
};

/// The activity nodes of the progress screen's tip, indexed by activity type.
class DoubleItemTip : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> activityItemArray;
    Engine::Ref<PopTip> popTip;

    /// Each node shown exactly while its activity is active.
    void initActivityNode();
    void hidePopTip();
};
