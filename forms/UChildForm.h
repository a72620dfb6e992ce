// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScreen;
namespace Ui {
class ChildForm;
}

/// @brief The base of the program's forms: its own stored layout, applied before the derived
/// form's, gives every form its centring on the screen.
class TChildForm : public QWidget
{
    Q_OBJECT

public:
    /// Where the form opens when it is first shown.
    enum class TPosition
    {
        poDesigned,
        poDefault,
        poScreenCenter
    };
    Q_ENUM(TPosition)
    // Written by the stored layouts; the position by its name.
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

    explicit TChildForm(QWidget* owner = nullptr);
    ~TChildForm() override;

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    /// The class library's font height: negative for the character height in pixels.
    int FontHeight() const { return FFontHeight; }
    void SetFontHeight(int height) { FFontHeight = height; }

    /// Where a window of @p frame size is centred on a screen of @p screen size: halves rounded
    /// down, never above or left of the screen's origin.
    static QPoint CentredPosition(const QRect& screen, const QSize& frame);

    /// Where a form's frame of the given size goes on the screen instead of its centre, as when
    /// it opens with another window beside it; nothing to centre it after all.
    using TPlacement = std::function<std::optional<QPoint>(const QScreen& screen, QSize frame)>;
    /// Set before the form is first shown.
    void SetPlacement(TPlacement placement) { FPlacement = std::move(placement); }

protected:
    /// Runs once, after the last stored layout has been applied; the most derived form calls it.
    virtual void Loaded();
    /// The form's OnShow handler, run on the first show before the form is placed.
    virtual void DoShow() {}

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void centre();
    QPoint frameCorner(const QScreen& screen, const QSize& frame) const;
    void placeClient(const QPoint& clientCorner);
    void centreAgainForTheRealFrame();
    void agreeWithServer();

    std::unique_ptr<Ui::ChildForm> FLayout;
    TPosition FPosition = TPosition::poDesigned;
    int FFontHeight = 0;
    bool FShown = false;
    /// Until the window manager has framed the window, the size the centring assumed for its frame.
    std::optional<QSize> FAssumedFrame;
    TPlacement FPlacement;
};
