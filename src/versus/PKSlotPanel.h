// A duel side's on-screen panel: its slot widgets for the side's row and its small avatar.
#pragma once
#include "data/screens/Avatar.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

class PKSlotsComponent;

class PKSlotPanel : public Engine::Component {
public:
    /// The side's slot widgets; a panel without them leaves the row its own.
    Engine::Transform* slotRoot = nullptr;
    Engine::Transform* slot8Root = nullptr;
    Engine::Transform* extraSlot = nullptr;
    Engine::Transform* slotRoot2 = nullptr;
    Engine::Transform* slot8Root2 = nullptr;
    Avatar* avatar = nullptr;
    Engine::CanvasGroup* avatarCanvasGroup = nullptr;

    /// Hands the slot widgets to the row, then sets the panel up.
    void Init(PKSlotsComponent* slots);
    void InitAvatar(int index);
    void HideAvatar();
    void ShowAvatar();

protected:
    virtual void InitView() {}
};

/// The opponent's panel adds nothing.
class PKOtherSlotPanel : public PKSlotPanel {};
