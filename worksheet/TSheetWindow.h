// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetPage.h"
#include "TSheetSession.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

/// @brief The pupil's worksheet window "Φύλλο εργασίας": name, class and date at the top, a row
/// per material (prediction, observation, conclusion), "Τι έμαθα;" and the buttons at the foot.
///
/// It shows a session and passes the pupil's choices on to it; the session keeps the sheet and
/// hears the bench.
class TSheetWindow final : public QWidget
{
    Q_OBJECT

public:
    /// What a row is made of, for the screen reader and the tests.
    struct TRowWidgets
    {
        QLabel* Picture = nullptr;
        QLabel* Name = nullptr;
        QComboBox* Prediction = nullptr;
        QLineEdit* Observation = nullptr;
        QComboBox* Conclusion = nullptr;
        QLabel* Note = nullptr;
        QWidget* Seen = nullptr; ///< the observation with its note under it
    };

    TSheetWindow(QList<TSheetMaterial> materials, TSheetSession& session, QString documentsFolder,
                 QWidget* parent = nullptr);
    ~TSheetWindow() override;
    Q_DISABLE_COPY(TSheetWindow)

    QSize sizeHint() const override;

    TSheetSession& Session() const { return m_session; }
    const TSheetState& State() const { return m_session.State(); }
    const TRowWidgets& Row(int index) const { return m_rows.at(index); }
    /// What the foot of the sheet says: a save that failed, then where the PDF went or what went
    /// wrong.
    QString StatusText() const;

    /// Rows of two lines, the material above its three fields, for a screen with little room
    /// beside the laboratory; one line each otherwise.
    void SetNarrow(bool narrow);
    bool Narrow() const { return m_narrow; }

    /// "Αποθήκευση PDF": true when written.
    bool SavePdf();
    /// "Εκτύπωση": the desktop's print dialog.
    void Print();
    /// "Νέο φύλλο", after asking.
    void NewSheet();
    /// Says every text again in the program's language, @p materials' names among them; what
    /// the pupil wrote and chose stays as it is.
    void Retranslate(QList<TSheetMaterial> materials);

    /// Row @p index in words, read whole: the material, then each column's heading and value.
    QString RowText(int index) const;
    /// What row @p index says was seen: "Έλασμα χαλκού: Τι παρατήρησα: Η λάμπα άναψε".
    QString ObservationText(int index) const;
    /// A small speaker button at each row's end, which gives @p read the row's index; none
    /// (the buttons gone) for an empty @p read.
    void SetRowReading(std::function<void(int index)> read);
    /// Row @p index's speaker button, while there are any.
    QToolButton* RowReader(int index) const { return m_readers.value(index); }

    QLineEdit* NameEdit = nullptr;
    QLineEdit* ClassEdit = nullptr;
    QLabel* DateLabel = nullptr;
    QPlainTextEdit* LearnedEdit = nullptr;
    QPushButton* SavePdfButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* NewSheetButton = nullptr;

private:
    QWidget* buildHeading();
    QWidget* buildTable();
    QWidget* buildFoot();
    void arrangeRows();
    void connectEditors();
    /// Every text of the sheet, in the program's language.
    void sayTexts();
    /// The layouts take in what changed in the sheet's texts or rows.
    void relayout();

    void showState();
    void showRow(int index);
    void growToFit();
    /// Shows what @p say says on the message line, said again in a new language.
    void tell(std::function<QString()> say);
    void showStatus();

    QList<TSheetMaterial> m_materials;
    TSheetSession& m_session;
    QString m_documents;
    QList<TRowWidgets> m_rows;
    QList<QLabel*> m_headers;
    QList<QToolButton*> m_readers;
    std::function<void(int index)> m_read;
    QGridLayout* m_grid = nullptr;
    QScrollArea* m_scroll = nullptr;
    QFormLayout* m_heading = nullptr;
    QLabel* m_learnedLabel = nullptr;
    QLabel* m_status = nullptr;
    std::function<QString()> m_message;
    QDate m_today;
    bool m_showing = false;
    bool m_narrow = false;
};
