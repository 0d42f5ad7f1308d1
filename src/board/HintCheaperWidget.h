// A price label for screen templates: a booster's original and current single price and their difference.
#pragma once
#include "data/records/ItemType.h"
#include "engine/Component.h"

namespace Engine {
class Text;
} // namespace Engine

class HintCheaperWidget : public Engine::Component {
public:
    ItemType type = ItemType::Shuffle;
    Engine::Text* OriginalTxt = nullptr;
    Engine::Text* CurrentTxt = nullptr;
    /// May be absent.
    Engine::Text* DeltaTxt = nullptr;

    /// Writes the three texts from the booster rules.
    void Refresh();

protected:
    void OnEnable() override;
};
