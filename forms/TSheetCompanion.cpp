// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetCompanion.h"

#include "Language.h"
#include "ProgramEnd.h"
#include "Services.h"
#include "SheetStore.h"
#include "SheetWords.h"
#include "TLanguageChoice.h"
#include "TSheetChooser.h"
#include "TSheetSession.h"
#include "TSheetWindow.h"
#include "TSpeedButton.h"
#include "TVoice.h"
#include "UBrenvikForm.h"
#include "UMatterials5.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

/// What the sheet says: rows apart, and a row's newer word replaces its older one.
QString sheetTopic(int row)
{
    return QStringLiteral("sheet/%1").arg(row);
}

QList<TSheetMaterial> materialsOf(const TBrenvikForm& lab)
{
    return SheetMaterials([&lab](const TSampleKind& kind) { return lab.MaterialName(kind); });
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                            : folder;
}

/// How long after the sheet is first shown it follows the lab, which its window manager may still
/// be placing.
constexpr qint64 FollowTime = 2000;

} // namespace

TSheetCompanion::TSheetCompanion(TBrenvikForm& lab) : QObject(&lab), m_lab(lab)
{
    const QList<TSheetMaterial> materials = materialsOf(lab);
    m_session = new TSheetSession(StateFolder(), KeysOf(materials), {}, this);
    m_sheet = new TSheetWindow(materials, *m_session, documentsFolder(), &lab);
    m_lab.SetBenchObserver(&m_session->Observer());
    m_lab.installEventFilter(this);
    // A session's end or a signal leaves no time for questions, but the sheet is written.
    toolkit::OnProgramEnd(this, [this] { m_session->Finish(); });
    m_button = m_lab.AddPanelButton(QStringLiteral("SheetSB"), sheetwords::Title());
    connect(m_button, &QToolButton::clicked, this,
            [this] { toolkit::Guarded([this] { Show(); }); });
    // The sheet is the pupil's, and so is the language it was written in.
    connect(m_session, &TSheetSession::SheetReplaced, this, [this] {
        const QString written = m_session->State().Language;
        if (toolkit::OfferedLanguages().contains(written))
            TLanguageChoice::Speak(written);
    });
    connect(&m_lab, &TBrenvikForm::LanguageChanged, this, [this] {
        m_session->SetLanguage(toolkit::CurrentDictionary().Language());
        m_sheet->Retranslate(materialsOf(m_lab));
        TBrenvikForm::SetPanelButtonHint(*m_button, sheetwords::Title());
    });
    // On Wayland the compositor places windows.
    if (toolkit::CanPlaceWindows())
        m_lab.SetPlacement([this](const QScreen& screen, QSize frame) -> std::optional<QPoint> {
            m_pair = pairOn(screen.availableGeometry(), frame);
            return m_pair ? std::optional<QPoint>(m_pair->Lab) : std::nullopt;
        });
}

TSheetCompanion::~TSheetCompanion() = default;

std::optional<TSheetCompanion::TPair> TSheetCompanion::pairOn(const QRect& available,
                                                              const QSize& labFrame)
{
    // The sheet's frame is not known before it is mapped; the lab's is the best guess here.
    const QSize frame = labFrame - m_lab.size();
    m_sheet->SetNarrow(false);
    const QSize wide = m_sheet->sizeHint() + frame;
    m_sheet->SetNarrow(true);
    const QSize narrow = m_sheet->sizeHint() + frame;
    const auto pair = PlacePair(available, labFrame, wide, narrow);
    m_sheet->SetNarrow(pair && pair->Narrow);
    return pair;
}

void TSheetCompanion::Start()
{
    if (!OfferWaiting())
        Show();
}

bool TSheetCompanion::OfferWaiting()
{
    const QList<TSheetSummary> waiting = m_session->Waiting();
    if (waiting.isEmpty())
        return false;
    m_chooser = new TSheetChooser(waiting, &m_lab);
    m_chooser->setAttribute(Qt::WA_DeleteOnClose);
    // The chooser closes itself once chosen. In a page the sheet opens once it has gone: a window
    // shown while a modal one is closing sets the page's windows raising one another without end.
#ifdef Q_OS_WASM
    constexpr Qt::ConnectionType afterTheChoice = Qt::QueuedConnection;
#else
    constexpr Qt::ConnectionType afterTheChoice = Qt::AutoConnection;
#endif
    connect(
        m_chooser, &TSheetChooser::NewChosen, this,
        [this] {
            m_chooser.clear();
            Show();
        },
        afterTheChoice);
    connect(
        m_chooser, &TSheetChooser::SheetChosen, this,
        [this](const QString& path) {
            m_chooser.clear();
            m_session->Continue(path);
            Show();
        },
        afterTheChoice);
    m_chooser->open();
    // The keyboard's focus goes with the question, on its first button.
    m_chooser->activateWindow();
    return true;
}

void TSheetCompanion::Show()
{
    if (m_chooser) {
        m_chooser->raise();
        m_chooser->activateWindow();
        return;
    }
    if (m_sheet->isVisible()) {
        m_sheet->raise();
        m_sheet->activateWindow();
        return;
    }
    // Closed, it opens again where it was.
    if (!m_shown.isValid()) {
        // As a pair it was sized with the pair; otherwise no taller than the screen's free area,
        // and it scrolls instead.
        if (!m_pair) {
            // Its whole size, which adjustSize() would cut to two thirds of the screen.
            m_sheet->resize(m_sheet->sizeHint());
            if (const QScreen* screen = m_lab.screen())
                m_sheet->resize(m_sheet->size().boundedTo(
                    screen->availableGeometry().size() -
                    QSize(0, m_lab.frameGeometry().height() - m_lab.height())));
        }
        if (toolkit::CanPlaceWindows())
            place();
        m_shown.start();
    }
    m_sheet->show();
#ifdef Q_OS_WASM
    if (QWindow* lab = m_lab.windowHandle())
        lab->installEventFilter(this);
    keepInFront();
#endif
}

QMargins TSheetCompanion::frameMargins() const
{
    // The sheet's own, asked of the window manager before it is mapped; else the lab's.
    m_sheet->winId();
    if (const auto frame =
            toolkit::RequestFrameExtents(m_sheet->windowHandle(), std::chrono::milliseconds(100)))
        return *frame;
    return {m_lab.geometry().left() - m_lab.frameGeometry().left(),
            m_lab.geometry().top() - m_lab.frameGeometry().top(),
            m_lab.frameGeometry().right() - m_lab.geometry().right(),
            m_lab.frameGeometry().bottom() - m_lab.geometry().bottom()};
}

void TSheetCompanion::moveFrame(const QPoint& corner, const QMargins& frame)
{
    // move() takes the frame's corner once Qt knows the frame, the client's until then.
    const QPoint client = corner + QPoint(frame.left(), frame.top());
    m_sheet->move(client - (m_sheet->geometry().topLeft() - m_sheet->pos()));
}

void TSheetCompanion::place()
{
    const QScreen* screen = m_lab.screen();
    if (!screen)
        return;
    const QMargins frame = frameMargins();
    if (m_pair) {
        // Sized with the pair for the lab's frame; the sheet's own may differ a little.
        const QSize client = m_pair->SheetFrame.shrunkBy(frame);
        m_sheet->resize(client.boundedTo(screen->availableGeometry().size().shrunkBy(frame)));
        moveFrame(m_pair->Sheet, frame);
        return;
    }
    const QRect lab = m_lab.frameGeometry();
    moveFrame(PlaceBeside(lab, m_sheet->size().grownBy(frame), screen->availableGeometry()), frame);
}

void TSheetCompanion::follow()
{
    // Beside the lab wherever its window manager finally put it.
    const QRect lab = m_lab.frameGeometry();
    const QRect sheet = m_sheet->frameGeometry();
    m_sheet->move(m_sheet->pos() + QPoint(lab.right() + 1, lab.top()) - sheet.topLeft());
}

std::optional<TSheetCompanion::TPair> TSheetCompanion::PlacePair(const QRect& available,
                                                                 const QSize& lab,
                                                                 const QSize& wideSheet,
                                                                 const QSize& narrowSheet)
{
    const int left = available.width() - lab.width();
    TPair pair;
    if (wideSheet.width() <= left) {
        pair.SheetFrame = wideSheet;
    } else if (narrowSheet.width() <= left) {
        // The narrow sheet takes all the width the lab leaves.
        pair.SheetFrame = QSize(left, narrowSheet.height());
        pair.Narrow = true;
    } else {
        return std::nullopt;
    }
    pair.SheetFrame.setHeight(std::min(pair.SheetFrame.height(), available.height()));
    const QSize both(lab.width() + pair.SheetFrame.width(),
                     std::max(lab.height(), pair.SheetFrame.height()));
    pair.Lab = available.topLeft() + QPoint((available.width() - both.width()) / 2,
                                            std::max(0, (available.height() - both.height()) / 2));
    pair.Sheet = pair.Lab + QPoint(lab.width(), 0);
    return pair;
}

QPoint TSheetCompanion::PlaceBeside(const QRect& lab, const QSize& sheet, const QRect& available)
{
    // The inner max keeps clamp's upper bound from falling below its lower one when the sheet is
    // taller than the screen. With rows 0 to 1039 free and a sheet 600 high, a lab top of 500
    // becomes 440.
    const int top = std::clamp(lab.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - sheet.height()));
    const int left = std::clamp(lab.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - sheet.width()));
    // QRect's right() is the last pixel inside. A lab ending at 999 and a sheet 900 wide reach
    // 1899, which fits an area ending at 1919.
    if (lab.right() + sheet.width() <= available.right())
        return {lab.right() + 1, top};
    if (lab.left() - sheet.width() >= available.left())
        return {lab.left() - sheet.width(), top};
    if (lab.bottom() + sheet.height() <= available.bottom())
        return {left, lab.bottom() + 1};
    if (lab.top() - sheet.height() >= available.top())
        return {left, lab.top() - sheet.height()};
    return {std::max(available.left(), available.right() + 1 - sheet.width()), top};
}

bool TSheetCompanion::closeLab(QEvent* event)
{
    if (!m_asked && m_session->State().ChangedSincePdf) {
        m_asked = true;
        if (toolkit::Services::QuestionBox().Ask(
                toolkit::Tr("TSheetCompanion", "Το φύλλο εργασίας άλλαξε από το τελευταίο "
                                               "PDF. Να αποθηκευτεί τώρα ως PDF;")) &&
            !m_sheet->SavePdf()) {
            // The laboratory stays, and the sheet says what went wrong.
            event->ignore();
            Show();
            return true;
        }
    }
    m_session->Finish();
    m_sheet->close();
    return false;
}

#ifdef Q_OS_WASM
void TSheetCompanion::keepInFront()
{
    // Once the page has finished what brought the laboratory forward (a chooser closing
    // activates it after the sheet is shown).
    QTimer::singleShot(0, m_sheet, [this] {
        if (!m_sheet->isVisible())
            return;
        m_sheet->raise();
        // The page draws its windows again only where something changed.
        m_sheet->update();
    });
}
#endif

bool TSheetCompanion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_lab) {
        if (event->type() == QEvent::Close && closeLab(event))
            return true;
        // The window manager may still move the lab a little once it has framed it.
        if (event->type() == QEvent::Move && m_pair && m_sheet->isVisible() && m_shown.isValid() &&
            m_shown.elapsed() < FollowTime)
            place();
    }
#ifdef Q_OS_WASM
    // In the page the laboratory fills the screen, and a press on it, or its return once a box or
    // the chooser has gone, brings it to the front: the sheet, which has no desktop to keep it
    // above its laboratory, is put back over it.
    const bool labToTheFront =
        (watched == &m_lab && event->type() == QEvent::WindowActivate) ||
        (watched == m_lab.windowHandle() &&
         (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin ||
          event->type() == QEvent::TabletPress));
    if (labToTheFront)
        keepInFront();
#endif
    return QObject::eventFilter(watched, event);
}

void TSheetCompanion::SetVoice(toolkit::TVoice* voice)
{
    m_voice = voice;
    const auto follow = [this] {
        if (!m_voice || !m_voice->On())
            m_sheet->SetRowReading({});
        else
            m_sheet->SetRowReading(
                [this](int row) { m_voice->Say(m_sheet->RowText(row), sheetTopic(row)); });
    };
    connect(voice, &toolkit::TVoice::Changed, this, follow);
    connect(m_session, &TSheetSession::RowObserved, this, [this](int row) {
        // After the bench has told what the lamp did, which it tells once the event is handled.
        QMetaObject::invokeMethod(
            this,
            [this, row] {
                if (m_voice)
                    m_voice->Say(m_sheet->ObservationText(row), sheetTopic(row));
            },
            Qt::QueuedConnection);
    });
    follow();
}
