// DifficultDynamicUI: the badge of a level picks one variant of every art group.
#include "play/dialogs/DifficultDynamicUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "ui/ScreenTemplate.h"

// Shows the art that matches a level's difficulty badge. The badge is turned into an index, and
// that index picks one object in each art group while the rest of the group is hidden. AddBadgeArt
// fills the background and title groups when a dialog is built, and UpdateDifficultElements must
// run afterwards to leave one variant showing.
void DifficultDynamicUI::Init(BaseEventParams* data) { BaseUI::Init(data); }

int DifficultDynamicUI::BadgeIndex(std::string_view badge) {
    if (badge == "hard") return 1;
    if (badge == "extreme") return 2;
    return 0;
}

void DifficultDynamicUI::SetActiveOfArr(int idx, const DifficultArr& arr) {
    // Null entries are skipped. A group too short for the index ends up wholly hidden: with one
    // element and idx 2, nothing shows.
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

std::vector<Engine::Text*> DifficultDynamicUI::AddBadgeArt(Engine::GameObject* panel, Engine::Vector2 size,
                                                           const std::string& title, Engine::Vector2 titlePosition,
                                                           Engine::Vector2 titleSize) {
    std::vector<Engine::Text*> titles;
    // The order must match BadgeIndex, since the position in each group is the variant number.
    // Call this once per dialog: a second call would append at 3 to 5, which BadgeIndex never
    // returns.
    for (const char* badge : {"Normal", "Hard", "Extreme"}) {
        Engine::Image* bg = ScreenTemplate::AddImage(panel, std::string("Bg") + badge, {0, 0}, size);
        ScreenTemplate::SetSprite(bg, std::string("ui/dialog_") + badge);
        bgArr.push_back(bg->gameObject());
        Engine::Text* text = ScreenTemplate::AddText(panel, std::string("Title") + badge, title, titlePosition, titleSize);
        titles.push_back(text);
        titleArr.push_back(text->gameObject());
    }
    return titles;
}
