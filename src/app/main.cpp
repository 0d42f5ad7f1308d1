// The game's executable.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Launcher.h"
#ifdef TESSALY_DESKTOP
#include "app/DesktopFrontend.h"
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::Options options;
    try {
        options = App::ParseOptions(args);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "tessaly: %s (see tessaly --help)\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    options.processEndsAfter = true;
    // The engine contains what callbacks throw; anything that still gets here ends the run plainly.
    int code = 70;
    try {
        std::filesystem::path exe = std::filesystem::weakly_canonical(std::filesystem::path(argv[0]));
#ifdef TESSALY_DESKTOP
        code = App::Run(options, exe.parent_path(), App::OpenDesktopFrontend);
#else
        code = App::Run(options, exe.parent_path());
#endif
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tessaly: internal error\n");
    }
#if defined(__SANITIZE_ADDRESS__)
    // The process ends below without the check that runs at exit: leaks are looked for here.
    __lsan_do_leak_check();
#endif
    // Run has written every record: the libraries' and statics' destructors have nothing left to
    // keep, and the system takes the memory back faster than they would.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
