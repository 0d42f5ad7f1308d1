#include "engine/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Scheduler.h"

namespace Engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::thread::id g_main = std::this_thread::get_id();
} // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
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
