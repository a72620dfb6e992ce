// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetWriter.h"

#include <algorithm>
#include <utility>

// A single worker thread takes jobs from a queue that Submit fills, and runs both callbacks with
// the mutex released, so a slow write does not block callers. It starts here and uses the other
// members at once, so m_thread must stay declared last.
TSheetWriter::TSheetWriter(TWrite write, TDone done)
    : m_write(std::move(write)), m_done(std::move(done)), m_thread([this] { run(); })
{
}

TSheetWriter::~TSheetWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void TSheetWriter::Submit(const QString& path, const QByteArray& bytes, quint64 token)
{
    {
        std::lock_guard lock(m_mutex);
        const auto waiting = std::find_if(m_jobs.begin(), m_jobs.end(),
                                          [&](const TJob& job) { return job.Path == path; });
        // The replaced job keeps its place in the queue, but its old token never reaches m_done.
        if (waiting != m_jobs.end())
            *waiting = {path, bytes, token};
        else
            m_jobs.push_back({path, bytes, token});
    }
    m_wake.notify_one();
}

void TSheetWriter::Drain()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the job last popped may still be being written.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_writing; });
}

void TSheetWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Testing the queue, not m_stopping, means two jobs left at shutdown are both written
        // first.
        if (m_jobs.empty())
            return; // stopping, with everything written
        TJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_writing = true;
        lock.unlock();
        const QString error = m_write(job.Path, job.Bytes);
        // Called before m_writing clears, so Drain also waits for this callback.
        m_done(job.Token, error);
        lock.lock();
        m_writing = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
