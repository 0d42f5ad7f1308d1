// The stop flag is set by the handler and read by a frame hook: a handler may only touch a sig_atomic_t.
#include "app/StopSignals.h"

#include <csignal>

#include "engine/Application.h"
#include "engine/EngineLoop.h"

namespace App {
namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_oldInt {}, g_oldTerm {}, g_oldHup {};
int g_hook = -1;

extern "C" void OnStopSignal(int signal) { g_received = signal; }

} // namespace

void StopSignals::Install() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART needed: the loop's frame wait is a plain sleep that resumes on its own.
    sigaction(SIGINT, &action, &g_oldInt);
    sigaction(SIGTERM, &action, &g_oldTerm);
    // A closed terminal ends the run the same way, with its summary.
    sigaction(SIGHUP, &action, &g_oldHup);
    g_hook = Engine::EngineLoop::AddFrameCallback(Engine::FramePhase::AfterFrame, [] {
        if (g_received != 0) Engine::Application::Quit();
    });
}

void StopSignals::Uninstall() {
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGHUP, &g_oldHup, nullptr);
    if (g_hook >= 0) Engine::EngineLoop::RemoveFrameCallback(g_hook);
    g_hook = -1;
}

int StopSignals::Received() { return g_received; }

} // namespace App
