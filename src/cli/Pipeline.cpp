#include "cli/Pipeline.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// How many results each worker may have made ahead of the writer.
constexpr std::size_t resultsAheadPerWorker = 4;

// Threads that run the job's function; as many as could be started (the
// system may refuse some under a limit), joined when the pool ends.
class TPool {
public:
    TPool(int wanted, const std::function<void()> &job)
    {
        for (int t = 0; t < wanted; ++t) {
            try {
                m_threads.emplace_back(job);
            } catch (const std::system_error &) {
                break;
            }
        }
    }
    TPool(const TPool &) = delete;
    TPool &operator=(const TPool &) = delete;
    ~TPool() { Join(); }

    std::size_t Size() const { return m_threads.size(); }

    void Join()
    {
        for (std::thread &thread : m_threads) {
            if (thread.joinable())
                thread.join();
        }
    }

private:
    std::vector<std::thread> m_threads;
};

struct TResult {
    bool ready = false;
    QByteArray bytes;
    std::exception_ptr failure;
};

// The shared state of MakeInOrder: results wait in a ring of slots, result i
// in slot i % size, until the writer takes them.
class TOrderedResults {
public:
    TOrderedResults(std::size_t count, std::size_t ahead)
        : m_count(count)
        , m_slots(ahead)
    {
    }

    // A worker's loop: the next index while it is within reach of the writer.
    void Work(const std::function<QByteArray(std::size_t)> &make)
    {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_taken.wait(lock, [&] { return m_stop || m_next >= m_count || m_next < m_took + m_slots.size(); });
                if (m_stop || m_next >= m_count)
                    return;
                index = m_next++;
            }
            TResult result;
            try {
                result.bytes = make(index);
            } catch (...) {
                result.failure = std::current_exception();
            }
            result.ready = true;
            {
                std::lock_guard lock(m_mutex);
                m_slots[index % m_slots.size()] = std::move(result);
            }
            m_made.notify_one();
        }
    }

    // The writer's side: result `index`, once it is made.
    TResult Take(std::size_t index, bool &nextReady)
    {
        TResult result;
        {
            std::unique_lock lock(m_mutex);
            TResult &slot = m_slots[index % m_slots.size()];
            m_made.wait(lock, [&] { return slot.ready; });
            result = std::move(slot);
            slot = TResult();
            ++m_took;
            nextReady = m_slots[(index + 1) % m_slots.size()].ready;
        }
        m_taken.notify_one();
        return result;
    }

    void Stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_taken.notify_all();
    }

private:
    const std::size_t m_count;
    std::mutex m_mutex;
    std::condition_variable m_made;  // a result was put in its slot
    std::condition_variable m_taken; // the writer took one, or the job stops
    std::vector<TResult> m_slots;
    std::size_t m_next = 0; // the next index a worker takes
    std::size_t m_took = 0; // results the writer has taken
    bool m_stop = false;
};

} // namespace

int ProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return int(std::max(1U, std::thread::hardware_concurrency()));
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)> &work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        // This thread works too.
        TPool pool(int(std::min<std::size_t>(std::size_t(ProcessorCount()), count)) - 1, worker);
        worker();
    }
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

void MakeInOrder(std::size_t count, const std::function<QByteArray(std::size_t)> &make,
                 const std::function<void(QByteArray &&result, bool nextReady)> &take)
{
    const int processors = ProcessorCount();
    if (processors == 1 || count < 2) {
        for (std::size_t index = 0; index < count; ++index)
            take(make(index), false);
        return;
    }
    // This thread writes while the workers make the results.
    TOrderedResults results(count, resultsAheadPerWorker * std::size_t(processors));
    TPool pool(processors, [&] { results.Work(make); });
    if (pool.Size() == 0) {
        for (std::size_t index = 0; index < count; ++index)
            take(make(index), false);
        return;
    }
    try {
        for (std::size_t index = 0; index < count; ++index) {
            bool nextReady = false;
            TResult result = results.Take(index, nextReady);
            if (result.failure)
                std::rethrow_exception(result.failure);
            take(std::move(result.bytes), nextReady && index + 1 < count);
        }
    } catch (...) {
        results.Stop();
        throw;
    }
}
