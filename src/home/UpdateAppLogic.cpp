// UpdateAppLogic: the update prompt.
#include "home/UpdateAppLogic.h"

#include "engine/Debug.h"

void UpdateAppLogic::UpdateApp() { Engine::Debug::Log("UpdateAppLogic UpdateApp"); }
