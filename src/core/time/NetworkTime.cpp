// NetworkTime: SNTP (RFC 4330) client over UDP/IPv4; the worker hands its answer to the main thread.
#include "core/time/NetworkTime.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <random>
#include <thread>

#include "core/flow/AsyncHelp.h"
#include "core/time/DateTime.h"
#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"

namespace {

// Asks a time server for the current time without blocking the caller's thread. GetTimestamp
// starts a query or joins the one in flight, then waits on isFinish; the worker runs Fetch, which
// has ReadReply check the datagram, and posts the result to the main thread, where Complete
// publishes it. The worker gets host, port, time-out and generation as copies, so the query state
// below is not shared with it. A finished worker must be joined before the next one takes its
// place.
constexpr size_t kPacketSize = 48;
// Milliseconds from 1900-01-01 (the NTP era) to 1970-01-01.
constexpr int64_t kNtpToUnixMs = 2'208'988'800'000LL;

// The error text alone decides success: a transmit time before 1970 fills in both numbers and
// still counts as a failure.
struct FetchResult {
    int64_t unixMs = 0;
    int64_t ntpMs = 0;
    std::string error; // empty on success
};

// Closes the descriptor on each return path of Fetch. Copying is deleted because two owners would
// close the same descriptor twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Runs on the worker thread and blocks in name resolution and in recv. Failures come back as text
// in the result, since logging and shared state are left to Complete.
FetchResult Fetch(const std::string& host, int port, int timeoutMs) {
    FetchResult out;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); rc != 0 || !found) {
        out.error = "cannot resolve " + host + ": " + ::gai_strerror(rc);
        return out;
    }
    sockaddr_in address{};
    // The AF_INET hint makes the first result a sockaddr_in; copying it out lets the list be freed
    // before the socket work begins.
    std::memcpy(&address, found->ai_addr, sizeof address);
    ::freeaddrinfo(found);

    Socket sock(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    if (sock.fd() < 0) {
        out.error = std::string("socket: ") + std::strerror(errno);
        return out;
    }
    // Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 µs.
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(sock.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // A connected socket only receives datagrams from the server's own address and port.
    if (::connect(sock.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        out.error = std::string("connect: ") + std::strerror(errno);
        return out;
    }

    std::array<uint8_t, kPacketSize> packet{};
    packet[0] = 0x1B; // leap indicator 0, version 3, mode 3 (client)
    // A random transmit timestamp, which the server echoes as the originate timestamp: a reply
    // that does not carry it answers some other request.
    std::random_device rd;
    std::array<uint8_t, 8> nonce{};
    for (auto& b : nonce) b = static_cast<uint8_t>(rd());
    // Bytes 40 to 47 are the request's transmit timestamp. The nonce also stays in its own array
    // because recv overwrites the packet.
    std::memcpy(packet.data() + 40, nonce.data(), nonce.size());
    if (::send(sock.fd(), packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size())) {
        out.error = std::string("send: ") + std::strerror(errno);
        return out;
    }
    // A datagram longer than 48 bytes is cut to the buffer, and the fields read later all lie
    // within it.
    ssize_t got = ::recv(sock.fd(), packet.data(), packet.size(), 0);
    if (got < 0) {
        // An expired SO_RCVTIMEO shows up as EAGAIN or EWOULDBLOCK, so these two are reported as a
        // time-out.
        out.error = errno == EAGAIN || errno == EWOULDBLOCK ? "no reply within " + std::to_string(timeoutMs) + " ms"
                                                            : std::string("recv: ") + std::strerror(errno);
        return out;
    }
    NetworkTime::Reply reply = NetworkTime::ReadReply(packet.data(), static_cast<size_t>(got), nonce.data());
    out.unixMs = reply.unixMs;
    out.ntpMs = reply.ntpMs;
    out.error = std::move(reply.error);
    return out;
}

} // namespace

NetworkTime::Reply NetworkTime::ReadReply(const uint8_t* packet, size_t size, const uint8_t* nonce) {
    Reply out;
    // Must come first, as the reads below reach byte 47.
    if (size < kPacketSize) {
        out.error = "short reply of " + std::to_string(size) + " bytes";
        return out;
    }
    // The mode is the low three bits: a first byte of 0x24 gives 4 and passes.
    if ((packet[0] & 0x07) != 4) {
        out.error = "reply is not in server mode";
        return out;
    }
    if (packet[1] == 0) {
        out.error = "server refused the request (stratum 0)";
        return out;
    }
    if (std::memcmp(packet + 24, nonce, 8) != 0) {
        out.error = "reply does not answer this request";
        return out;
    }
    uint64_t seconds = ReadBigEndian32(packet + 40);
    uint64_t fraction = ReadBigEndian32(packet + 44);
    // The fraction counts 1/2^32 of a second, so 0x80000000 adds 500 ms. The 64-bit operands keep
    // both products from overflowing.
    out.ntpMs = static_cast<int64_t>(seconds * 1000 + (fraction * 1000) / (uint64_t{1} << 32));
    // For example, 3,913,056,000 s since 1900 becomes 1,704,067,200,000 ms, which is 2024-01-01
    // 00:00 UTC.
    out.unixMs = out.ntpMs - kNtpToUnixMs;
    if (out.unixMs < 0) out.error = "transmit time before 1970";
    return out;
}

namespace {

// The worker of the running or last query; joined before it is replaced and at exit.
struct Worker {
    // Destroying or overwriting a joinable std::thread terminates the process, hence the joins.
    // Join can block until a running Fetch returns.
    std::thread thread;
    ~Worker() { Join(); }
    void Join() {
        if (thread.joinable()) thread.join();
    }
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

bool g_inFlight = false;
// Bumped by an engine reset, so that an answer of a query from before the reset is dropped.
uint64_t g_generation = 0;
// Copied into the worker when a query starts, so a change affects the next query and not the
// running one.
int g_timeoutMs = NetworkTime::ReceiveTimeoutMs;

// Ends a query, whether it succeeded or failed. isFinish is stored last with release order, so a
// waiter that sees it set also sees the new curTimestamp.
void Complete(const FetchResult& result) {
    if (result.error.empty()) {
        auto local = Orvane::DateTime::FromUnixTimeMilliseconds(result.unixMs).ToLocalTime();
        Engine::Debug::Log("From Server: " + local.ToString("yyyy-MM-dd HH:mm:ss.fff") + " " +
                           std::to_string(result.ntpMs));
        NetworkTime::curTimestamp = result.unixMs / 1000;
    } else {
        Engine::Debug::Log("NetworkTime: " + result.error);
        Engine::Debug::LogError("FetchNetworkTime From Server Error");
        NetworkTime::curTimestamp = 0;
    }
    g_inFlight = false;
    NetworkTime::isFinish.store(true, std::memory_order_release);
}

// Called from each public entry that touches the query state; the static flag keeps the reset
// handler from being registered twice.
void RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::Singletons::Register([] {
        ++g_generation;
        TheWorker().Join();
        g_inFlight = false;
        g_timeoutMs = NetworkTime::ReceiveTimeoutMs;
        NetworkTime::curTimestamp = 0;
        NetworkTime::isFinish.store(false, std::memory_order_release);
    });
}

void StartQuery() {
    // Cleared here, before the worker exists, so that the wait below never sees the flag of the
    // previous query.
    NetworkTime::isFinish.store(false, std::memory_order_release);
    g_inFlight = true;
    std::string host;
    int port = 0;
    // A missing or bad setting ends the query through Complete without a thread, so the caller's
    // wait still finishes, with 0.
    try {
        host = Engine::Settings::Text("TimeServer/Host");
        port = Engine::Settings::Int("TimeServer/Port");
    } catch (const std::exception& e) {
        Complete({0, 0, std::string("time server settings: ") + e.what()});
        return;
    }
    if (port < 1 || port > 65535) {
        Complete({0, 0, "time server port out of range: " + std::to_string(port)});
        return;
    }
    // The previous worker may have posted its answer yet still be joinable, and assigning over it
    // would terminate the process.
    TheWorker().Join();
    TheWorker().thread = std::thread([host, port, timeout = g_timeoutMs, generation = g_generation] {
        FetchResult result = Fetch(host, port, timeout);
        // The generation is compared when the posted call runs, not when it is posted, so a reset
        // in between also discards the answer.
        Engine::MainThread::Post([result, generation] {
            if (generation == g_generation) Complete(result);
        });
    });
}

} // namespace

Engine::Task<int64_t> NetworkTime::GetTimestamp() {
    RegisterReset();
    if (!g_inFlight) StartQuery();
    co_await AsyncHelp::WaitUntil([] { return isFinish.load(std::memory_order_acquire); });
    co_return curTimestamp;
}

// Registering the reset here too means the override is undone by an engine reset even if no query
// was ever made.
void NetworkTime::SetReceiveTimeoutForTesting(int milliseconds) {
    RegisterReset();
    g_timeoutMs = milliseconds > 0 ? milliseconds : ReceiveTimeoutMs;
}
