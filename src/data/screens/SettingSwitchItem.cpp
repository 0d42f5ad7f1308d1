// SettingSwitchItem: the knob slides and the "on" images fade over the "off" ones.
#include "data/screens/SettingSwitchItem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/ScreenTemplate.h"

namespace {
// Animates an on/off switch by sliding its knob and fading the "on" images. A toggle change
// records start and end values, and Update interpolates between them and draws through Show.
// SetVal jumps straight to a state without calling OnValueChanged. SetAlpha changes only the alpha
// of an image and skips a null one.
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}
} // namespace

void SettingSwitchItem::OnEnable() {
    // A listener_ of 0 stands for not subscribed, so enabling twice adds no second listener.
    if (toggle && listener_ == 0)
        listener_ = toggle->onValueChanged.AddListener([this](bool val) { OnToggleValueChanged(val); });
}

void SettingSwitchItem::OnDisable() {
    if (toggle && listener_ != 0) toggle->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void SettingSwitchItem::OnToggleValueChanged(bool val) {
    // Starts from where the knob is now, so a change in mid-slide turns back without a jump: at
    // alpha 0.4, switching off fades from 0.4 to 0. Missing parts start from the opposite end.
    fromX_ = pointRectTrans ? pointRectTrans->localPosition().x : (val ? OffX : OnX);
    fromAlpha_ = openPoint ? openPoint->color().a : (val ? 0.f : 1.f);
    toX_ = val ? OnX : OffX;
    toAlpha_ = val ? 1.f : 0.f;
    elapsed_ = 0;
    animating_ = true;
    // Both expressions belong to the if. Finishing here also keeps Update from dividing by a zero
    // duration.
    if (moveDuration <= 0) Show(toX_, toAlpha_), animating_ = false;
    if (OnValueChanged) OnValueChanged(val);
}

void SettingSwitchItem::SetVal(bool val) {
    // Stops a running slide first; otherwise the next Update would overwrite the state set here.
    animating_ = false;
    Show(val ? OnX : OffX, val ? 1.f : 0.f);
    if (toggle) toggle->SetIsOnWithoutNotify(val);
}

void SettingSwitchItem::Update() {
    if (!animating_) return;
    elapsed_ += Engine::Time::deltaTime();
    // Clamped so a long frame cannot overshoot. With a duration of 0.2 and 0.05 elapsed, t is
    // 0.25, and a fade from 0 to 1 stands at 0.25.
    float t = std::clamp(elapsed_ / moveDuration, 0.f, 1.f);
    Show(fromX_ + (toX_ - fromX_) * t, fromAlpha_ + (toAlpha_ - fromAlpha_) * t);
    if (t >= 1) animating_ = false;
}

void SettingSwitchItem::Show(float x, float alpha) {
    if (pointRectTrans) {
        Engine::Vector3 p = pointRectTrans->localPosition();
        p.x = x;
        pointRectTrans->setLocalPosition(p);
    }
    SetAlpha(openPoint.get(), alpha);
    SetAlpha(openBG.get(), alpha);
}

SettingSwitchItem* SettingSwitchItem::Build(Engine::GameObject* parent, const char* name, Engine::Vector2 position) {
    Engine::GameObject* row = ScreenTemplate::AddObject(parent, name, position, {240, 110});
    Engine::Image* closeBG = ScreenTemplate::AddImage(row, "CloseBG", {0, 0}, {240, 110});
    Engine::Image* openBG = ScreenTemplate::AddImage(row, "OpenBG", {0, 0}, {240, 110});
    // The knob starts at the "on" end; SetVal moves it to match the actual value.
    Engine::GameObject* point = ScreenTemplate::AddObject(row, "Point", {OnX, 0}, {100, 100});
    Engine::Image* closePoint = ScreenTemplate::AddImage(point, "ClosePoint", {0, 0}, {100, 100});
    Engine::Image* openPoint = ScreenTemplate::AddImage(point, "OpenPoint", {0, 0}, {100, 100});
    ScreenTemplate::SetSprite(closeBG, "ui/toggle_off");
    ScreenTemplate::SetSprite(openBG, "ui/toggle_on");
    ScreenTemplate::SetSprite(closePoint, "ui/knob");
    ScreenTemplate::SetSprite(openPoint, "ui/knob");
    auto* toggle = row->AddComponent<Engine::Toggle>();
    toggle->setTargetGraphic(closeBG);
    auto* item = row->AddComponent<SettingSwitchItem>();
    item->toggle = toggle;
    item->closeBG = closeBG;
    item->openBG = openBG;
    item->pointRectTrans = point->transform();
    item->closePoint = closePoint;
    item->openPoint = openPoint;
    return item;
}
