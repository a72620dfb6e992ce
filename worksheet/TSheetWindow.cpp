// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetWindow.h"

#include "Glyphs.h"
#include "Language.h"
#include "Printing.h"
#include "Services.h"
#include "SheetWords.h"
#include "TWheelPassesBy.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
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

/// A combo box measures its choices once and keeps the size: said in another language, they are
/// measured again. (It then keeps a list view of its own made for the measuring, some 50 KB a
/// box: paid only once a pupil has chosen a language.)
void remeasure(QComboBox& box)
{
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box.setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

QLabel* headerLabel()
{
    auto* label = new QLabel;
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

#ifdef Q_OS_WASM
// A page shows each plain window over the whole of itself; the sheet opens over a part of the
// laboratory, with its title and close button, as a dialog does there.
constexpr Qt::WindowFlags SheetWindowKind = Qt::Dialog;
#else
constexpr Qt::WindowFlags SheetWindowKind = Qt::Window;
#endif

} // namespace

TSheetWindow::TSheetWindow(QList<TSheetMaterial> materials, TSheetSession& session,
                           QString documentsFolder, QWidget* parent)
    : QWidget(parent, SheetWindowKind), m_materials(std::move(materials)), m_session(session),
      m_documents(std::move(documentsFolder)), m_today(QDate::currentDate())
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(sheetAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("SheetWindow"));

    // Scrolls where the screen is smaller than the zoomed sheet.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(buildHeading());
    layout->addWidget(buildTable());
    layout->addWidget(buildFoot());
    m_scroll = new QScrollArea;
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(m_scroll);
    connectEditors();
    connect(&m_session, &TSheetSession::SheetReplaced, this, &TSheetWindow::showState);
    connect(&m_session, &TSheetSession::NoticeChanged, this,
            [this] { tell([notice = m_session.Notice()] { return notice; }); });
    connect(&m_session, &TSheetSession::RowObserved, this, &TSheetWindow::showRow);
    connect(&m_session, &TSheetSession::SaveProblemChanged, this, &TSheetWindow::showStatus);
    sayTexts();
    showState();
    tell([notice = m_session.Notice()] { return notice; });
}

TSheetWindow::~TSheetWindow() = default;

QSize TSheetWindow::sizeHint() const
{
    // The whole sheet without scrolling, where the screen has room for it.
    return m_scroll->widget()->sizeHint() +
           QSize(m_scroll->verticalScrollBar()->sizeHint().width(), 0);
}

QWidget* TSheetWindow::buildHeading()
{
    auto* heading = new QWidget;
    m_heading = new QFormLayout(heading);
    NameEdit = touchable(new QLineEdit);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    ClassEdit = touchable(new QLineEdit);
    ClassEdit->setObjectName(QStringLiteral("ClassEdit"));
    DateLabel = new QLabel;
    for (QWidget* field : {static_cast<QWidget*>(NameEdit), static_cast<QWidget*>(ClassEdit),
                           static_cast<QWidget*>(DateLabel)})
        m_heading->addRow(new QLabel, field);
    return heading;
}

QWidget* TSheetWindow::buildTable()
{
    auto* table = new QWidget;
    m_grid = new QGridLayout(table);
    m_headers = {headerLabel(), headerLabel(), headerLabel(), headerLabel()};
    for (int i = 0; i < m_materials.size(); ++i) {
        const TSheetMaterial& material = m_materials[i];
        TRowWidgets row;
        row.Picture = new QLabel;
        row.Picture->setPixmap(
            material.Picture.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio));
        row.Name = new QLabel;
        row.Prediction = touchable(new QComboBox);
        // Said here already: a combo box measures its choices once, when first asked its size.
        for (TLampGuess guess : PredictionChoices)
            row.Prediction->addItem(sheetwords::Prediction(guess));
        toolkit::TWheelPassesBy::Attach(*row.Prediction);
        row.Observation = touchable(new QLineEdit);
        row.Observation->setReadOnly(true);
        row.Conclusion = touchable(new QComboBox);
        for (TMaterialClass conclusion : ConclusionChoices)
            row.Conclusion->addItem(sheetwords::Conclusion(conclusion));
        toolkit::TWheelPassesBy::Attach(*row.Conclusion);
        row.Note = new QLabel;
        row.Note->setVisible(false);
        // The note goes under what was seen, in a gentle colour, wrapped to the column's width:
        // the sheet stays as narrow as it opened, beside the bench.
        row.Note->setWordWrap(true);
        row.Note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QPalette gentle = row.Note->palette();
        gentle.setColor(QPalette::WindowText, QColor(0x00, 0x55, 0x99));
        row.Note->setPalette(gentle);
        row.Seen = new QWidget;
        auto* seenLayout = new QVBoxLayout(row.Seen);
        seenLayout->setContentsMargins(0, 0, 0, 0);
        seenLayout->setSpacing(0);
        seenLayout->addWidget(row.Observation);
        seenLayout->addWidget(row.Note);
        m_rows << row;

        connect(row.Prediction, &QComboBox::activated, this, [this, i](int choice) {
            m_session.Predict(i, PredictionChoices.value(choice));
            showRow(i);
        });
        connect(row.Conclusion, &QComboBox::activated, this, [this, i](int choice) {
            m_session.Conclude(i, ConclusionChoices.value(choice));
            showRow(i);
        });
    }
    arrangeRows();
    return table;
}

void TSheetWindow::arrangeRows()
{
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item; // the layout's hold on the widget, not the widget
    // Narrow, the material's picture and name take a line of their own above its fields.
    const int fields = m_narrow ? 0 : 2;
    m_headers[0]->setVisible(!m_narrow);
    if (!m_narrow)
        m_grid->addWidget(m_headers[0], 0, 0, 1, 2);
    for (int c = 1; c < m_headers.size(); ++c)
        m_grid->addWidget(m_headers[c], 0, fields + c - 1);
    for (int i = 0; i < m_rows.size(); ++i) {
        const TRowWidgets& row = m_rows[i];
        const int line = m_narrow ? 2 * i + 1 : i + 1;
        const int fieldLine = m_narrow ? line + 1 : line;
        m_grid->addWidget(row.Picture, line, 0, Qt::AlignLeading | Qt::AlignVCenter);
        if (m_narrow) {
            row.Name->setIndent(PictureSize + 6);
            m_grid->addWidget(row.Name, line, 0, 1, 3);
        } else {
            row.Name->setIndent(-1);
            m_grid->addWidget(row.Name, line, 1);
        }
        m_grid->addWidget(row.Prediction, fieldLine, fields);
        m_grid->addWidget(row.Seen, fieldLine, fields + 1);
        m_grid->addWidget(row.Conclusion, fieldLine, fields + 2);
        if (i < m_readers.size())
            m_grid->addWidget(m_readers[i], fieldLine, fields + 3);
    }
    for (int c = 0; c < 5; ++c)
        m_grid->setColumnStretch(c, 0);
}

void TSheetWindow::SetNarrow(bool narrow)
{
    if (m_narrow == narrow)
        return;
    m_narrow = narrow;
    arrangeRows();
    relayout();
}

void TSheetWindow::relayout()
{
    // Before the sheet is first shown its hidden parts tell no layout that they changed, and the
    // layouts keep the sizes they found; the sheet's size is asked for at once.
    for (QLayout* layout : m_scroll->widget()->findChildren<QLayout*>())
        layout->invalidate();
    m_grid->activate();
    m_grid->parentWidget()->updateGeometry();
    m_scroll->widget()->layout()->activate();
    m_scroll->widget()->adjustSize();
    updateGeometry();
}

QWidget* TSheetWindow::buildFoot()
{
    auto* foot = new QWidget;
    auto* layout = new QVBoxLayout(foot);
    m_learnedLabel = new QLabel;
    layout->addWidget(m_learnedLabel);
    LearnedEdit = touchable(new QPlainTextEdit);
    LearnedEdit->setObjectName(QStringLiteral("LearnedEdit"));
    // Tab moves on to the buttons, as in every other field of the sheet.
    LearnedEdit->setTabChangesFocus(true);
    LearnedEdit->setMinimumHeight(4 * fontMetrics().height());
    LearnedEdit->setMaximumHeight(6 * fontMetrics().height());
    layout->addWidget(LearnedEdit);

    auto* buttons = new QHBoxLayout;
    SavePdfButton = touchable(new QPushButton);
    PrintButton = touchable(new QPushButton);
    NewSheetButton = touchable(new QPushButton);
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
    layout->addWidget(m_status);

    connect(SavePdfButton, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { Print(); });
    connect(NewSheetButton, &QPushButton::clicked, this, [this] { NewSheet(); });
    return foot;
}

void TSheetWindow::sayTexts()
{
    setWindowTitle(sheetwords::Title());
    setAccessibleName(sheetwords::Title());
    // A form of texts: in Arabic it reads, and is laid out, from the right.
    setLayoutDirection(toolkit::TextDirection());

    const QList<std::pair<QWidget*, QString>> heading{{NameEdit, sheetwords::NameLabel()},
                                                      {ClassEdit, sheetwords::ClassLabel()},
                                                      {DateLabel, sheetwords::DateLabel()}};
    for (const auto& [field, label] : heading) {
        field->setAccessibleName(label);
        static_cast<QLabel*>(m_heading->labelForField(field))->setText(label);
    }
    DateLabel->setText(sheetwords::LongDate(m_today));

    const QStringList headers{sheetwords::MaterialHeader(), sheetwords::PredictionHeader(),
                              sheetwords::ObservationHeader(), sheetwords::ConclusionHeader()};
    for (int c = 0; c < m_headers.size(); ++c)
        m_headers[c]->setText(headers[c]);
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString& material = m_materials[i].Name;
        const TRowWidgets& row = m_rows[i];
        row.Picture->setAccessibleName(material);
        row.Name->setText(material);
        for (int choice = 0; choice < PredictionChoices.size(); ++choice)
            row.Prediction->setItemText(choice, sheetwords::Prediction(PredictionChoices[choice]));
        describe(row.Prediction, material, sheetwords::PredictionHeader());
        describe(row.Observation, material, sheetwords::ObservationHeader());
        for (int choice = 0; choice < ConclusionChoices.size(); ++choice)
            row.Conclusion->setItemText(choice, sheetwords::Conclusion(ConclusionChoices[choice]));
        describe(row.Conclusion, material, sheetwords::ConclusionHeader());
        row.Note->setText(sheetwords::Unconfirmed());
        row.Note->setAccessibleName(
            QStringLiteral("%1: %2").arg(material, sheetwords::Unconfirmed()));
        if (i < m_readers.size()) {
            //: The name of the small speaker button at a worksheet row's end: "Read aloud:
            //: Copper strip".
            const QString reading = Tr("TSheetWindow", "Ανάγνωση: %1").arg(material);
            m_readers[i]->setToolTip(reading);
            m_readers[i]->setAccessibleName(reading);
        }
    }

    m_learnedLabel->setText(sheetwords::LearnedLabel());
    LearnedEdit->setAccessibleName(sheetwords::LearnedLabel());
    SavePdfButton->setText(Tr("TSheetWindow", "Αποθήκευση PDF"));
    PrintButton->setText(Tr("TSheetWindow", "Εκτύπωση"));
    NewSheetButton->setText(Tr("TSheetWindow", "Νέο φύλλο"));
    //: The name a screen reader gives the line where the sheet says what happened.
    m_status->setAccessibleName(Tr("TSheetWindow", "Μήνυμα"));
    relayout();
}

void TSheetWindow::Retranslate(QList<TSheetMaterial> materials)
{
    m_materials = std::move(materials);
    sayTexts();
    for (const TRowWidgets& row : std::as_const(m_rows)) {
        for (QComboBox* box : {row.Prediction, row.Conclusion})
            remeasure(*box);
    }
    relayout();
    // Once the layouts have taken the new words in.
    QTimer::singleShot(0, this, &TSheetWindow::growToFit);
    for (int i = 0; i < m_rows.size(); ++i)
        showRow(i);
    showStatus();
}

QString TSheetWindow::RowText(int index) const
{
    const TSheetRow& row = State().Rows()[index];
    const auto spoken = [](QString value) {
        //: What the voice says of a worksheet field with nothing in it yet.
        return value == sheetwords::Dash ? Tr("TSheetWindow", "κενό") : value;
    };
    return QStringLiteral("%1. %2: %3. %4: %5. %6: %7.")
        .arg(m_materials[index].Name, sheetwords::PredictionHeader(),
             spoken(sheetwords::Prediction(row.Prediction)), sheetwords::ObservationHeader(),
             spoken(sheetwords::Observation(row.Observation)), sheetwords::ConclusionHeader(),
             spoken(sheetwords::Conclusion(row.Conclusion)));
}

QString TSheetWindow::ObservationText(int index) const
{
    return QStringLiteral("%1: %2: %3")
        .arg(m_materials[index].Name, sheetwords::ObservationHeader(),
             sheetwords::Observation(State().Rows()[index].Observation));
}

void TSheetWindow::SetRowReading(std::function<void(int index)> read)
{
    m_read = std::move(read);
    if (!m_read) {
        qDeleteAll(m_readers);
        m_readers.clear();
    } else if (m_readers.isEmpty()) {
        // Made only while the voice is on: most sheets never speak.
        for (int i = 0; i < m_rows.size(); ++i) {
            auto* reader = touchable(new QToolButton);
            reader->setObjectName(QStringLiteral("RowReader%1").arg(i));
            reader->setIcon(toolkit::GlyphIcon(QStringLiteral("VoiceSB")));
            reader->setAutoRaise(true);
            connect(reader, &QToolButton::clicked, this, [this, i] {
                if (m_read)
                    m_read(i);
            });
            m_readers << reader;
        }
        sayTexts();
    } else {
        return;
    }
    arrangeRows();
    relayout();
}

void TSheetWindow::connectEditors()
{
    connect(NameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_showing)
            m_session.SetName(text);
    });
    connect(ClassEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_showing)
            m_session.SetClassName(text);
    });
    connect(LearnedEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_session.SetLearned(LearnedEdit->toPlainText());
    });
}

void TSheetWindow::showState()
{
    const TSheetState& state = m_session.State();
    m_showing = true;
    NameEdit->setText(state.Name);
    ClassEdit->setText(state.ClassName);
    if (LearnedEdit->toPlainText() != state.Learned)
        LearnedEdit->setPlainText(state.Learned);
    m_showing = false;
    for (int i = 0; i < m_rows.size(); ++i)
        showRow(i);
}

void TSheetWindow::showRow(int index)
{
    const TSheetRow& row = m_session.State().Rows()[index];
    const TRowWidgets& widgets = m_rows[index];
    widgets.Prediction->setCurrentIndex(int(PredictionChoices.indexOf(row.Prediction)));
    // Predict, then observe: once seen, the prediction stands as it was.
    widgets.Prediction->setEnabled(!row.Observed());
    widgets.Observation->setText(sheetwords::Observation(row.Observation));
    widgets.Conclusion->setCurrentIndex(int(ConclusionChoices.indexOf(row.Conclusion)));
    widgets.Conclusion->setEnabled(row.Observed());
    if (widgets.Note->isHidden() == row.Unconfirmed()) {
        widgets.Note->setVisible(row.Unconfirmed());
        // Once the layouts have taken the note in.
        QTimer::singleShot(0, this, &TSheetWindow::growToFit);
    }
}

void TSheetWindow::growToFit()
{
    // A note makes its row taller, another language its words longer: the window grows down
    // and to the right (where it opens beside the laboratory) as far as the screen has room,
    // rather than hide its fields behind a scroll.
    const QScreen* shown = screen();
    if (!isVisible() || isMaximized() || isFullScreen() || !shown)
        return;
    const QRect available = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize missing = sizeHint() - size();
    const int below = available.bottom() - frame.bottom();
    const int beside = available.right() - frame.right();
    const QSize grown(width() + std::clamp(std::min(missing.width(), beside), 0, missing.width()),
                      height() +
                          std::clamp(std::min(missing.height(), below), 0, missing.height()));
    if (grown != size())
        resize(grown);
}

void TSheetWindow::tell(std::function<QString()> say)
{
    m_message = std::move(say);
    showStatus();
}

void TSheetWindow::showStatus()
{
    QStringList lines{m_session.SaveProblem(), m_message ? m_message() : QString()};
    lines.removeAll(QString());
    m_status->setText(lines.join(QLatin1Char('\n')));
    // A screen reader reads a label by its name ("Μήνυμα") and this, what it says.
    m_status->setAccessibleDescription(m_status->text());
}

QString TSheetWindow::StatusText() const
{
    return m_status->text();
}

bool TSheetWindow::SavePdf()
{
    const TPdfResult result = WriteSheetPdf(m_documents, m_session.State(), m_materials, m_today);
    if (result.Path.isEmpty()) {
        tell([error = result.Error] { return error; });
        return false;
    }
    m_session.PdfWritten();
#ifdef Q_OS_WASM
    // The page's files are its own: the PDF goes to the pupil as the browser's download, under
    // the same name, and the page keeps no copy.
    const QString path = QFileInfo(result.Path).fileName();
    QFile written(result.Path);
    if (written.open(QIODevice::ReadOnly))
        QFileDialog::saveFileContent(written.readAll(), path);
    written.remove();
#else
    const QString path = QDir::toNativeSeparators(result.Path);
#endif
    tell([path] { return Tr("TSheetWindow", "Το φύλλο αποθηκεύτηκε ως PDF: %1").arg(path); });
    return true;
}

void TSheetWindow::Print()
{
#ifdef Q_OS_WASM
    // A page has no printers of its own: the browser prints the downloaded PDF.
    SavePdf();
#else
    const auto outcome =
        toolkit::PrintPage(this, [this](QPainter& painter, QPagedPaintDevice& device) {
            PaintSheetPage(painter, device, m_session.State(), m_materials, m_today);
        });
    switch (outcome) {
    case toolkit::TPrintOutcome::Printed:
        tell([] { return Tr("TSheetWindow", "Το φύλλο στάλθηκε στον εκτυπωτή."); });
        break;
    case toolkit::TPrintOutcome::Cancelled:
        tell([] { return Tr("TSheetWindow", "Η εκτύπωση ακυρώθηκε· το φύλλο δεν τυπώθηκε."); });
        break;
    case toolkit::TPrintOutcome::Failed:
        tell([] {
            return Tr("TSheetWindow", "Η εκτύπωση απέτυχε· το φύλλο δεν τυπώθηκε. Δοκιμάστε ξανά "
                                      "ή αποθηκεύστε το ως PDF.");
        });
        break;
    case toolkit::TPrintOutcome::Unavailable:
        tell([] {
            return Tr("TSheetWindow", "Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.");
        });
        break;
    }
#endif
}

void TSheetWindow::NewSheet()
{
    if (!toolkit::Services::QuestionBox().Ask(
            Tr("TSheetWindow", "Να ξεκινήσει νέο φύλλο; Το τωρινό φύλλο φυλάγεται και μπορεί να "
                               "συνεχιστεί αργότερα.")))
        return;
    m_session.StartNew();
}
