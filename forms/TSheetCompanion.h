// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TSheetChooser.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

class TBrenvikForm;
class TSheetWindow;
namespace toolkit {
class TSpeedButton;
class TVoice;
} // namespace toolkit

/// @brief The worksheet beside the laboratory: makes the sheet's session and window, lets the
/// session hear what the lab's circuits show, lets the pupil choose a waiting sheet, opens the
/// sheet beside the lab (again from the tool panel's button once closed) and closes it with the
/// lab (asking first, once, whether a sheet changed since its last PDF is to be saved).
class TSheetCompanion final : public QObject
{
    Q_OBJECT

public:
    /// The sheets are kept in the state folder and the PDFs go to the pupil's documents folder.
    /// Made before the lab is first shown, so that the two open side by side. Lives as long as
    /// @p lab, whose child it is.
    explicit TSheetCompanion(TBrenvikForm& lab);
    ~TSheetCompanion() override;
    Q_DISABLE_COPY(TSheetCompanion)

    TSheetWindow* Sheet() const { return m_sheet; }
    TSheetSession& Session() const { return *m_session; }
    /// The tool panel's "Φύλλο εργασίας".
    toolkit::TSpeedButton* SheetButton() const { return m_button; }
    /// The chooser of waiting sheets, while it is open.
    TSheetChooser* Chooser() const { return m_chooser; }

    /// Once the lab is shown: where sheets are waiting, the pupil chooses one or a new one;
    /// otherwise the new sheet opens at once.
    void Start();
    /// Where sheets are waiting, the pupil chooses one or a new one, and true; otherwise false,
    /// and the sheet waits for its button.
    bool OfferWaiting();
    /// Shows the sheet beside the lab as it was, or raises it.
    void Show();
    /// While @p voice is on, each row reads itself aloud on request, and a row the bench fills
    /// in says what was seen.
    void SetVoice(toolkit::TVoice* voice);

    /// Where the lab's frame and the sheet's go together on @p available: side by side, the pair
    /// centred, when both fit; the sheet @p narrow (its two-line rows) in the width the lab leaves
    /// when only that fits. None when even the narrow sheet has no room beside the lab.
    struct TPair
    {
        QPoint Lab;
        QPoint Sheet;
        QSize SheetFrame;
        bool Narrow = false;
    };
    static std::optional<TPair> PlacePair(const QRect& available, const QSize& lab,
                                          const QSize& wideSheet, const QSize& narrowSheet);
    /// Where a sheet window with frame @p sheet opens beside the lab's frame @p lab on the
    /// screen's @p available area when the two do not fit side by side: to its right, else to its
    /// left, else below or above it; where none has room, at the screen's right edge, covering as
    /// little of the bench as it can.
    static QPoint PlaceBeside(const QRect& lab, const QSize& sheet, const QRect& available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
#ifdef Q_OS_WASM
    /// The page's windows have no stacking of their own: the sheet is put back over the
    /// laboratory whenever that came to the front.
    void keepInFront();
#endif
    std::optional<TPair> pairOn(const QRect& available, const QSize& labFrame);
    QMargins frameMargins() const;
    void moveFrame(const QPoint& corner, const QMargins& frame);
    void place();
    void follow();
    bool closeLab(QEvent* event);

    TBrenvikForm& m_lab;
    QPointer<toolkit::TVoice> m_voice;
    TSheetSession* m_session = nullptr;
    TSheetWindow* m_sheet = nullptr;
    toolkit::TSpeedButton* m_button = nullptr;
    QPointer<TSheetChooser> m_chooser;
    /// The pair's places, decided when the lab was placed.
    std::optional<TPair> m_pair;
    /// Since the sheet was first shown: while the lab is still being placed, the sheet follows.
    QElapsedTimer m_shown;
    bool m_asked = false;
};
