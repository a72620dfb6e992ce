// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPainter;

namespace toolkit {

/// @brief A frame drawn over the workbench, never into its surface: Qt puts back what lay under
/// it whenever it moves or goes, so it leaves nothing behind and no repaint can catch it half
/// drawn. It takes no mouse input; the pointer reaches the workbench through it.
class TOverlayFrame : public QWidget
{
    Q_OBJECT

public:
    enum class Look
    {
        /// The keyboard's focus: a solid ring two pixels wide, one pixel away from the rectangle.
        Ring,
        /// Where a keyboard drag would drop: black and white dots on the rectangle's edge.
        Dots
    };

    /// The frame of @p look; @p viewport is the workbench's viewport, whose pixels it frames.
    TOverlayFrame(QWidget* viewport, Look look);

    /// Frames @p rect (viewport pixels); an empty rectangle takes the frame away.
    void Frame(const QRect& rect);
    /// The rectangle framed, or an empty one.
    QRect Framed() const { return m_framed; }

    static constexpr QRgb RingColour = 0xff0000ffu;
    static constexpr int RingWidth = 2;
    /// The ring along the inside of @p outer, as keyboard focus is shown everywhere.
    static void PaintRing(QPainter& painter, const QRect& outer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QRect m_framed;
};

} // namespace toolkit
