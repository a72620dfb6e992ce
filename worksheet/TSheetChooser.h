// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TSheetSession.h"

#include <QDialog>
#include <QList>

class QPushButton;

/// @brief The one step at a start where sheets are waiting: "Νέο φύλλο", or one of the sheets
/// to continue, newest first, each a big button with the pupil's name, class, date and how many
/// materials were tested. Closing it is a new sheet too.
class TSheetChooser final : public QDialog
{
    Q_OBJECT

public:
    TSheetChooser(const QList<TSheetSummary>& sheets, QWidget* parent = nullptr);

    /// The buttons: "Νέο φύλλο" first, then one per sheet in the list's order.
    const QList<QPushButton*>& Buttons() const { return m_buttons; }
    /// What a sheet's button says.
    static QString Describe(const TSheetSummary& sheet);

signals:
    void NewChosen();
    void SheetChosen(const QString& path);

private:
    QList<QPushButton*> m_buttons;
};
