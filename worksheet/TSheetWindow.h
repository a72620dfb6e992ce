// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetPage.h"
#include "SheetState.h"
#include "SheetStore.h"
#include "TSheetRecorder.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// @brief The pupil's worksheet window "Φύλλο εργασίας": name, class and date at the top, a row
/// per material (prediction, observation, conclusion), "Τι έμαθα;" and the buttons at the foot.
///
/// Every change is kept at once in its store; the bench's observations come in through
/// Observer(), which the laboratory's form hands to its circuits.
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
    };

    TSheetWindow(QList<TSheetMaterial> materials, TSheetStore store, QString documentsFolder,
                 QWidget* parent = nullptr);
    ~TSheetWindow() override;
    Q_DISABLE_COPY(TSheetWindow)

    QSize sizeHint() const override;

    IBenchObserver& Observer() { return m_recorder; }
    const TSheetState& State() const { return m_state; }
    const TRowWidgets& Row(int index) const { return m_rows.at(index); }
    /// The one line that says where the PDF went, or what went wrong.
    QString StatusText() const;

    /// "Αποθήκευση PDF": true when written.
    bool SavePdf();
    /// "Εκτύπωση": the desktop's print dialog.
    void Print();
    /// "Νέο φύλλο", after asking.
    void NewSheet();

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
    void connectEditors();

    void observe(const QString& material, bool lampLit);
    void showState();
    void showRow(int index);
    void keep();
    void tell(const QString& text);

    QList<TSheetMaterial> m_materials;
    TSheetStore m_store;
    QString m_documents;
    TSheetState m_state;
    TSheetRecorder m_recorder;
    QList<TRowWidgets> m_rows;
    QLabel* m_status = nullptr;
    QDate m_today;
    bool m_showing = false;
};
