// The profile editor: a grid of the avatars, a nick-name input, a random-name button and confirm.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/records/AvatarLogic.h"
#include "data/screens/AvatarSelectItem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "ui/BaseUI.h"

class EditProfileUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Button> CloseBtn;
    Engine::Ref<Engine::InputField> InputName;
    Engine::Ref<Engine::Button> RandomBtn;
    Engine::Ref<Engine::Transform> AvatarGroup;
    /// The cell template.
    Engine::Ref<Engine::GameObject> item;
    std::vector<Engine::Ref<AvatarSelectItem>> headList;
    /// 0-based index of the highlighted cell.
    int selectIndex = 0;
    Engine::Ref<Engine::Button> ConfirmBtn;
    /// Run whenever the editor closes.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    void OnResume() override { BaseUI::OnResume(); }

    void onSelectItem(int index);
    void onInputEnd(const std::string& text);
    void onRandomBtnClick();
    void onConfirmBtnClick();
    void CloseUI();

    /// Registers the template "UI/EditProfileUI".
    static void RegisterTemplate();

private:
    AvatarSelectItem* Cell(int index) const;
    /// A player who never chose an avatar gets the highlighted one.
    void CheckDefaultVals();
    AvatarLogic logic_;
};
