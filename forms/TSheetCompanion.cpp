// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetCompanion.h"

#include "Glyphs.h"
#include "Language.h"
#include "Services.h"
#include "SheetStore.h"
#include "TSheetWindow.h"
#include "UBrenvikForm.h"
#include "UMatterials5.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>

namespace {

// Ties the worksheet window to the laboratory window. The constructor turns the sample kinds into
// the sheet's materials, hands the lab the sheet's observer and starts filtering the lab's events.
// Show settles the sheet's size before place computes its corner, since the corner depends on the
// size. On the lab's Close event the filter deals with an unsaved PDF and closes the sheet.
QList<TSheetMaterial> materialsOf(const TBrenvikForm& lab)
{
    QList<TSheetMaterial> materials;
    for (const TSampleKind& kind : SampleKinds()) {
        const QString command = QString::fromLatin1(kind.Command);
        const auto* action = lab.findChild<QAction*>(command);
        // The menu's caption without its accelerator, as the sheet prints it.
        QString name = action ? action->text() : QString::fromUtf8(kind.Hint);
        name.remove(QLatin1Char('&'));
        materials.append({command, name, toolkit::GlyphPixmap(command)});
    }
    return materials;
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                            : folder;
}

} // namespace

TSheetCompanion::TSheetCompanion(TBrenvikForm& lab) : QObject(&lab), m_lab(lab)
{
    m_sheet = new TSheetWindow(materialsOf(lab),
                               TSheetStore(StateFolder() + QStringLiteral("/worksheet.json")),
                               documentsFolder(), &lab);
    // Only circuits made after this call report to the sheet, so the companion must exist before
    // the first one is placed.
    m_lab.SetBenchObserver(&m_sheet->Observer());
    m_lab.installEventFilter(this);
}

TSheetCompanion::~TSheetCompanion() = default;

void TSheetCompanion::Show()
{
    // The preferred size is capped next, less the lab's title bar and borders in height: with 1040
    // free pixels and a frame 30 taller than its client area, at most 1010 remain.
    m_sheet->adjustSize();
    // No taller or wider than the screen's free area; the sheet scrolls instead.
    if (const QScreen* screen = m_lab.screen())
        m_sheet->resize(
            m_sheet->size().boundedTo(screen->availableGeometry().size() -
                                      QSize(0, m_lab.frameGeometry().height() - m_lab.height())));
    // On Wayland the compositor places windows.
    if (toolkit::CanPlaceWindows())
        place();
    m_sheet->show();
}

void TSheetCompanion::place()
{
    const QScreen* screen = m_lab.screen();
    if (!screen)
        return;
    // The sheet's frame is not known before it is mapped; the lab's frame is the best guess.
    const QMargins frame(m_lab.geometry().left() - m_lab.frameGeometry().left(),
                         m_lab.geometry().top() - m_lab.frameGeometry().top(),
                         m_lab.frameGeometry().right() - m_lab.geometry().right(),
                         m_lab.frameGeometry().bottom() - m_lab.geometry().bottom());
    // PlaceBeside works on whole frames, and move() takes the frame's corner as well, so the
    // borders are added first.
    const QPoint corner = PlaceBeside(m_lab.frameGeometry(), m_sheet->size().grownBy(frame),
                                      screen->availableGeometry());
    m_sheet->move(corner);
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

bool TSheetCompanion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_lab && event->type() == QEvent::Close) {
        if (!m_asked && m_sheet->State().ChangedSincePdf) {
            // Set before asking, so a Close that arrives while the question is open does not ask
            // again.
            m_asked = true;
            if (toolkit::Services::QuestionBox().Ask(
                    toolkit::Tr("TSheetCompanion", "Το φύλλο εργασίας άλλαξε από το τελευταίο "
                                                   "PDF. Να αποθηκευτεί τώρα ως PDF;")))
                m_sheet->SavePdf();
        }
        m_sheet->close();
    }
    // The Close event is not swallowed: the base returns false, so the lab still handles it,
    // whatever the answer was.
    return QObject::eventFilter(watched, event);
}
