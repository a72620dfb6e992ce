#pragma once

#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

namespace toolkit {

class TBitmap;
class TGraphicControl;

/// @brief Drawing on a control's area of the workbench surface, in the control's client pixels.
///
/// Inside Paint the canvas draws into the repaint under way. Anywhere else it draws straight onto
/// the workbench and shows the result on screen at once; such drawing lasts until the next repaint
/// of that area. Everything is clipped to the control's rectangle.
class TCanvas
{
public:
    explicit TCanvas(TGraphicControl& control) : m_control(control) {}
    Q_DISABLE_COPY(TCanvas)

    QColor BrushColor = Qt::white;
    QColor PenColor = Qt::black;

    void FillRect(const QRect& rect);
    /// A one-pixel outline in the pen colour around @p rect, filled with the brush colour.
    void Rectangle(const QRect& rect);
    void Draw(int x, int y, const TBitmap& bitmap);
    /// A plain copy of part of a bitmap: the key colour is painted like any other.
    void CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect);
    /// The dotted focus frame, drawn by inverting every other pixel along the rectangle's
    /// outermost rows and columns; drawing it a second time restores every pixel. While it is up
    /// it survives repaints of the control (see TScrollBox::ToggleFocusFrame).
    void DrawFocusRect(const QRect& rect);

    /// Used by the surface while it repaints the control.
    void BeginPaint(QPainter* painter) { m_painter = painter; }
    void EndPaint() { m_painter = nullptr; }

private:
    /// Runs @p drawing in the repaint under way, or, outside Paint, hands it to the workbench
    /// as a direct drawing of @p area; @p opaque when it covers every pixel of that area.
    template <typename Drawing>
    void paint(const QRect& area, bool opaque, Drawing&& drawing);
    void drawDirect(const QRect& area, bool opaque, std::function<void(QPainter&)> drawing);

    TGraphicControl& m_control;
    QPainter* m_painter = nullptr;
};

} // namespace toolkit
