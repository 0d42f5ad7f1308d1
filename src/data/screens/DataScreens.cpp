// The screen templates of settings, sign-in, cloud-save and profile screens.
#include "data/screens/DataScreens.h"

#include "data/screens/CloudDataSelectUI.h"
#include "data/screens/EditProfileUI.h"
#include "data/screens/SaveLoadConfirmUI.h"
#include "data/screens/SaveLoadUI.h"
#include "data/screens/SettingUI.h"
#include "data/screens/SignInUI.h"

// Registers the templates of six screens by calling each one's own RegisterTemplate, so a single
// call of Register has to come before one of these screens is built from its template.
void DataScreens::Register() {
    SettingUI::RegisterTemplate();
    SignInUI::RegisterTemplate();
    SaveLoadUI::RegisterTemplate();
    CloudDataSelectUI::RegisterTemplate();
    SaveLoadConfirmUI::RegisterTemplate();
    EditProfileUI::RegisterTemplate();
}
