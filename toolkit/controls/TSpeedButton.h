// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QToolButton>

namespace toolkit {

/// @brief A flat tool button that shows its glyph as the class library does: at the glyph's own
/// size, centred, one pixel down and right while pressed. Qt's tool button would scale a glyph
/// that fills the button down to fit inside its margins, blurring it.
class TSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void SetGlyph(const QPixmap& glyph);
    const QPixmap& Glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_glyph;
};

} // namespace toolkit
