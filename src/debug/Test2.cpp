#ifndef NDEBUG
#include "debug/Test2.h"

#include "debug/DateTimeTest.h"
#include "engine/Debug.h"
#include "shell/Util2.h"

void Test2::Awake() { Util2::CloseLogStackTrace(); }

void Test2::Start() {
    DateTimeTest test;
    test.Test();
    Engine::Debug::Log("-----Done--------");
}
#endif
