// SntpResponder: one UDP socket served by a thread that polls so that it can stop promptly.
#include "core/SntpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace TestCore {

// Answers SNTP requests on a loopback UDP port that the system picks, with a time or a defect the
// test chooses. The socket is bound before the thread starts, so port() is valid and requests can
// queue as soon as the object exists. Serve copies the mode and time under the mutex the setters
// take, so a change applies from the next request that reads them.
SntpResponder::SntpResponder() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd_ < 0) throw std::runtime_error("SntpResponder: socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("SntpResponder: bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

SntpResponder::~SntpResponder() {
    stop_ = true;
    // Joined before the close, since Serve still uses fd_; the poll timeout lets it see stop_
    // within about 20 ms.
    thread_.join();
    ::close(fd_);
}

void SntpResponder::SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void SntpResponder::SetTransmitUnixMs(int64_t ms) {
    std::lock_guard lock(mutex_);
    transmitUnixMs_ = ms;
}

void SntpResponder::Serve() {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        std::array<uint8_t, 48> packet{};
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t got = ::recvfrom(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (got < 48) continue;
        // Counted before the mode is looked at, so Silent requests count too.
        ++requests_;
        Mode mode;
        int64_t ms;
        {
            std::lock_guard lock(mutex_);
            mode = mode_;
            ms = transmitUnixMs_;
        }
        if (mode == Mode::Silent) continue;
        std::array<uint8_t, 48> reply{};
        reply[0] = 0x24; // leap indicator 0, version 4, mode 4 (server)
        reply[1] = 1;    // stratum 1
        if (mode != Mode::WrongOrigin) std::memcpy(reply.data() + 24, packet.data() + 40, 8);
        if (mode != Mode::ZeroTransmit) {
            // For ms = 1500 this is 2208988801500, which gives seconds 2208988801 and fraction
            // 2147483648, half of 2^32.
            uint64_t ntpMs = static_cast<uint64_t>(ms + 2'208'988'800'000LL);
            uint32_t seconds = static_cast<uint32_t>(ntpMs / 1000);
            // Rounded up, so that the client's rounding down gives back the same millisecond.
            uint32_t fraction = static_cast<uint32_t>((((ntpMs % 1000) << 32) + 999) / 1000);
            uint32_t be[2] = {htonl(seconds), htonl(fraction)};
            std::memcpy(reply.data() + 40, be, 8);
        }
        ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

} // namespace TestCore
