// PlayWiring: the board's host in a level.
#include "app/PlayWiring.h"

#include <memory>

#include "play/PlayBoardHost.h"

namespace App {
namespace {
std::unique_ptr<PlayBoardHost>& Host() {
    static std::unique_ptr<PlayBoardHost> host;
    return host;
}
} // namespace

void PlayWiring::Install() {
    auto next = std::make_unique<PlayBoardHost>();
    BoardHost::Attach(next.get());
    // The one before detaches itself as it goes.
    Host() = std::move(next);
}

} // namespace App
