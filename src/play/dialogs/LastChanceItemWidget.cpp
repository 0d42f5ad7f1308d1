// LastChanceItemWidget: pass toys, crown and life at stake; the star fills in when one is missing.
#include "play/dialogs/LastChanceItemWidget.h"

#include <vector>

#include "levels/ToyAssetsLoader.h"
#include "engine/ui/RectTransform.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelFlowServices.h"
#include "ui/ScreenTemplate.h"

using namespace Engine;

namespace {
// Shows what the player stands to lose with the level: collected pass toys, the win-streak crown
// and a life, with a star when not all three are shown. Build creates the entries, and SetStatus
// then decides which are visible, fills them and has LayOut place them side by side.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool Shown(const GameObject* go) { return go && go->activeSelf(); }
} // namespace

void LastChanceItemWidget::SetStatus(bool hasUltimatedLife, int wcLevel) {
    // The service is a callable that may be unset, so it is tested before the call; unset reads as
    // a locked pass.
    bool passUnlocked = LevelFlowServices::PassIsUnlock && LevelFlowServices::PassIsUnlock();
    int points = GameCtrl::Instance().goldenPassScore;
    bool showPass = passUnlocked && points > 0;
    Show(collectItem, showPass);
    if (showPass) {
        std::string id = LevelFlowServices::PassItemId ? LevelFlowServices::PassItemId() : std::string();
        // Without an id, a loader or a sprite the icon keeps its image, and the count below is
        // still updated.
        if (collectItemImg && !id.empty())
            if (ToyAssetsLoader* loader = ToyAssetsLoader::Instance())
                if (auto sprite = loader->GetSprite(id)) collectItemImg->setSprite(sprite);
        if (collectItemText) collectItemText->setText(std::to_string(points));
    }
    bool showCrown = wcLevel >= 1;
    Show(crown, showCrown);
    // Level 1 uses sprite 0. A level beyond the list still shows the crown, with the image it
    // already has.
    if (showCrown && crownImg && static_cast<size_t>(wcLevel - 1) < crownSprites.size()) {
        crownImg->setSprite(crownSprites[static_cast<size_t>(wcLevel - 1)]);
        crownImg->SetNativeSize();
    }
    Show(life, !hasUltimatedLife);
    // Must come after the other three, as it reads their active state. A missing object counts as
    // not shown, so the star then appears.
    Show(star, !(Shown(collectItem) && Shown(crown) && Shown(life)));
    LayOut();
}

void LastChanceItemWidget::LayOut() {
    // The shown entries stand side by side, centred, whichever of them are at stake.
    std::vector<RectTransform*> shown;
    for (GameObject* entry : {collectItem, crown, life, star})
        if (Shown(entry))
            if (auto* rect = dynamic_cast<RectTransform*>(entry->transform())) shown.push_back(rect);
    // Two entries start at minus half the spacing and three at minus one spacing, which centres
    // the row on 0. The size becomes a float before 1 is subtracted, so an empty list does not
    // wrap around.
    const float first = -EntrySpacing * (static_cast<float>(shown.size()) - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setAnchoredPosition({first + EntrySpacing * static_cast<float>(i), 0});
}

// The x positions of the four entries given here last only until SetStatus, when LayOut moves the
// shown ones.
LastChanceItemWidget* LastChanceItemWidget::Build(GameObject* parent, Vector2 position) {
    GameObject* root = ScreenTemplate::AddObject(parent, "LastChanceItemWidget", position, {700, 220});
    auto* w = root->AddComponent<LastChanceItemWidget>();
    w->collectItem = ScreenTemplate::AddObject(root, "CollectItem", {-220, 0}, {200, 200});
    w->collectItemImg = ScreenTemplate::AddImage(w->collectItem, "Icon", {0, 10}, {150, 150});
    w->collectItemText = ScreenTemplate::AddText(w->collectItem, "Count", "0", {50, -70}, {100, 50});
    w->crown = ScreenTemplate::AddObject(root, "Crown", {0, 0}, {200, 200});
    w->crownImg = ScreenTemplate::AddImage(w->crown, "Image", {0, 0}, {150, 150});
    for (int i = 1; i <= 3; ++i) {
        auto crown = ScreenTemplate::FindSprite("common3d/icon_crown" + std::to_string(i));
        // A sprite that is not found is replaced by a named placeholder, so the list keeps three
        // entries and level - 1 stays the right index.
        w->crownSprites.push_back(crown ? crown : std::make_shared<Sprite>("crown" + std::to_string(i), Rect{0, 0, 150, 150}));
    }
    Image* life = ScreenTemplate::AddImage(root, "Life", {220, 0}, {150, 150});
    ScreenTemplate::SetSprite(life, "ui/life");
    w->life = life->gameObject();
    Image* star = ScreenTemplate::AddImage(root, "Star", {220, 0}, {150, 150});
    ScreenTemplate::SetSprite(star, "ui/star");
    w->star = star->gameObject();
    return w;
}
