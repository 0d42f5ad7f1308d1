// The icon of one reward, keyed by reward kind: its sprite, its "x" count and the infinity mark.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "data/records/RewardType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine

class RewardIconItem : public Engine::Cloneable<RewardIconItem, Engine::Component> {
public:
    Engine::Ref<Engine::Image> icon;
    /// May be absent.
    Engine::Ref<Engine::Text> countText;
    /// The infinity mark; may be absent.
    Engine::Ref<Engine::GameObject> infinityIcon;
    int count = 0;
    RewardType type = RewardType::Cash;

    /// Keeps the kind and shows its sprite (none for a kind outside 0 to 14).
    void updateIconByType(RewardType t);
    /// Keeps the amount and writes it ("x3", "30m", "1.5h"); the infinity mark shows for the six
    /// unlimited boosters only.
    void updateCount(int c);
    /// The count text of reward `t` of amount `c`: "x3", "x250", "30m", "1.5h".
    static std::string CountText(RewardType t, int c);
    /// Shows `sprite` (fitted into this item's frame with `imageSizeFit`) and hides the count.
    void UpdateIconBySprite(std::shared_ptr<Engine::Sprite> sprite, bool imageSizeFit);
    /// Shows reward `t` of amount `c`: an unlimited booster shows its plain booster's icon, while the
    /// kind kept, the count and the infinity mark follow `t`.
    void ShowReward(RewardType t, int c);
    virtual void SetText(const std::string& text);
    virtual void SetTextActive(bool on);

    void RemapReferences(const Engine::CloneMap& map) override;

    /// A 150 × 150 icon under `parent` with its count below and the infinity mark at its corner.
    static RewardIconItem* Build(Engine::GameObject* parent, std::string_view name);
};
