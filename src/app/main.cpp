// The game's executable.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Launcher.h"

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
    // The engine contains what callbacks throw; anything that still gets here ends the run plainly.
    try {
        std::filesystem::path exe = std::filesystem::weakly_canonical(std::filesystem::path(argv[0]));
        return App::Run(options, exe.parent_path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tessaly: internal error\n");
    }
    return 70;
}
