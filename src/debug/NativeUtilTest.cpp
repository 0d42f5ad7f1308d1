// The store-bridge harness's buttons.
#ifndef NDEBUG
#include "debug/NativeUtilTest.h"

#include "core/util/NativeUtil.h"
#include "shell/AppConfig.h"
#include "shell/Util2.h"

void NativeUtilTest::Awake() { Util2::CloseLogStackTrace(); }

std::vector<HarnessButton> NativeUtilTest::Buttons() {
    return {
        {"Rate", 0, 1, [] { NativeUtil::Rate(); }},
        {"GoToStore", 0, 2, [] { NativeUtil::GoToStore(AppConfig::PackageName::AppleAppId()); }},
    };
}
#endif
