// Base of the widgets inside level dialogs whose art follows the playing level's badge.
#pragma once
#include "engine/Component.h"
#include "play/dialogs/DifficultDynamicUI.h"

class DynamicDifficultWidget : public Engine::Component {
public:
    DifficultArr addition1Arr, addition2Arr, addition3Arr, addition4Arr, addition5Arr, addition6Arr, addition7Arr,
        addition8Arr, addition9Arr, addition10Arr;

    void UpdateDifficultElements(int level);
    static void SetActiveOfArr(int idx, const DifficultArr& arr) { DifficultDynamicUI::SetActiveOfArr(idx, arr); }

protected:
    /// Each showing takes the playing level's art.
    void OnEnable() override;
};
