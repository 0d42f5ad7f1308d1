// DifficultDynamicUI: the badge of a level picks one variant of every art group.
#include "play/DifficultDynamicUI.h"

#include "play/GameCtrl.h"

void DifficultDynamicUI::Init(BaseEventParams* data) { BaseUI::Init(data); }

// Any other badge, including an empty one, counts as normal. The result is a position in every art
// array, so each array must hold its variants in the order normal, hard, extreme.
int DifficultDynamicUI::BadgeIndex(std::string_view badge) {
    if (badge == "hard") return 1;
    if (badge == "extreme") return 2;
    return 0;
}

// Also switches the other variants off, so repeated calls leave one showing. Empty slots are
// skipped; an index past the end hides the whole group.
void DifficultDynamicUI::SetActiveOfArr(int idx, const DifficultArr& arr) {
    for (size_t i = 0; i < arr.size(); ++i)
        if (arr[i]) arr[i]->SetActive(static_cast<int>(i) == idx);
}

void DifficultDynamicUI::UpdateDifficultElements(int level) {
    int idx = BadgeIndex(GameCtrl::Instance().GetLevelDiffuclty(level));
    for (const DifficultArr* arr : {&bgArr, &titleArr, &closeArr, &addition1Arr, &addition2Arr, &addition3Arr,
                                    &addition4Arr, &addition5Arr, &addition6Arr, &addition7Arr, &addition8Arr,
                                    &addition9Arr, &addition10Arr})
        SetActiveOfArr(idx, *arr);
}
