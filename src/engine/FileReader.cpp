// FileReader: a queue of reads served by one thread, joined when the program ends.
#include "engine/FileReader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Files.h"

namespace Engine {
namespace {

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }
    /// A waiter that finds the worker not yet at the queued reads does them itself, in order, instead
    /// of sleeping until the worker wakes up.
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        while (!jobs_.empty() && !busy_) {
            std::deque<Job> batch;
            batch.swap(jobs_);
            busy_ = true;
            lock.unlock();
            for (Job& job : batch) Serve(job);
            lock.lock();
            busy_ = false;
        }
        // No wake-up here: what is left is the worker's running read, and it takes the next
        // itself; a wake-up each frame would cost a thread switch for nothing.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    void Add(std::filesystem::path file, FileReader::Done done) {
        {
            std::lock_guard lock(mutex_);
            jobs_.emplace_back(std::move(file), std::move(done));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

private:
    using Job = std::pair<std::filesystem::path, FileReader::Done>;
    static void Serve(Job& job) {
        std::optional<std::string> text;
        try {
            text = Files::ReadText(job.first);
        } catch (...) {
            text.reset();
        }
        job.second(std::move(text), job.first);
    }
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || (!jobs_.empty() && !busy_); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                busy_ = true;
            }
            Serve(job);
            {
                std::lock_guard lock(mutex_);
                busy_ = false;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

} // namespace

void FileReader::Read(std::filesystem::path file, Done done) { TheWorker().Add(std::move(file), std::move(done)); }

void FileReader::WaitIdle() { TheWorker().WaitIdle(); }

} // namespace Engine
