// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// @brief Writes the sheets' files on a thread of its own, so that typing never waits for the
/// disk. Only the newest content of a file waiting to be written is kept: a lab server's slow
/// disk gets one write where the pupil typed ten keys.
class TSheetWriter
{
public:
    /// Writes @p bytes to @p path whole; says what went wrong, or nothing.
    using TWrite = std::function<QString(const QString& path, const QByteArray& bytes)>;
    /// Told on the writer's thread, after each write, of the token submitted with it.
    using TDone = std::function<void(quint64 token, const QString& error)>;

    TSheetWriter(TWrite write, TDone done);
    /// Writes what is still waiting before it goes.
    ~TSheetWriter();
    Q_DISABLE_COPY(TSheetWriter)

    /// Queues @p bytes for @p path; an older content of the same file not yet written is dropped.
    void Submit(const QString& path, const QByteArray& bytes, quint64 token);
    /// Returns once everything submitted so far is written.
    void Drain();

private:
    TWrite m_write;
    TDone m_done;
#ifndef Q_OS_WASM
    // In the browser the program has no threads: each file is written as it is submitted
    // (TSheetWriterInPlace.cpp).
    struct TJob
    {
        QString Path;
        QByteArray Bytes;
        quint64 Token = 0;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<TJob> m_jobs;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
#endif
};
