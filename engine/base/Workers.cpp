/*
 * Shares the numbered parts of a job between waiting threads and the caller. Run publishes the job
 * under `mutex` and wakes the threads, and everyone then claims numbers from `next` in Work. Run
 * returns only when `unfinished` reaches zero, so `part` need live no longer than the call.
 */
#include "engine/base/Workers.h"

#include <algorithm>

Workers::Workers(int count) {
    threads.reserve(count);
    for (int i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

Workers::~Workers() {
    for (std::jthread& thread : threads) thread.request_stop();
    // Each thread's stop callback wakes it through `wake`; joining happens in the threads' destructors.
    threads.clear();
}

// An unknown core count is reported as 0, which gives -1 and is clamped to 0; 4 cores give 3.
int Workers::Suggested() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7); }

void Workers::Run(int count, const std::function<void(int)>& part) {
    const std::scoped_lock one(running);
    std::unique_lock lock(mutex);
    job = &part;
    parts = count;
    next = 0;
    unfinished = count;
    wake.notify_all();
    Work(lock);
    done.wait(lock, [&] { return unfinished == 0; });
    job = nullptr;
}

void Workers::Work(std::unique_lock<std::mutex>& lock) {
    while (job && next < parts) {
        const int mine = next++;
        const std::function<void(int)>& part = *job;
        // The number is already claimed, so others can take theirs while this part runs unlocked.
        lock.unlock();
        part(mine);
        lock.lock();
        if (--unfinished == 0) done.notify_one();
    }
}

void Workers::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [&] { return job && next < parts; })) Work(lock);
}
