// SntpResponder: a loopback SNTP server for tests, answering on 127.0.0.1 at a free port.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace TestCore {

class SntpResponder {
public:
    enum class Mode {
        /// Answers with the transmit time set by SetTransmitUnixMs.
        Answer,
        /// Reads requests and never answers.
        Silent,
        /// Answers with a transmit timestamp of 0.
        ZeroTransmit,
        /// Answers without echoing the request's transmit timestamp.
        WrongOrigin,
    };

    SntpResponder();
    ~SntpResponder();
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    int port() const { return port_; }
    void SetMode(Mode mode);
    void SetTransmitUnixMs(int64_t ms);
    int requests() const { return requests_.load(); }

private:
    void Serve();

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    Mode mode_ = Mode::Answer;
    int64_t transmitUnixMs_ = 0;
    std::thread thread_;
};

} // namespace TestCore
