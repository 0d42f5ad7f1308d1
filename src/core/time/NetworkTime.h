// NetworkTime: one SNTP query on a worker thread, its answer observed on the main thread.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Task.h"

class NetworkTime {
public:
    /// The network timestamp of the last query in Unix seconds; 0 after a failure.
    static inline int64_t curTimestamp = 0;
    /// The last query has ended (set with release, read with acquire).
    static inline std::atomic<bool> isFinish{false};
    /// How long the worker waits for the server's reply.
    static constexpr int ReceiveTimeoutMs = 5000;

    /// The network time in Unix seconds, or 0 when the server ("TimeServer/Host", "TimeServer/Port")
    /// cannot be reached, does not answer in time or answers nonsense (logged as
    /// "FetchNetworkTime From Server Error"). A call while a query runs waits for that query.
    static Engine::Task<int64_t> GetTimestamp();

    /// The server's transmit time from one reply datagram, or why the reply is refused.
    struct Reply {
        /// Milliseconds since 1970-01-01 and since 1900-01-01 (the NTP era).
        int64_t unixMs = 0;
        int64_t ntpMs = 0;
        /// Empty when the reply is accepted.
        std::string error;
    };
    /// Checks a reply of `size` bytes against the transmit timestamp that the request carried
    /// (`nonce`, 8 bytes), which the server must echo.
    static Reply ReadReply(const uint8_t* packet, size_t size, const uint8_t* nonce);

    /// Replaces the receive time-out (tests of a silent server); a value <= 0 restores the default.
    static void SetReceiveTimeoutForTesting(int milliseconds);
};
