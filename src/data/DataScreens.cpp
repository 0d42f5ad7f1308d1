// The screen templates of settings, sign-in, cloud-save, profile screens; placeholders until built.
#include "data/DataScreens.h"

#include "data/EditProfileUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void DataScreens::Register() {
    for (auto name : {
        UIName::SettingUI,
        UIName::SignInUI,
        UIName::CloudDataSelectUI,
        UIName::SaveLoadUI,
        UIName::SaveLoadConfirmUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
    EditProfileUI::RegisterTemplate();
}
