/*
 * Runs queued jobs on worker threads while the caller collects them in the order of adding. A
 * mutex is held for changes to the queue, m_taken and m_stopping, and workers release it while a
 * job runs. m_taken splits the queue into started jobs at the front and waiting ones behind.
 */
#include "OrderedWork.h"

#include <system_error>

OrderedWork::OrderedWork(int workers)
{
    // Where no further thread can start (a process short of memory, a build without
    // threads), the work is done on the threads there are, or on the caller's own.
    try {
        for (int i = 0; i < workers; ++i)
            m_workers.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }
}

OrderedWork::~OrderedWork()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_jobAdded.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void OrderedWork::add(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::make_unique<Job>());
        m_jobs.back()->run = std::move(job);
    }
    m_jobAdded.notify_one();
}

void OrderedWork::finishOldest()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The reference outlasts the unlocking below because the deque holds pointers and jobs are
    // removed only here.
    Job& oldest = *m_jobs.front();
    if (m_workers.empty()) {
        lock.unlock();
        oldest.run();
        lock.lock();
    } else {
        m_jobDone.wait(lock, [&] { return oldest.done; });
    }
    const std::exception_ptr failure = oldest.failure;
    m_jobs.pop_front();
    // A job counted in m_taken has left the front, so the index of the next waiting job moves down
    // by one.
    if (m_taken > 0)
        --m_taken;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

void OrderedWork::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_jobAdded.wait(lock, [&] { return m_stopping || m_taken < m_jobs.size(); });
        if (m_stopping)
            return;
        Job& job = *m_jobs[m_taken++];
        lock.unlock();
        try {
            job.run();
        } catch (...) {
            job.failure = std::current_exception();
        }
        lock.lock();
        job.done = true;
        m_jobDone.notify_all();
    }
}
