// DynamicDifficultWidget: the widget's art groups follow a level's badge.
#include "play/dialogs/DynamicDifficultWidget.h"

#include "play/ctrl/GameCtrl.h"

// Applies the same badge index as the level dialogs to a widget's own art groups, so both show the
// same variant; OnEnable passes the playing level, and other callers may pass another one.
void DynamicDifficultWidget::UpdateDifficultElements(int level) {
    int idx = DifficultDynamicUI::BadgeIndex(GameCtrl::Instance().GetLevelDiffuclty(level));
    for (const DifficultArr* arr : {&addition1Arr, &addition2Arr, &addition3Arr, &addition4Arr, &addition5Arr,
                                    &addition6Arr, &addition7Arr, &addition8Arr, &addition9Arr, &addition10Arr})
        SetActiveOfArr(idx, *arr);
}

void DynamicDifficultWidget::OnEnable() { UpdateDifficultElements(GameCtrl::Instance().PlayingLevel); }
