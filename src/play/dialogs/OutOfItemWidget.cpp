// OutOfItemWidget: the continue's extra seconds or cleared row, with or without bonus lightning.
#include "play/dialogs/OutOfItemWidget.h"

#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "core/util/QuietRestrict.h"

using namespace Engine;

namespace {
// Accepts null, so a widget built without some of its parts still works.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

// Sets every part on each call, so one widget can serve offer after offer. Time with 2 lightnings
// and a video shows twoItem, the time pictures, the text "2" and DoubleBG.
void OutOfItemWidget::SetStatus(OutType outType, int lightningCount, bool rvAvalible) {
    // A count of 0 picks the single layout and 1 or more the double one. A negative count would
    // hide both.
    Show(oneItem, lightningCount == 0);
    Show(twoItem, lightningCount > 0);
    for (GameObject* go : timeIcons) Show(go, outType == OutType::Time);
    for (GameObject* go : clearIcons) Show(go, outType == OutType::Space);
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    const std::string timeCount = "+" + std::to_string(GameConfig::TimeoutGiveTime) + "s";
    QUIET_RESTRICT_END
    for (Text* t : timeCountText)
        if (t) t->setText(timeCount);
    for (Text* t : lightningTexts)
        if (t) t->setText(std::to_string(lightningCount));
    // Only a time-out with a video offer takes the double background. A full row keeps the single
    // one even when a video is on offer.
    bool doubled = outType == OutType::Time && rvAvalible;
    Show(SingleBG, !doubled);
    Show(DoubleBG, doubled);
}

OutOfItemWidget* OutOfItemWidget::Build(GameObject* parent, Vector2 position) {
    GameObject* root = ScreenTemplate::AddObject(parent, "OutOfItemWidget", position, {700, 220});
    auto* w = root->AddComponent<OutOfItemWidget>();
    auto image = [](GameObject* parent, const char* name, Vector2 at, Vector2 size, const char* sprite) {
        Image* i = ScreenTemplate::AddImage(parent, name, at, size);
        ScreenTemplate::SetSprite(i, sprite);
        return i->gameObject();
    };
    w->SingleBG = image(root, "SingleBG", {0, 0}, {700, 220}, "ui/panel_dark");
    w->DoubleBG = image(root, "DoubleBG", {0, 0}, {700, 220}, "ui/panel_dark");
    // Adds one time and one clear picture at the same spot of a layout. Called for both layouts,
    // it leaves two entries in each list, and SetStatus switches them in the hidden layout too.
    auto entry = [&](GameObject* layout, float x) {
        GameObject* time = image(layout, "TimeIcon", {x, 10}, {140, 140}, "common3d/icon_addtime");
        w->timeIcons.push_back(time);
        w->clearIcons.push_back(image(layout, "ClearIcon", {x, 10}, {140, 140}, "ui/clear_row"));
        // The seconds belong to the time picture: a cleared row adds none.
        w->timeCountText.push_back(ScreenTemplate::AddText(time, "TimeCount", "", {0, -90}, {160, 50}));
    };
    w->oneItem = ScreenTemplate::AddObject(root, "OneItem", {0, 0}, {700, 220});
    entry(w->oneItem, 0);
    w->twoItem = ScreenTemplate::AddObject(root, "TwoItem", {0, 0}, {700, 220});
    entry(w->twoItem, -150);
    image(w->twoItem, "LightningIcon", {150, 10}, {140, 140}, "common3d/icon_lightning");
    // OutOfUI's template takes the front of this list, so it must hold an entry by the time Build
    // returns.
    w->lightningTexts.push_back(ScreenTemplate::AddText(w->twoItem, "LightningCount", "", {150, -80}, {160, 50}));
    return w;
}
