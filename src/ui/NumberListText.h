// A number written digit by digit into a row of text elements, with dimmable leading zeros.
#pragma once
#include <vector>

#include "engine/ui/Text.h"

class NumberListText : public Engine::Cloneable<NumberListText, Engine::Component> {
public:
    int number = 0;
    /// Left to right.
    std::vector<Engine::Ref<Engine::Text>> scoreTextList;

    /// Writes the last digits of `num` (as many as there are elements, "0" beyond its length);
    /// `number` keeps what is left of `num` above them.
    void SetNumber(int num);
    /// Leading "0" elements get alpha 0.38, the rest alpha 1.
    void SetInvalidColorAlpha();

    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& t : scoreTextList) t = map.Map(t.get());
    }
};
