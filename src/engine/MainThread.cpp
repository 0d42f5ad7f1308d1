#include "engine/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Scheduler.h"

namespace Engine {
namespace {
std::mutex g_mutex;
std::condition_variable g_posted;
std::vector<std::function<void()>> g_queue;
std::thread::id g_main = std::this_thread::get_id();
} // namespace

void MainThread::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(g_mutex);
        g_queue.push_back(std::move(fn));
    }
    g_posted.notify_one();
}

void MainThread::DrainUntil(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        {
            std::unique_lock lock(g_mutex);
            if (!g_posted.wait_until(lock, deadline, [] { return !g_queue.empty(); })) return;
        }
        Drain();
    }
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (...) {
            detail::LogException("a main-thread callback", nullptr);
        }
    }
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_main; }
void MainThread::BindCurrentThread() { g_main = std::this_thread::get_id(); }

size_t MainThread::PendingCount() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

} // namespace Engine
