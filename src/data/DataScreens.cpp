// The screen templates of settings, sign-in, cloud-save and profile screens.
#include "data/DataScreens.h"

#include "data/CloudDataSelectUI.h"
#include "data/EditProfileUI.h"
#include "data/SaveLoadConfirmUI.h"
#include "data/SaveLoadUI.h"
#include "data/SettingUI.h"
#include "data/SignInUI.h"

void DataScreens::Register() {
    SettingUI::RegisterTemplate();
    SignInUI::RegisterTemplate();
    SaveLoadUI::RegisterTemplate();
    CloudDataSelectUI::RegisterTemplate();
    SaveLoadConfirmUI::RegisterTemplate();
    EditProfileUI::RegisterTemplate();
}
