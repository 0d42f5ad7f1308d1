// Runs the loopback game server until interrupted, with the network key of the build's settings.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "core/util/ProductIdentity.h"
#include "engine/Settings.h"
#include "testserver/TestGameServer.h"

namespace {

// The signal handlers only set this flag and the main loop polls it; volatile sig_atomic_t is a
// type a handler may portably write.
volatile std::sig_atomic_t g_stop = 0;

void Usage() {
    std::fprintf(stderr,
                 "usage: tessaly-testserver --resources DIR [--port N] [--cert FILE --key FILE] [--level-data DIR]\n"
                 "  Serves the game-server routes on 127.0.0.1 with the key \"Keys/Network\" of DIR/settings.json;\n"
                 "  HTTPS when a certificate and its key are given, plain HTTP otherwise; with --level-data,\n"
                 "  GET /Quenmarch/levelData/<path> serves the files of DIR.\n");
}

} // namespace

int main(int argc, char** argv) {
    Engine::Application::SetIdentity(ProductIdentity());
    std::string resources, cert, key, levelData;
    // Port 0 lets Start() pick a free port, so the address printed below is how a caller learns
    // which one it was.
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the current option and moves `i` onto it, so the loop doesn't
        // read the value as an option of its own. Fails when the option comes last.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string arg = argv[i], v;
        bool ok = true;
        if (arg == "--resources") ok = value(resources);
        else if (arg == "--cert") ok = value(cert);
        else if (arg == "--key") ok = value(key);
        else if (arg == "--level-data") ok = value(levelData);
        else if (arg == "--port" && (ok = value(v))) port = std::atoi(v.c_str());
        else ok = false;
        if (!ok) {
            Usage();
            return 2;
        }
    }
    // The inequality is true when just one of certificate and key was given; both or neither pass.
    if (resources.empty() || cert.empty() != key.empty()) {
        Usage();
        return 2;
    }
    try {
        // Settings must be loaded before the network key is read from them below.
        Engine::Settings::Load(resources);
        std::optional<TestServer::TlsFiles> tls;
        if (!cert.empty()) tls = TestServer::TlsFiles{cert, key};
        TestServer::TestGameServer server(Engine::Settings::Text("Keys/Network"), tls);
        if (!levelData.empty()) server.ServeLevelData(levelData);
        server.Start(port);
        std::printf("%s\n", server.BaseUrl().c_str());
        // Stdout to a pipe is usually block-buffered, so without the flush a parent process
        // waiting for the address could hang.
        std::fflush(stdout);
        // Once a signal sets the flag, the loop ends within about 100 ms and leaving the block
        // destroys the server, which ends serving.
        std::signal(SIGINT, [](int) { g_stop = 1; });
        std::signal(SIGTERM, [](int) { g_stop = 1; });
        while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly-testserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
