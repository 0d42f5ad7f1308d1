// Util2: switching the log off in release builds.
#include "shell/Util2.h"

#include "engine/Debug.h"
#include "shell/AppConfig.h"

void Util2::CloseLogStackTrace() {
    // The engine's log lines never carry stack traces; only the release switch is left to do.
    if (!AppConfig::IsDebug()) Engine::Debug::SetEnabled(false);
}
