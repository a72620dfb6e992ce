// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace toolkit {

namespace {

// How long quitting waits for a sound server to let go of the thread.
constexpr auto QuitWait = std::chrono::milliseconds(500);

} // namespace

// Shared by the SoundThread and its detached thread, so it outlasts whichever goes first. The
// mutex guards jobs, quitting and done; the backend is used without it, by run() alone once the
// thread has started.
struct SoundThread::State
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Job> jobs;
    bool quitting = false;
    bool done = false;
    std::unique_ptr<ISoundBackend> backend;

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return quitting || !jobs.empty(); });
            if (quitting)
                break;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Jobs run unlocked, so one held by its server blocks neither Post nor the
            // destructor's timed wait.
            lock.unlock();
            job(*backend);
            job = nullptr; // whatever it holds goes before the next job
            lock.lock();
        }
        jobs.clear();
        lock.unlock();
        // Destroying the backend may also wait on the server, hence unlocked; done follows it, so
        // a destructor that sees done knows the backend is gone.
        backend.reset();
        lock.lock();
        done = true;
        ended.notify_all();
    }
};

SoundThread::SoundThread(std::unique_ptr<ISoundBackend> backend)
    : m_state(std::make_shared<State>())
{
    m_state->backend = std::move(backend);
    std::thread([state = m_state] { state->run(); }).detach();
}

SoundThread::~SoundThread()
{
    std::unique_lock lock(m_state->mutex);
    m_state->quitting = true;
    m_state->wake.notify_all();
    // Releases the mutex while waiting, which run() needs to see quitting and set done.
    m_state->ended.wait_for(lock, QuitWait, [&] { return m_state->done; });
}

void SoundThread::Post(Job job)
{
    std::lock_guard lock(m_state->mutex);
    m_state->jobs.push_back(std::move(job));
    m_state->wake.notify_all();
}

} // namespace toolkit
