// FileWriter: an ordered queue of writes served by one thread; the program does not end with any left.
#include "engine/FileWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <unistd.h>

namespace Engine {
namespace {

class Worker {
public:
    void Add(std::function<void()> work, std::function<void()> done) {
        {
            std::unique_lock lock(mutex_);
            if (stop_) {
                // Past the exit's drain: written at once, as nothing would wait for the thread.
                lock.unlock();
                Job job{std::move(work), {}};
                Serve(job);
                return;
            }
            jobs_.push_back({std::move(work), std::move(done)});
            if (!thread_) thread_ = new std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

    void WaitIdle() {
        std::vector<std::function<void()>> dones;
        {
            std::unique_lock lock(mutex_);
            DrainLocked(lock);
            dones.swap(dones_);
        }
        // A done may hand over new work; it is not waited for here.
        for (auto& done : dones)
            if (done) done();
    }

    void RunFinished() {
        std::vector<std::function<void()>> dones;
        {
            std::lock_guard lock(mutex_);
            dones.swap(dones_);
        }
        for (auto& done : dones)
            if (done) done();
    }

    bool Pending() {
        std::lock_guard lock(mutex_);
        return busy_ || !jobs_.empty() || !dones_.empty();
    }

    /// At exit: every write handed over reaches the disk; the dones are not run any more.
    void Finish() {
        std::unique_lock lock(mutex_);
        if (owner_ != ::getpid()) return;
        DrainLocked(lock);
        stop_ = true;
        std::thread* thread = thread_;
        thread_ = nullptr;
        lock.unlock();
        wake_.notify_all();
        if (thread) {
            thread->join();
            delete thread;
        }
    }

    std::mutex mutex_;
    /// The parent's writer, left as the fork found it.
    Worker* parent_ = nullptr;

private:
    struct Job {
        std::function<void()> work, done;
    };

    static void Serve(Job& job) {
        try {
            job.work();
        } catch (...) {
            // The work reports its own failures; one that escapes must not stop the queue.
        }
    }

    /// Runs the oldest queued job with the lock released and keeps its completion for the main thread.
    void RunFrontLocked(std::unique_lock<std::mutex>& lock) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Serve(job);
        lock.lock();
        busy_ = false;
        dones_.push_back(std::move(job.done));
    }

    /// Returns with no job queued or running; a job the worker has not taken is run by the caller,
    /// so that a waiter never sleeps until the worker wakes up.
    void DrainLocked(std::unique_lock<std::mutex>& lock) {
        while (!jobs_.empty() && !busy_) RunFrontLocked(lock);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || (!jobs_.empty() && !busy_); });
            if (jobs_.empty()) return;
            RunFrontLocked(lock);
            idle_.notify_all();
        }
    }

    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<std::function<void()>> dones_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread* thread_ = nullptr;
    pid_t owner_ = ::getpid();
};

// Never destroyed: records going at exit may still hand over work. A forked child starts a writer of
// its own and leaves its parent's queue (and thread) behind.
Worker* g_worker = nullptr;

void ForkPrepare() { g_worker->mutex_.lock(); }
void ForkParent() { g_worker->mutex_.unlock(); }
void ForkChild() {
    Worker* parent = g_worker;
    g_worker = new Worker;
    g_worker->parent_ = parent;
}

Worker& TheWorker() {
    static Worker* worker = [] {
        g_worker = new Worker;
        ::pthread_atfork(ForkPrepare, ForkParent, ForkChild);
        return g_worker;
    }();
    (void)worker;
    return *g_worker;
}

// The writes handed over before exit land before the process ends.
struct FinishAtExit {
    ~FinishAtExit() {
        if (g_worker) g_worker->Finish();
    }
} g_finishAtExit;

} // namespace

void FileWriter::Write(std::function<void()> work, std::function<void()> done) {
    TheWorker().Add(std::move(work), std::move(done));
}

void FileWriter::WaitIdle() {
    if (g_worker) g_worker->WaitIdle();
}

void FileWriter::RunFinished() {
    if (g_worker) g_worker->RunFinished();
}

bool FileWriter::Pending() { return g_worker && g_worker->Pending(); }

} // namespace Engine
