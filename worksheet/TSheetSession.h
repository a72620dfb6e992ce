// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetState.h"
#include "SheetStore.h"
#include "TSheetRecorder.h"
#include "TSheetWriter.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <memory>

/// @brief A sheet kept in the state folder, as the chooser lists it.
struct TSheetSummary
{
    QString Path;
    QString Name;
    QString ClassName;
    QDateTime Saved;
    int Tested = 0; ///< materials observed
};

/// @brief How a session reaches the disk; the tests put slow or failing ones in.
struct TSheetDisk
{
    TSheetWriter::TWrite Write = WriteSheetFile;
    TRenameFile Rename = RenameSheetFile;
};

/// @brief One pupil's worksheet while the program has it open: its state, the file it is kept in
/// and that file's lock, when the file is written, and what the bench's recorder reports.
///
/// Every sheet is a file of its own in the state folder, held through a lock file by the one copy
/// of the program that has it open; no two copies write the same file, and a sheet is never
/// deleted. A change reaches the file on the writer's thread, at the latest QuietTime after the
/// pupil's last change and LongestWait after the first one not yet written; Finish() writes what
/// is left before the program ends. Needs Qt Core only.
class TSheetSession final : public QObject
{
    Q_OBJECT

public:
    static constexpr int QuietTime = 250;    ///< ms without a change before writing
    static constexpr int LongestWait = 1000; ///< ms a change may wait while the pupil types on

    /// A blank sheet with a row for each of @p materials, kept in @p folder once it changes.
    TSheetSession(QString folder, QList<QString> materials, TSheetDisk disk = {},
                  QObject* parent = nullptr);
    ~TSheetSession() override;
    Q_DISABLE_COPY(TSheetSession)

    /// The sheets of the folder that no running copy holds, newest first. A file among them that
    /// cannot be read is put aside on the way, and Notice() says so.
    QList<TSheetSummary> Waiting();
    /// Leaves the sheet open now (written and unlocked) and starts a blank one.
    void StartNew();
    /// Leaves the sheet open now and continues the one in @p path; false when another copy has
    /// opened it meanwhile or it cannot be read, and a blank sheet is started instead.
    bool Continue(const QString& path);

    const TSheetState& State() const { return m_state; }
    /// The file the sheet is kept in (written at its first change).
    QString Path() const { return m_path; }
    QString Folder() const { return m_folder; }
    IBenchObserver& Observer() { return m_recorder; }

    void SetName(const QString& name);
    void SetClassName(const QString& className);
    void SetLearned(const QString& learned);
    bool Predict(int row, TLampGuess prediction);
    bool Conclude(int row, TMaterialClass conclusion);
    /// The sheet has just been written as a PDF.
    void PdfWritten();
    /// The program speaks @p language now: the open sheet, and every new one, is written in it.
    void SetLanguage(const QString& language);

    /// Writes every change not yet in the file and waits until it is.
    void Finish();

    /// Why the last write of the sheet failed; empty once a write succeeds.
    QString SaveProblem() const;
    /// What the pupil is to know of the last sheet opened: a file put aside, a sheet taken.
    QString Notice() const { return m_notice; }

signals:
    /// Another sheet is shown: a blank or a continued one.
    void SheetReplaced();
    /// The bench observed a material of row @p row.
    void RowObserved(int row);
    void SaveProblemChanged();
    void NoticeChanged();

private:
    void observe(const QString& material, bool lampLit);
    void setText(QString TSheetState::*field, const QString& text);
    void changed();
    void write();
    void written(const QString& error);
    /// Writes the open sheet and lets it go.
    void leave();
    void startBlank();
    void open(TSheetState state, QString path, std::unique_ptr<QLockFile> lock);

    QString m_folder;
    QList<QString> m_materials;
    TSheetDisk m_disk;
    TSheetState m_state;
    TSheetRecorder m_recorder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    /// Every change counts one up, across sheets; a write is known by the count it carries.
    quint64 m_changes = 0;
    quint64 m_submitted = 0;
    QTimer m_quiet;
    QTimer m_longest;
    QTimer m_retry;
    QString m_saveError;
    /// The program's language, which a new sheet is written in.
    QString m_language;
    QString m_notice;
    std::unique_ptr<TSheetWriter> m_writer;
};
