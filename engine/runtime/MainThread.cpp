/*
 * Keeps one process-wide queue behind a mutex, along with the id of the main thread, which is the
 * first thread to ask until MarkMainThread sets it.
 */
#include "engine/runtime/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
std::thread::id& MainId() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(fn));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(Mutex());
        work.swap(Queue());
    }
    // Run with the lock released, so work may call Post without deadlocking.
    for (auto& fn : work)
        if (fn) fn();
}

void MainThread::Clear() {
    // Declared before the lock, so the dropped functions are destroyed after it is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(Mutex());
    dropped.swap(Queue());
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == MainId(); }
void MainThread::MarkMainThread() { MainId() = std::this_thread::get_id(); }

}  // namespace engine
