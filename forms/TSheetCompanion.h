// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class TBrenvikForm;
class TSheetWindow;

/// @brief The worksheet beside the laboratory: makes the sheet window, lets it hear what the
/// lab's circuits show, opens it beside the lab and closes it with the lab (asking first, once,
/// whether a sheet changed since its last PDF is to be saved).
class TSheetCompanion final : public QObject
{
    Q_OBJECT

public:
    /// The sheet keeps its state in the desktop's state folder and writes PDFs into the pupil's
    /// documents folder. Lives as long as @p lab, whose child it is.
    explicit TSheetCompanion(TBrenvikForm& lab);
    ~TSheetCompanion() override;
    Q_DISABLE_COPY(TSheetCompanion)

    TSheetWindow* Sheet() const { return m_sheet; }
    /// Shows the sheet beside the lab, which must be shown already.
    void Show();

    /// Where a sheet window with frame @p sheet opens beside the lab's frame @p lab on the
    /// screen's @p available area: to its right, else to its left, else below or above it; where
    /// none has room, at the screen's right edge, covering as little of the bench as it can.
    static QPoint PlaceBeside(const QRect& lab, const QSize& sheet, const QRect& available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    TBrenvikForm& m_lab;
    TSheetWindow* m_sheet = nullptr;
    bool m_asked = false;
};
