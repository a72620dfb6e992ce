// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetWindow.h"

#include "Printing.h"
#include "Services.h"
#include "SheetWords.h"

#include "Language.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

using toolkit::Tr;

namespace {

/// Touch targets: no control smaller than this, in logical pixels.
constexpr int TouchHeight = 28;
constexpr int PictureSize = 24;

// The order of each combo box's items.
const QList<TLampGuess> PredictionChoices{TLampGuess::None, TLampGuess::Lights, TLampGuess::Dark};
// Both lists turn a combo box index into a value and, through indexOf, a value back into an index.
// A value left out would give -1 and an empty box.
const QList<TMaterialClass> ConclusionChoices{TMaterialClass::None, TMaterialClass::Conductor,
                                              TMaterialClass::Insulator};

// Keeps the order, so that index i means the same material in m_materials, in the state's rows and
// in m_rows.
QList<QString> keysOf(const QList<TSheetMaterial>& materials)
{
    QList<QString> keys;
    for (const TSheetMaterial& material : materials)
        keys << material.Key;
    return keys;
}

// Returns the widget with its own type, so a call can wrap the new expression and still be
// assigned to a typed member.
template <typename Widget>
Widget* touchable(Widget* widget)
{
    widget->setMinimumHeight(TouchHeight);
    widget->setMinimumWidth(TouchHeight);
    return widget;
}

/// Names a row's field by its material and column. A combo box on Linux gives its current
/// choice as its name, so screen readers hear the field's purpose from the description.
void describe(QWidget* field, const QString& material, const QString& column)
{
    // Both texts go in with one call to arg, so a percent sign followed by a digit in the
    // material's name is not taken for a place to fill.
    const QString purpose = QStringLiteral("%1: %2").arg(material, column);
    field->setAccessibleName(purpose);
    field->setAccessibleDescription(purpose);
}

/// A screen reader takes the sheet, a window of its own, for a window with its caption.
QAccessibleInterface* sheetAccessible(const QString& className, QObject* object)
{
    // Qt offers the factory other objects too; a null answer leaves them to their usual interface.
    auto* sheet = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("TSheetWindow") || !sheet || !sheet->isWindow())
        return nullptr;
    return new QAccessibleWidget(sheet, QAccessible::Window);
}

QLabel* headerLabel(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The recorder's callback uses the state and the widgets, so it may run only once they are built.
// The date is taken once, so the heading, the PDF and the printout agree even if the window stays
// open past midnight.
TSheetWindow::TSheetWindow(QList<TSheetMaterial> materials, TSheetStore store,
                           QString documentsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_materials(std::move(materials)), m_store(std::move(store)),
      m_documents(std::move(documentsFolder)),
      m_recorder([this](const QString& material, bool lit) { observe(material, lit); }),
      m_today(QDate::currentDate())
{
    // A static initialiser runs once in the program, so opening several sheets installs the
    // factory a single time.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(sheetAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("SheetWindow"));
    setWindowTitle(sheetwords::Title());
    setAccessibleName(sheetwords::Title());
    // A form of texts: in Arabic it reads, and is laid out, from the right.
    setLayoutDirection(toolkit::TextDirection());

    // Loaded before the widgets exist. A notice has to wait until buildFoot has made the status
    // line, and is told at the end.
    TSheetStore::TLoaded loaded = m_store.Load(keysOf(m_materials));
    m_state = std::move(loaded.State);

    // Scrolls where the screen is smaller than the zoomed sheet.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(buildHeading());
    layout->addWidget(buildTable());
    layout->addWidget(buildFoot());
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroll);
    connectEditors();
    showState();
    if (!loaded.Notice.isEmpty())
        tell(loaded.Notice);
}

TSheetWindow::~TSheetWindow() = default;

// Adds the vertical scroll bar's width, so that its appearance does not take room from the content
// and call up a horizontal one.
QSize TSheetWindow::sizeHint() const
{
    // The whole sheet without scrolling, where the screen has room for it.
    const auto* scroll = findChild<QScrollArea*>();
    // The search finds the outer area: LearnedEdit scrolls too, but QPlainTextEdit is not a
    // QScrollArea.
    return scroll->widget()->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
}

QWidget* TSheetWindow::buildHeading()
{
    auto* heading = new QWidget;
    auto* form = new QFormLayout(heading);
    NameEdit = touchable(new QLineEdit);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setAccessibleName(sheetwords::NameLabel());
    ClassEdit = touchable(new QLineEdit);
    ClassEdit->setObjectName(QStringLiteral("ClassEdit"));
    ClassEdit->setAccessibleName(sheetwords::ClassLabel());
    DateLabel = new QLabel(sheetwords::LongDate(m_today));
    DateLabel->setAccessibleName(sheetwords::DateLabel());
    form->addRow(sheetwords::NameLabel(), NameEdit);
    form->addRow(sheetwords::ClassLabel(), ClassEdit);
    form->addRow(sheetwords::DateLabel(), DateLabel);
    return heading;
}

// Builds one grid line per material and fills m_rows in the same order. The fields are left
// without the sheet's values; showRow sets those later.
QWidget* TSheetWindow::buildTable()
{
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    // The heading spans two columns, the picture's and the name's.
    grid->addWidget(headerLabel(sheetwords::MaterialHeader()), 0, 0, 1, 2);
    grid->addWidget(headerLabel(sheetwords::PredictionHeader()), 0, 2);
    grid->addWidget(headerLabel(sheetwords::ObservationHeader()), 0, 3);
    grid->addWidget(headerLabel(sheetwords::ConclusionHeader()), 0, 4);
    for (int i = 0; i < m_materials.size(); ++i) {
        const TSheetMaterial& material = m_materials[i];
        TRowWidgets row;
        row.Picture = new QLabel;
        row.Picture->setPixmap(
            material.Picture.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio));
        row.Picture->setAccessibleName(material.Name);
        row.Name = new QLabel(material.Name);
        row.Prediction = touchable(new QComboBox);
        for (TLampGuess guess : PredictionChoices)
            row.Prediction->addItem(sheetwords::Prediction(guess));
        describe(row.Prediction, material.Name, sheetwords::PredictionHeader());
        row.Observation = touchable(new QLineEdit);
        // A read-only field rather than a label, so the keyboard and a screen reader can still
        // reach what was seen.
        row.Observation->setReadOnly(true);
        describe(row.Observation, material.Name, sheetwords::ObservationHeader());
        row.Conclusion = touchable(new QComboBox);
        for (TMaterialClass conclusion : ConclusionChoices)
            row.Conclusion->addItem(sheetwords::Conclusion(conclusion));
        describe(row.Conclusion, material.Name, sheetwords::ConclusionHeader());
        // The text is set once; afterwards showRow only shows or hides the note.
        row.Note = new QLabel(sheetwords::Unconfirmed());
        row.Note->setAccessibleName(
            QStringLiteral("%1: %2").arg(material.Name, sheetwords::Unconfirmed()));
        row.Note->setVisible(false);
        // The note goes under what was seen, in a gentle colour, so the sheet stays narrow
        // enough to sit beside the bench.
        QPalette gentle = row.Note->palette();
        gentle.setColor(QPalette::WindowText, QColor(0x00, 0x55, 0x99));
        row.Note->setPalette(gentle);
        // Holds the observation and its note together, so both take a single grid cell.
        auto* seen = new QWidget;
        auto* seenLayout = new QVBoxLayout(seen);
        seenLayout->setContentsMargins(0, 0, 0, 0);
        seenLayout->setSpacing(0);
        seenLayout->addWidget(row.Observation);
        seenLayout->addWidget(row.Note);

        const int line = i + 1;
        grid->addWidget(row.Picture, line, 0);
        grid->addWidget(row.Name, line, 1);
        grid->addWidget(row.Prediction, line, 2);
        grid->addWidget(seen, line, 3);
        grid->addWidget(row.Conclusion, line, 4);
        m_rows << row;

        // The activated signal comes only from the pupil's choice, not from setCurrentIndex, so
        // showRow can set the box without calling this again.
        connect(row.Prediction, &QComboBox::activated, this, [this, i](int choice) {
            if (m_state.Predict(i, PredictionChoices.value(choice)))
                keep();
            // Runs even when the state refused the choice, which puts the box back to what the
            // state holds.
            showRow(i);
        });
        // Works as for the prediction: the state decides, a real change is saved, and the row is
        // shown again either way.
        connect(row.Conclusion, &QComboBox::activated, this, [this, i](int choice) {
            if (m_state.Conclude(i, ConclusionChoices.value(choice)))
                keep();
            showRow(i);
        });
    }
    return table;
}

QWidget* TSheetWindow::buildFoot()
{
    auto* foot = new QWidget;
    auto* layout = new QVBoxLayout(foot);
    layout->addWidget(new QLabel(sheetwords::LearnedLabel()));
    LearnedEdit = touchable(new QPlainTextEdit);
    LearnedEdit->setObjectName(QStringLiteral("LearnedEdit"));
    LearnedEdit->setAccessibleName(sheetwords::LearnedLabel());
    // Tab moves on to the buttons, as in every other field of the sheet.
    LearnedEdit->setTabChangesFocus(true);
    // Between four and six lines of text high; this replaces the minimum height that touchable
    // set.
    LearnedEdit->setMinimumHeight(4 * fontMetrics().height());
    LearnedEdit->setMaximumHeight(6 * fontMetrics().height());
    layout->addWidget(LearnedEdit);

    auto* buttons = new QHBoxLayout;
    SavePdfButton = touchable(new QPushButton(Tr("TSheetWindow", "Αποθήκευση PDF")));
    PrintButton = touchable(new QPushButton(Tr("TSheetWindow", "Εκτύπωση")));
    NewSheetButton = touchable(new QPushButton(Tr("TSheetWindow", "Νέο φύλλο")));
    for (QPushButton* button : {SavePdfButton, PrintButton, NewSheetButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    //: The name a screen reader gives the line where the sheet says what happened.
    m_status->setAccessibleName(Tr("TSheetWindow", "Μήνυμα"));
    layout->addWidget(m_status);

    // The lambda leaves out the clicked signal's argument and SavePdf's result, which a button has
    // no use for.
    connect(SavePdfButton, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { Print(); });
    connect(NewSheetButton, &QPushButton::clicked, this, [this] { NewSheet(); });
    return foot;
}

// Name, class and learned text have no rule in TSheetState, so the window writes them itself and
// must set ChangedSincePdf, which Predict, Observe and Conclude do on their own.
void TSheetWindow::connectEditors()
{
    // The field is named anew at each signal, as a member of m_state, so it stays right after
    // NewSheet assigns a new state.
    auto edited = [this](QString& field, const QString& text) {
        if (m_showing || field == text)
            return;
        field = text;
        m_state.ChangedSincePdf = true;
        // Saves at every change of the text, so there is no separate step of saving when the
        // window closes.
        keep();
    };
    connect(NameEdit, &QLineEdit::textChanged, this,
            [this, edited](const QString& text) { edited(m_state.Name, text); });
    connect(ClassEdit, &QLineEdit::textChanged, this,
            [this, edited](const QString& text) { edited(m_state.ClassName, text); });
    // This signal brings no text, so the text is read from the editor; if it equals the stored
    // one, nothing is saved.
    connect(LearnedEdit, &QPlainTextEdit::textChanged, this,
            [this, edited] { edited(m_state.Learned, LearnedEdit->toPlainText()); });
}

// The recorder's callback. A material without a row gives -1, which Observe refuses, as it does a
// second observation, so neither saves anything.
void TSheetWindow::observe(const QString& material, bool lampLit)
{
    const int index = m_state.RowOf(material);
    if (!m_state.Observe(index, lampLit))
        return;
    keep();
    showRow(index);
}

void TSheetWindow::showState()
{
    // While this is set, the editors' signals are ignored, so filling the fields neither marks the
    // sheet as changed nor saves it.
    m_showing = true;
    NameEdit->setText(m_state.Name);
    ClassEdit->setText(m_state.ClassName);
    // Setting the text again would reset the cursor and the undo history, so an equal text is left
    // alone.
    if (LearnedEdit->toPlainText() != m_state.Learned)
        LearnedEdit->setPlainText(m_state.Learned);
    m_showing = false;
    // Outside the guard, since the combo boxes report only the pupil's own choices.
    for (int i = 0; i < m_rows.size(); ++i)
        showRow(i);
}

// Copies one row from the state to its widgets and opens only the fields the rules allow: the
// prediction before the observation, the conclusion after it. The index must be valid in both
// lists, as nothing here checks it.
void TSheetWindow::showRow(int index)
{
    const TSheetRow& row = m_state.Rows()[index];
    const TRowWidgets& widgets = m_rows[index];
    widgets.Prediction->setCurrentIndex(int(PredictionChoices.indexOf(row.Prediction)));
    // Predict, then observe: once seen, the prediction stands as it was.
    widgets.Prediction->setEnabled(!row.Observed());
    widgets.Observation->setText(sheetwords::Observation(row.Observation));
    widgets.Conclusion->setCurrentIndex(int(ConclusionChoices.indexOf(row.Conclusion)));
    widgets.Conclusion->setEnabled(row.Observed());
    // Predicted Lights and seen Dark shows the note; a row observed without any prediction does
    // not.
    widgets.Note->setVisible(row.Unconfirmed());
}

// Called after each change to the state. A failed save keeps the change in memory and warns the
// pupil, so work goes on.
void TSheetWindow::keep()
{
    if (!m_store.Save(m_state))
        tell(Tr("TSheetWindow", "Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1»· μην κλείσετε το "
                                "πρόγραμμα πριν το αποθηκεύσετε ως PDF.")
                 .arg(m_store.Path()));
}

// There is a single status line: a new message replaces the one before, and an empty text clears
// it.
void TSheetWindow::tell(const QString& text)
{
    m_status->setText(text);
}

QString TSheetWindow::StatusText() const
{
    return m_status->text();
}

// False means that no PDF was written; the reason is then on the status line and ChangedSincePdf
// keeps its value.
bool TSheetWindow::SavePdf()
{
    const TPdfResult result = WriteSheetPdf(m_documents, m_state, m_materials, m_today);
    if (result.Path.isEmpty()) {
        tell(result.Error);
        return false;
    }
    // Cleared before keep, so that the saved sheet also remembers that the PDF is up to date.
    m_state.ChangedSincePdf = false;
    keep();
    tell(Tr("TSheetWindow", "Το φύλλο αποθηκεύτηκε ως PDF: %1").arg(result.Path));
    return true;
}

// Paints the same page as the PDF but leaves ChangedSincePdf alone, since a printout is no saved
// copy. Only an unavailable printer gets a message; other outcomes pass in silence.
void TSheetWindow::Print()
{
    const auto outcome =
        toolkit::PrintPage(this, [this](QPainter& painter, QPagedPaintDevice& device) {
            PaintSheetPage(painter, device, m_state, m_materials, m_today);
        });
    if (outcome == toolkit::TPrintOutcome::Unavailable)
        tell(Tr("TSheetWindow", "Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή."));
}

// Nothing is touched until the pupil agrees, because keep then writes the blank sheet over the
// stored one.
void TSheetWindow::NewSheet()
{
    if (!toolkit::Services::QuestionBox().Ask(
            Tr("TSheetWindow", "Να ξεκινήσει νέο φύλλο; Ό,τι γράφει το τωρινό θα σβηστεί.")))
        return;
    // Built from the same keys as at the start, so the new rows still match the widgets in m_rows,
    // which are not built again.
    m_state = TSheetState(keysOf(m_materials));
    keep();
    showState();
    tell({});
}
