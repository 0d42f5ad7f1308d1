// The five-step win-streak bar of the versus screens and its highlight cells.
#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace Engine

/// One highlight cell of the streak bar: a group of pictures faded as one.
class PKSteakHighlightItem : public Engine::Cloneable<PKSteakHighlightItem> {
public:
    /// Taken from the cell's own object on first use when the template leaves it unset.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Init(bool show);
    /// Fades to opacity 1 (`appear`) or 0 over `duration`.
    Engine::Task<void> DoAnim(bool appear, float duration);
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CanvasGroup* Group();
};

class PKStreakLevBar : public Engine::Cloneable<PKStreakLevBar> {
public:
    static constexpr int MaxLevel = 5;

    /// The cells of streak levels 1 to 5, in that order.
    std::vector<Engine::Ref<PKSteakHighlightItem>> items;
    /// Per streak level 1 to 5, the node the score lights start from.
    std::vector<Engine::Ref<Engine::Transform>> lightTransforms;
    float fadeDuration = 0.6f;

    /// Shows only the cell of `level` (clamped to 1..5).
    void Init(int level);
    /// Fades the cell of `from` out, then the cell of `to` in.
    Engine::Task<void> DoAnim(int from, int to);
    /// The cell of `idx` (clamped to 1..5); none, with an error, when the template lacks it.
    PKSteakHighlightItem* GetItem(int idx) const;
    Engine::Transform* GetLightItem(int idx) const;
    /// The same for the saved streak level.
    PKSteakHighlightItem* GetCurItem() const;
    Engine::Transform* GetCurLightTransform() const;

    /// The bar's template: five cells side by side, each with a light node at its centre.
    static PKStreakLevBar* Build(Engine::GameObject* parent, std::string_view name, float width, float height);
    void RemapReferences(const Engine::CloneMap& map) override;
};
