// RankItem: one league row filled from its record.
#include "league/RankItem.h"

#include <algorithm>

#include "core/util/UIUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardIconItem.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

using Engine::GameObject;

// Fills one league row from its record and builds the nodes it writes to. A list reaches Init
// through UpdateData; a record without a server id hides the content, and any other record sets
// the texts, reward icons, style and click handler. The icons must exist before setItemStyle,
// which colours their counts through rewardList. Build and Fill create the node tree, and
// RemapReferences points a clone at its own nodes.
void RankItem::Init(const RankItemData& data) {
    Data = data;
    if (!HasServerRow(data)) {
        // Only the content is hidden; the row object itself stays active and a later filled record
        // shows the content again.
        if (rankNode) rankNode->SetActive(false);
        return;
    }
    if (rankNode) rankNode->SetActive(true);
    if (rankText) rankText->setText(std::to_string(data.PlayerRank));
    RefreshName(data.PlayerName);
    if (scoreText) scoreText->setText(std::to_string(data.RankInfo.score));
    // Emptied on each fill, so that setItemStyle does not reach icons of the previous record.
    rewardList.clear();
    if (rewardRoot) {
        auto views = UIUtil::AddChildrenInLayoutGroup<RewardIconItem>(
            rewardRoot->transform(), rewardItem.get(), static_cast<int>(data.rewardList.size()), false);
        // The index picks both the icon and its reward, so there must not be more views than
        // rewards.
        for (size_t i = 0; i < views.size(); ++i) {
            if (!views[i]) continue;
            // The template made by Fill is inactive, so the icons taken from it are switched on
            // here.
            views[i]->gameObject()->SetActive(true);
            views[i]->updateIconByType(data.rewardList[i].type);
            views[i]->updateCount(data.rewardList[i].count);
            rewardList.emplace_back(views[i]);
        }
        FitRewards(static_cast<int>(views.size()));
    }
    setItemStyle(data.isSelf);
    addListeners();
}

void RankItem::UpdateData(Orvane::UI::SVData* data) {
    // Null or data of another type leaves the row as it was.
    if (auto* row = dynamic_cast<RankItemData*>(data)) Init(*row);
}

void RankItem::RefreshName(const std::string& name) {
    if (nameText) nameText->setText(name.empty() ? "YOU" : name);
}

void RankItem::setItemStyle(bool isSelf) {
    // Rows are filled again with other records, so both styles set the same parts; style 0 also
    // undoes the own row's look.
    const int i = isSelf ? 1 : 0;
    for (auto& icon : rewardList)
        if (icon && icon->countText) setTextStyle(icon->countText.get(), i);
    setTextStyle(rankText.get(), i);
    setTextStyle(nameText.get(), i);
    if (scoreText)
        for (auto* effect : scoreText->gameObject()->GetComponents<Engine::Shadow>())
            effect->effectColor = scoreEffectColor[static_cast<size_t>(i)];
    // A sprite that was not found leaves the current picture in place.
    if (itemBg && bgSprite[static_cast<size_t>(i)]) itemBg->setSprite(bgSprite[static_cast<size_t>(i)]);
    if (rankBg && rankBgSprite[static_cast<size_t>(i)]) rankBg->setSprite(rankBgSprite[static_cast<size_t>(i)]);
}

void RankItem::setTextStyle(Engine::Text* text, int i) {
    if (!text) return;
    text->setColor(textColor[static_cast<size_t>(i)]);
    for (auto* effect : text->gameObject()->GetComponents<Engine::Shadow>())
        effect->effectColor = effectColor[static_cast<size_t>(i)];
}

void RankItem::addListeners() {
    // Fill makes no button, so a row built by it takes no clicks unless itemBtn is set elsewhere.
    if (!itemBtn) return;
    Engine::Ref<RankItem> self(this);
    UIHelp::SetOnClick(itemBtn.get(), [self] {
        if (self) self->onItemClick();
    });
}

void RankItem::onItemClick() {
    // Calling an empty std::function would throw, so a row without an action ignores the click.
    if (itemAction) itemAction(this);
}

GameObject* RankItem::Content() const {
    Engine::Transform* t = transform()->Find(ContentName);
    return t ? t->gameObject() : nullptr;
}

void RankItem::FitRewards(int count) {
    auto* room = dynamic_cast<Engine::RectTransform*>(rewardRoot->transform());
    auto* layout = rewardRoot->GetComponent<Engine::HorizontalLayoutGroup>();
    auto* icon = rewardItem ? dynamic_cast<Engine::RectTransform*>(rewardItem->transform()) : nullptr;
    if (!room || !layout || !icon || count <= 0) return;
    // Taken once, because the container is widened below; reading it again later would give the
    // widened size and the icons would stop shrinking.
    if (rewardSlotWidth <= 0) rewardSlotWidth = room->rect().width;
    // A long prize list shrinks to its slot instead of running past the row's edge. The layout
    // centres only what fits its rect, so the shrunk container is made as wide as its icons.
    const float needed = static_cast<float>(count) * icon->rect().width + static_cast<float>(count - 1) * layout->spacing();
    // Five icons of 90 with gaps of 10 need 490. In a slot of 300 the scale is about 0.61, so the
    // 490 wide container covers 300 again. Three icons need 290 and keep scale 1.
    const float s = needed > rewardSlotWidth ? rewardSlotWidth / needed : 1.0f;
    room->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, std::max(rewardSlotWidth, needed));
    rewardRoot->transform()->setLocalScale({s, s, 1});
}

RankItem* RankItem::Build(GameObject* parent, std::string_view name, float width, float height) {
    GameObject* row = ScreenTemplate::AddObject(parent, name, {0, 0}, {width, height});
    auto* item = row->AddComponent<RankItem>();
    Fill(item, width, height);
    return item;
}

void RankItem::Fill(RankItem* item, float width, float height) {
    GameObject* row = item->gameObject();
    // The row holds Content, and Content holds RankNode with the texts. Moving the one and hiding
    // the other therefore do not disturb each other.
    GameObject* moving = ScreenTemplate::AddObject(row, ContentName, {0, 0}, {width, height});
    item->itemBg = ScreenTemplate::AddImage(moving, "RankNode", {0, 0}, {width, height});
    GameObject* content = item->itemBg->gameObject();
    item->rankNode = content;
    item->itemBg->setRaycastTarget(false);
    // The order must match the style index: first other players, then the own row.
    item->bgSprite = {ScreenTemplate::FindSprite("ui/rank_row"), ScreenTemplate::FindSprite("ui/rank_row_self")};
    item->rankBgSprite = {ScreenTemplate::FindSprite("ui/rank_place"), ScreenTemplate::FindSprite("ui/rank_place_self")};
    item->textColor = {Engine::Color{1, 1, 1, 1}, Engine::Color{1, 0.95f, 0.6f, 1}};
    item->effectColor = {Engine::Color{0.1f, 0.15f, 0.25f, 1}, Engine::Color{0.45f, 0.2f, 0, 1}};
    // A copy, so it has to come after effectColor is set.
    item->scoreEffectColor = item->effectColor;
    // Positions count from the row's centre. At width 1000 left is -500, the name spans -340 to 0,
    // the score 0 to 180 and the rewards 180 to 480.
    const float left = -width / 2;
    item->rankBg = ScreenTemplate::AddImage(content, "RankBg", {left + 80, 0}, {110, 110});
    ScreenTemplate::SetSprite(item->rankBg.get(), "ui/rank_place");
    item->rankBg->setRaycastTarget(false);
    item->rankText = ScreenTemplate::AddText(item->rankBg->gameObject(), "RankText", "", {0, 0}, {110, 110});
    item->nameText = ScreenTemplate::AddText(content, "NameText", "", {left + 330, 0}, {340, height});
    item->scoreText = ScreenTemplate::AddText(content, "ScoreText", "", {left + 590, 0}, {180, height});
    item->scoreText->gameObject()->AddComponent<Engine::Outline>();
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(item->scoreText->gameObject(), "Star", {-110, 0}, {56, 56}),
                              "ui/star");
    GameObject* rewards = ScreenTemplate::AddObject(content, "RewardRoot", {width / 2 - 170, 0}, {300, height});
    auto* layout = rewards->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->setSpacing(10);
    layout->setChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout must not resize the icons, since FitRewards calculates with the template's own
    // width.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    item->rewardRoot = rewards;
    // The reward template stays outside the container, so that the container holds only shown icons.
    Engine::Image* icon = ScreenTemplate::AddImage(row, "RewardItem", {0, 0}, {90, 90});
    icon->setRaycastTarget(false);
    auto* reward = icon->gameObject()->AddComponent<RewardIconItem>();
    reward->icon = icon;
    reward->countText = ScreenTemplate::AddText(icon->gameObject(), "Count", "", {0, -40}, {120, 50});
    icon->gameObject()->SetActive(false);
    item->rewardItem = icon->gameObject();
}

void RankItem::RemapReferences(const Engine::CloneMap& map) {
    rankNode = map.Map(rankNode.get());
    itemBtn = map.Map(itemBtn.get());
    itemBg = map.Map(itemBg.get());
    rankBg = map.Map(rankBg.get());
    rankText = map.Map(rankText.get());
    nameText = map.Map(nameText.get());
    scoreText = map.Map(scoreText.get());
    rewardRoot = map.Map(rewardRoot.get());
    rewardItem = map.Map(rewardItem.get());
    // Icons already made are mapped too; otherwise styling a clone would recolour the source row's
    // counts.
    for (auto& icon : rewardList) icon = map.Map(icon.get());
}
