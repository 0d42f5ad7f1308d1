// WinContinuityWidget: crown, bar and text of the saved streak level.
#include "levels/WinContinuityWidget.h"

#include "data/records/DataMng.h"
#include "levels/WinContinuityLogic.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

using namespace Engine;

// Shows the saved streak level as one of four crowns, a bar and a text. Build creates the objects
// and fills the component's pointers; Init, a separate call after it, reads the level and sets
// what is visible. While the streak is locked Init returns at once, so the bar keeps its full
// width and the text its "0/3" from Build.
void WinContinuityWidget::Init() {
    if (DataMng::Instance().PlayerData->Level < GameConfig::WinContinuity::UnlockLevel) return;
    int level = WinContinuityLogic::CurWinContinuityLevel();
    // Crown i stands for level i, level 0 included, so level 0 shows a crown too.
    for (size_t i = 0; i < crowns.size(); ++i)
        if (crowns[i]) crowns[i]->SetActive(static_cast<int>(i) == level);
    if (maskTrans) {
        Vector2 size = maskTrans->sizeDelta();
        // A third of the full width per level: level 2 gives 360 / 3 * 2 = 240. The height is
        // kept.
        maskTrans->setSizeDelta({width / 3 * static_cast<float>(level), size.y});
    }
    if (infoBtn) {
        // Cleared first, because a repeated Init would otherwise add a second listener and open
        // the screen twice per click.
        infoBtn->onClick.RemoveAllListeners();
        infoBtn->onClick.AddListener([this] { InfoBtnClick(); });
    }
    if (progressText) progressText->setText(std::to_string(level) + "/3");
}

void WinContinuityWidget::InfoBtnClick() { UIHelp::Open("WinContinuityInfoUI"); }

WinContinuityWidget* WinContinuityWidget::Build(GameObject* parent, Vector2 position) {
    GameObject* root = ScreenTemplate::AddObject(parent, "WinContinuityWidget", position, {600, 200});
    auto* w = root->AddComponent<WinContinuityWidget>();
    for (int i = 0; i <= 3; ++i) {
        Image* crown = ScreenTemplate::AddImage(root, "Crown" + std::to_string(i), {-220, 0}, {120, 120});
        ScreenTemplate::SetSprite(crown, "common3d/icon_crown" + std::to_string(i));
        w->crowns.push_back(crown->gameObject());
    }
    // The 360 here and in the mask matches the width field from which Init scales; the three must
    // change together.
    Image* track = ScreenTemplate::AddImage(root, "BarBg", {60, 0}, {360, 40});
    ScreenTemplate::SetSprite(track, "ui/bar_bg");
    GameObject* bar = track->gameObject();
    w->progressBarBgs.push_back(bar);
    Image* fill = ScreenTemplate::AddImage(bar, "Mask", {0, 0}, {360, 40});
    ScreenTemplate::SetSprite(fill, "ui/bar_fill");
    auto* rt = static_cast<RectTransform*>(fill->gameObject()->transform());
    // Anchored at the bar's left edge, so a narrower mask fills from the left.
    rt->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {360, 40}, {0, 0});
    w->maskTrans = rt;
    w->progressText = ScreenTemplate::AddText(root, "Progress", "0/3", {60, -50}, {200, 50});
    w->infoBtn = ScreenTemplate::AddButton(root, "InfoBtn", {260, 0}, {70, 70});
    return w;
}
