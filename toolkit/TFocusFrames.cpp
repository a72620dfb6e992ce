/*
 * Keeps at most one focus frame per control and draws it by inverting pixels. Toggle inverts the
 * frame on the picture and records or drops it in m_up; after a repaint has wiped the frames,
 * DrawOver inverts the recorded ones again, limited to the repainted region. Controls are held as
 * bare pointers, so Forget has to run before a control goes away.
 */
#include "TFocusFrames.h"

#include "TGraphicControl.h"

#include <QImage>
#include <algorithm>

namespace toolkit {

QRect TFocusFrames::Toggle(QImage& picture, const TGraphicControl* control, const QRect& clientRect)
{
    if (!control->Visible() || clientRect.isEmpty())
        return {};
    const Frame frame{control, clientRect};
    // The same inversion puts the frame up and takes it down, so taking it down needs the same
    // rectangle that put it up.
    invert(picture, frame, picture.rect());
    const auto up = std::find_if(m_up.begin(), m_up.end(),
                                 [control](const Frame& f) { return f.control == control; });
    if (up != m_up.end())
        m_up.erase(up);
    else
        m_up.push_back(frame);
    return clientRect.translated(control->BoundsRect().topLeft()) & picture.rect();
}

bool TFocusFrames::IsUp(const TGraphicControl* control) const
{
    return std::any_of(m_up.begin(), m_up.end(),
                       [control](const Frame& f) { return f.control == control; });
}

void TFocusFrames::Forget(const TGraphicControl* control)
{
    m_up.erase(std::remove_if(m_up.begin(), m_up.end(),
                              [control](const Frame& f) { return f.control == control; }),
               m_up.end());
}

void TFocusFrames::DrawOver(QImage& picture, const QRegion& region) const
{
    for (const Frame& frame : m_up) {
        // The rectangles of a QRegion do not overlap, so no pixel is inverted twice.
        for (const QRect& area : region)
            invert(picture, frame, area);
    }
}

void TFocusFrames::invert(QImage& picture, const Frame& frame, const QRect& area)
{
    const TGraphicControl* control = frame.control;
    if (!control->Visible() || control->Destroying())
        return;
    const QRect bounds = control->BoundsRect();
    const QRect clip = bounds & area & picture.rect();
    if (clip.isEmpty())
        return;
    const QRect border = frame.clientRect.translated(bounds.topLeft());
    // Every other pixel counted from the control's corner; each border pixel is visited once,
    // corners included, so inverting twice restores every pixel.
    auto invertPixel = [&](int x, int y) {
        // With the control at (10, 20), pixel (13, 21) gives 3 + 1 = 4 and is inverted; (14, 21)
        // gives 5 and is skipped.
        if (((x - bounds.left()) + (y - bounds.top())) % 2 != 0 || !clip.contains(x, y))
            return;
        // Flips the colour bits and leaves alpha alone; the cast needs a picture with 32-bit
        // pixels.
        reinterpret_cast<QRgb*>(picture.scanLine(y))[x] ^= 0x00ffffffu;
    };
    for (int x = border.left(); x <= border.right(); ++x) {
        invertPixel(x, border.top());
        // A frame one row high would otherwise have that row inverted twice and vanish.
        if (border.bottom() != border.top())
            invertPixel(x, border.bottom());
    }
    for (int y = border.top() + 1; y < border.bottom(); ++y) {
        invertPixel(border.left(), y);
        if (border.right() != border.left())
            invertPixel(border.right(), y);
    }
}

} // namespace toolkit
