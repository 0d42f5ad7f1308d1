// The panel of what giving a level up loses: pass toys, the win-streak crown, a life.
#pragma once
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/dialogs/DynamicDifficultWidget.h"

class LastChanceItemWidget : public DynamicDifficultWidget {
public:
    /// Crown picture per streak level, index level - 1.
    std::vector<std::shared_ptr<Engine::Sprite>> crownSprites;
    Engine::Image* crownImg = nullptr;
    Engine::Image* collectItemImg = nullptr;
    Engine::Text* collectItemText = nullptr;
    Engine::GameObject* collectItem = nullptr;
    Engine::GameObject* crown = nullptr;
    Engine::GameObject* life = nullptr;
    Engine::GameObject* star = nullptr;

    /// `hasUltimatedLife`: unlimited lives run; `wcLevel`: the win-streak level, 0 to 3.
    void SetStatus(bool hasUltimatedLife, int wcLevel);
    /// Puts the shown entries side by side, centred on the panel.
    void LayOut();
    static constexpr float EntrySpacing = 220;

    /// The panel's objects under `parent` (shared by the continue and quit dialogs' templates).
    static LastChanceItemWidget* Build(Engine::GameObject* parent, Engine::Vector2 position);
};
