// Picks the font size at which a text fits its rectangle, within a range.
#pragma once
#include "engine/ui/Text.h"

class BMFontBestFit : public Engine::Cloneable<BMFontBestFit, Engine::Component> {
public:
    int minFontSize = 1;
    int maxFontSize = 40;
    /// Empty: the text on the same object.
    Engine::Ref<Engine::Text> textCom;

    void doBestFit();

    void RemapReferences(const Engine::CloneMap& map) override { textCom = map.Map(textCom.get()); }
};
