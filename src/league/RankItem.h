// The view of one league row: rank, name, score and the rank's rewards, styled for the own row or another's.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/RankData.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/SVItem.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine

class RewardIconItem;

class RankItem : public Engine::Cloneable<RankItem, Orvane::UI::SVItem> {
public:
    /// The name of the child that holds what moves during the rank-up animation (the row's content).
    static constexpr const char* ContentName = "Content";

    Engine::Ref<Engine::GameObject> rankNode;
    /// May be absent.
    Engine::Ref<Engine::Button> itemBtn;
    Engine::Ref<Engine::Image> itemBg;
    /// May be absent.
    Engine::Ref<Engine::Image> rankBg;
    Engine::Ref<Engine::Text> rankText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::GameObject> rewardRoot;
    Engine::Ref<Engine::GameObject> rewardItem;
    std::vector<Engine::Ref<RewardIconItem>> rewardList;
    /// Width of the reward slot as built; 0 until the first fit takes it from `rewardRoot`.
    float rewardSlotWidth = 0;
    /// Entry 0 styles other players' rows, entry 1 the own row.
    std::array<std::shared_ptr<Engine::Sprite>, 2> bgSprite;
    std::array<std::shared_ptr<Engine::Sprite>, 2> rankBgSprite;
    std::array<Engine::Color, 2> textColor{Engine::Color{1, 1, 1, 1}, Engine::Color{1, 1, 1, 1}};
    std::array<Engine::Color, 2> effectColor{Engine::Color{0, 0, 0, 0.5f}, Engine::Color{0, 0, 0, 0.5f}};
    std::array<Engine::Color, 2> scoreEffectColor{Engine::Color{0, 0, 0, 0.5f}, Engine::Color{0, 0, 0, 0.5f}};
    RankItemData Data;
    std::function<void(RankItem*)> itemAction;

    /// Fills the row; a row without a server row hides its content.
    void Init(const RankItemData& data);
    void UpdateData(Orvane::UI::SVData* data) override;
    void RefreshName(const std::string& name);
    void setItemStyle(bool isSelf);
    void setTextStyle(Engine::Text* text, int i);
    void addListeners();
    void onItemClick();
    /// Scales the prize icons down to the reward slot's width when `count` of them would not fit.
    void FitRewards(int count);
    /// The row's content child (`ContentName`), or null.
    Engine::GameObject* Content() const;

    /// A row view under `parent`, `width` × `height`, with its reward template and the league's styles.
    static RankItem* Build(Engine::GameObject* parent, std::string_view name, float width, float height);
    /// Builds the row's children and styles on a row view made by a derived row's template.
    static void Fill(RankItem* item, float width, float height);

    void RemapReferences(const Engine::CloneMap& map) override;
};

/// A row the server reported (the pages' and the list's test for a filled row).
inline bool HasServerRow(const RankItemData& row) { return !row.RankInfo.playerId.empty(); }
