#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Jobs done on worker threads and finished in the order they were added, so that work done
// side by side can be written as if it had been done one job after another. Without
// workers every job runs on the caller's thread, when it is finished.
// Not for jobs that wait for one another.
class OrderedWork {
public:
    explicit OrderedWork(int workers);
    // Waits for the jobs that have started; those not started are dropped.
    ~OrderedWork();
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    void add(std::function<void()> job);
    // Waits until the oldest job not yet finished is done, then forgets it; raises what the
    // job raised. Expects a job added and not yet finished.
    void finishOldest();
    std::size_t unfinished() const { return m_jobs.size(); }

private:
    struct Job {
        std::function<void()> run;
        bool done = false;
        std::exception_ptr failure;
    };

    void work();

    std::mutex m_mutex;
    std::condition_variable m_jobAdded;
    std::condition_variable m_jobDone;
    std::deque<std::unique_ptr<Job>> m_jobs; // oldest first
    std::size_t m_taken = 0;                 // how many of m_jobs, from the oldest, have started
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
