/*
 * Plays the games either on the calling thread or on a pool whose workers claim game indices from
 * an atomic counter, park each result in its slot under the lock and wake the calling thread. That
 * thread waits for slot k, empties it and passes it to take in index order. A worker whose index
 * lies a window or more beyond the games already handed over sleeps on room. The stop flag, set
 * when take refuses or the series ends, releases sleeping workers so they can be joined.
 */
#include "sim/GameRunner.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

void RunGames(const SimOptions& options, int count, int jobs,
              const std::function<bool(int index, const SimResult&)>& take)
{
    if (jobs <= 1) {
        for (int k = 0; k < count; ++k)
            if (!take(k, SimulateGame(options, k)))
                return;
        return;
    }
    std::vector<std::optional<SimResult>> results(size_t(std::max(count, 0)));
    std::mutex lock;
    std::condition_variable ready;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    // A worker runs ahead of the printing by at most this many games, so memory stays bounded.
    const int window = 8 * jobs;
    int handed = 0; // guarded by lock
    std::condition_variable room;
    auto work = [&] {
        for (;;) {
            const int k = next.fetch_add(1);
            if (k >= count || stop)
                return;
            {
                std::unique_lock<std::mutex> guard(lock);
                // With jobs 2 the window is 16: until game 0 is handed over, games 0 to 15 may run
                // and the worker holding game 16 waits here.
                room.wait(guard, [&] { return stop || k < handed + window; });
                if (stop)
                    return;
            }
            SimResult r = SimulateGame(options, k);
            {
                const std::lock_guard<std::mutex> guard(lock);
                results[size_t(k)] = std::move(r);
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(work);
    for (int k = 0; k < count; ++k) {
        SimResult r;
        {
            std::unique_lock<std::mutex> guard(lock);
            ready.wait(guard, [&] { return results[size_t(k)].has_value(); });
            r = std::move(*results[size_t(k)]);
            results[size_t(k)].reset();
            handed = k + 1;
        }
        room.notify_all();
        if (!take(k, r)) {
            stop = true;
            room.notify_all();
            break;
        }
    }
    stop = true;
    room.notify_all();
    for (std::thread& t : threads)
        t.join();
}
