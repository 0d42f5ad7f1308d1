// BoardHost: the board's non-owning link to its host.
#include "board/IBoardHost.h"

namespace {
IBoardHost* g_host = nullptr;
} // namespace

void BoardHost::Attach(IBoardHost* host) { g_host = host; }

void BoardHost::Detach(const IBoardHost* host) {
    if (!host || g_host == host) g_host = nullptr;
}

IBoardHost* BoardHost::Get() { return g_host; }
