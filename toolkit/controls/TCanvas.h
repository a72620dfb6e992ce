// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

namespace toolkit {

class TBitmap;

/// @brief Where a canvas sends what is drawn outside its control's painting: to the control, which
/// hands it to its workbench.
class ICanvasOwner
{
public:
    /// Shows @p drawing over @p area (client pixels) at once, until a repaint of that area;
    /// @p opaque when it covers every pixel of the area.
    virtual void DrawDirect(const QRect& area, bool opaque,
                            std::function<void(QPainter&)> drawing) = 0;
    /// Puts the dotted focus frame along @p rect up, or takes it down.
    virtual void ToggleFocusFrame(const QRect& rect) = 0;

protected:
    ~ICanvasOwner() = default;
};

/// @brief Drawing on a control's area of the workbench surface, in the control's client pixels.
///
/// Inside Paint the canvas draws into the repaint under way. Anywhere else it draws straight onto
/// the workbench and shows the result on screen at once; such drawing lasts until the next repaint
/// of that area. Everything is clipped to the control's rectangle.
class TCanvas
{
public:
    explicit TCanvas(ICanvasOwner& owner) : m_owner(owner) {}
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
    /// it survives repaints of the control (see ISurface::ToggleFocusFrame).
    void DrawFocusRect(const QRect& rect);

    /// Used by the surface while it repaints the control.
    void BeginPaint(QPainter* painter) { m_painter = painter; }
    void EndPaint() { m_painter = nullptr; }

private:
    /// Runs @p drawing in the repaint under way, or, outside Paint, hands it to the workbench
    /// as a direct drawing of @p area; @p opaque when it covers every pixel of that area.
    template <typename Drawing>
    void paint(const QRect& area, bool opaque, Drawing&& drawing);

    ICanvasOwner& m_owner;
    QPainter* m_painter = nullptr;
};

} // namespace toolkit
