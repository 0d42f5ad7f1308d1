// The screen templates of settings, sign-in, cloud-save, profile screens; the profile editor a placeholder until built.
#include "data/DataScreens.h"

#include "data/CloudDataSelectUI.h"
#include "data/SaveLoadConfirmUI.h"
#include "data/SaveLoadUI.h"
#include "data/SettingUI.h"
#include "data/SignInUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

void DataScreens::Register() {
    SettingUI::RegisterTemplate();
    SignInUI::RegisterTemplate();
    SaveLoadUI::RegisterTemplate();
    CloudDataSelectUI::RegisterTemplate();
    SaveLoadConfirmUI::RegisterTemplate();
    for (auto name : {
        UIName::EditProfileUI,
    })
        ScreenTemplate::RegisterPlaceholder(name);
}
