// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each system's speech service keeps between the program's calls and its speaking thread.

#include "SpeechService.h"

#include <mutex>

namespace toolkit {

/// A text waiting for the speaking thread.
struct TSpeechRequest
{
    quint64 Id = 0;
    QString Text;
    QString Language;
};

/// @brief The reports of a service whose speaking thread may outlive it: once Clear() has run,
/// as the service goes, nothing more is reported. Recursive: a receiver may ask again from
/// inside its report.
class TGuardedReports
{
public:
    void Set(TSpeechReports reports)
    {
        const std::lock_guard guard(m_lock);
        m_reports = std::move(reports);
    }
    void Clear() { Set({}); }
    void Said(quint64 id)
    {
        const std::lock_guard guard(m_lock);
        if (m_reports.Said)
            m_reports.Said(id);
    }
    void Failed(quint64 id, TSpeechProblem problem)
    {
        const std::lock_guard guard(m_lock);
        if (m_reports.Failed)
            m_reports.Failed(id, problem);
    }

private:
    std::recursive_mutex m_lock;
    TSpeechReports m_reports;
};

} // namespace toolkit
