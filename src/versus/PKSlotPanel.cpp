// PKSlotPanel: hand-over of the slot widgets and the small avatar.
#include "versus/PKSlotPanel.h"

#include "versus/PKSlotsComponent.h"

// Gives the widgets this panel has to the side's row before InitView runs; a null row skips only
// the hand-over. The avatar methods do nothing without their widget, and hiding changes only the
// alpha, so the object stays active.
void PKSlotPanel::Init(PKSlotsComponent* slots) {
    if (slots) {
        if (slotRoot) slots->slotRoot = slotRoot;
        if (slot8Root) slots->slot8Root = slot8Root;
        if (extraSlot) slots->extraSlot = extraSlot;
        if (slotRoot2) slots->slotRoot2 = slotRoot2;
        if (slot8Root2) slots->slot8Root2 = slot8Root2;
    }
    InitView();
}

void PKSlotPanel::InitAvatar(int index) {
    if (avatar) avatar->SetAvatar(index);
}

void PKSlotPanel::HideAvatar() {
    if (avatarCanvasGroup) avatarCanvasGroup->setAlpha(0);
}

void PKSlotPanel::ShowAvatar() {
    if (avatarCanvasGroup) avatarCanvasGroup->setAlpha(1);
}
