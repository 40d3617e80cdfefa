#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Threads that share out the parts of one job at a time.
class Workers {
public:
    /// `threads` besides the caller's; none leaves every part to the caller.
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// One for each core but the caller's, and at most seven: beyond that, the rows to share are too few.
    static int Suggested();
    int Count() const { return static_cast<int>(threads.size()); }

    /// Calls `part(i)` once for each `i` below `parts`, on these threads and the caller's, and returns when all are
    /// done. `part` must not throw.
    void Run(int parts, const std::function<void(int)>& part);

private:
    void Serve(const std::stop_token& stop);
    // Takes parts until none is left; the caller must hold `lock`.
    void Work(std::unique_lock<std::mutex>& lock);

    std::mutex running;  // One job at a time, whichever thread asks.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable done;
    const std::function<void(int)>* job = nullptr;
    int parts = 0;
    int next = 0;
    int unfinished = 0;
    std::vector<std::jthread> threads;
};
