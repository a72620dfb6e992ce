// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TCanvas.h"
#include "Types.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

namespace toolkit {

class ISurface;

/// @brief A windowless control that lives on a workbench surface.
///
/// The owner (a QObject parent) destroys it; the parent is the surface it is drawn on and is set
/// separately, as the class library does. Position and size are in the parent's visible client
/// pixels. Mouse and drag events reach the control through the handlers that it wires itself.
class TGraphicControl : public QObject, private ICanvasOwner
{
    Q_OBJECT

public:
    explicit TGraphicControl(QObject* owner);
    ~TGraphicControl() override;
    Q_DISABLE_COPY(TGraphicControl)

    ISurface* Parent() const { return m_parent; }
    /// Puts the control on a surface, in front of every control already there.
    void SetParent(ISurface* parent);

    int Left() const { return m_bounds.left(); }
    int Top() const { return m_bounds.top(); }
    int Width() const { return m_bounds.width(); }
    int Height() const { return m_bounds.height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return m_bounds; }
    QRect ClientRect() const { return QRect(0, 0, Width(), Height()); }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    /// The hint as one of the program's texts, @p source (UTF-8, lasting as long as the
    /// program) of @p context: said in the program's language, and said again, and announced,
    /// whenever that changes.
    void SetHintText(const char* context, const char* source);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show) { m_showHint = show; }

    TCursor Cursor() const { return m_cursor; }
    /// Takes effect at once when the pointer is over this control.
    void SetCursor(TCursor cursor);

    void BringToFront();
    void SendToBack();

    /// Starts a drag of this control. A drag that is not immediate becomes active once the pointer
    /// is @p threshold pixels away (the class library's default when negative). While the left
    /// button holds a hand-move of this control, the control first gets that button's release.
    void BeginDrag(bool immediate, int threshold = -1);

    TCanvas* Canvas() { return &m_canvas; }

    /// Marks the control's area for repainting once the current event has been handled.
    void Invalidate();
    /// Repaints the control's area at once, in stacking order; earlier invalid areas stay pending.
    void Repaint();

    /// Delivers a message at once to the control's handler and returns its result.
    std::intptr_t Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam);

    /// Destroys the control from within its own handlers: it leaves the surface at once and is
    /// deleted once control returns to the event loop. Nothing may use it afterwards.
    void Free();
    bool Destroying() const { return m_destroying; }

signals:
    /// The control has moved, changed its size, been shown or hidden, or left its workbench.
    void PlaceChanged();

public:
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    bool event(QEvent* event) override;
    virtual void Paint() {}
    virtual void WndProc(TMessage& message);
    virtual void WMUser(TMessage& message) { Q_UNUSED(message); }

private:
    friend class TScrollBox;
    friend class TSurfaceComposer;

    // What the canvas draws outside Paint goes to the workbench.
    void DrawDirect(const QRect& area, bool opaque,
                    std::function<void(QPainter&)> drawing) override;
    void ToggleFocusFrame(const QRect& rect) override;

    ISurface* m_parent = nullptr; // cleared by the surface when it goes first
    QRect m_bounds;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_destroying = false;
    QString m_hint;
    const char* m_hintContext = nullptr;
    const char* m_hintSource = nullptr;
    bool m_showHint = false;
    TCursor m_cursor = crDefault;
    TCanvas m_canvas{*this};
};

} // namespace toolkit
