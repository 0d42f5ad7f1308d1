// The continue dialog's battle-pass strip: offers the ticket while a level is about to be lost.
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "pass/GActivity.h"
#include "play/ctrl/OutType.h"

class GoldenPassBottomWidget : public Engine::Cloneable<GoldenPassBottomWidget, Engine::Component> {
public:
    Engine::Ref<Engine::Button> btn;
    /// Runs when the purchase it opened is confirmed.
    std::function<void()> okAction;
    /// Runs when the purchase dialog it opened is closed without buying.
    std::function<void()> closeAction;
    Engine::Ref<Engine::GameObject> cleanItemBar;
    Engine::Ref<Engine::GameObject> addTime;
    OutType outType = OutType::Time;

    /// Shown exactly while the season runs or shows its result, unlocked and without the ticket.
    void initView();
    void SetOutType(OutType type);
    /// The owning dialog's click gate; the strip's own gate (a purchase dialog open) comes on top.
    void SetInteractable(bool on);
    /// Opens the purchase dialog for this strip's kind; the strip stays shut until it has gone.
    Engine::Task<void> onBtnClick();

    /// The strip on `strip`, built there (variants and label) on first use; null for none.
    static GoldenPassBottomWidget* On(Engine::GameObject* strip);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void applyInteractable();
    bool gateOpen_ = true;
    bool buying_ = false;
    GActivity* watched_ = nullptr;
    GActivityListeners::Token token_ = 0;
};
