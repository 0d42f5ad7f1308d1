// One chest picture of a reward node, shown when its chest kind is the one to show.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "home/RewardData.h"

class ChestIconItem : public Engine::Cloneable<ChestIconItem, Engine::Component> {
public:
    ChestType type = ChestType::Common;
    Engine::Ref<Engine::Image> icon;

    void RemapReferences(const Engine::CloneMap& map) override { icon = map.Map(icon.get()); }
};
