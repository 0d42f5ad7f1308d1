// The icon of one reward keyed by design-table code: sprite, shadow, and the "+" count or the duration.
#pragma once
#include <memory>

#include "data/tables/InventoryItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

class PassRewardIconItem : public Engine::Cloneable<PassRewardIconItem, Engine::Component> {
public:
    InventoryItemType type = InventoryItemType::None;
    int count = 0;
    Engine::Ref<Engine::Image> icon;
    /// May be absent.
    Engine::Ref<Engine::Image> shadow;
    Engine::Ref<Engine::Text> countText;
    /// The text of durations; may be absent.
    Engine::Ref<Engine::Text> countUnlimitedText;

    /// Keeps the kind and shows its sprite; a kind without one keeps the old sprite.
    void updateIconByType(InventoryItemType t);
    /// Keeps the amount and writes it ("+5", "2h") to the duration text for timed kinds when there
    /// is one, else to the plain count; the other text is hidden.
    void updateCount(int c);
    /// Sets `sprite`, or without one the kept kind's sprite (aspect kept for DoubleWeekly).
    void UpdateIcon(InventoryItemType t, std::shared_ptr<Engine::Sprite> sprite);
    /// Kind, sprite and count at once; with `imageSizeFit` the icon is fitted to this item's frame and
    /// the shadow follows, and with `textSizeFit` the count texts are scaled to the frame.
    void UpdateIcon(InventoryItemType t, int c, bool imageSizeFit, bool textSizeFit,
                    std::shared_ptr<Engine::Sprite> sprite = nullptr);
    /// A chest cell: the kept kind's sprite without a count.
    void UpdateChestIcon(int chestId, bool imageSizeFit);
    void UpdateIconBySprite(std::shared_ptr<Engine::Sprite> sprite, bool imageSizeFit);
    void hideCount();

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void fitIcon();
    static bool IsTimed(InventoryItemType t);
};
