// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetChooser.h"

#include "Language.h"
#include "SheetWords.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using toolkit::Tr;

namespace {

/// A target a finger on a whiteboard finds, in logical pixels.
constexpr int ButtonHeight = 44;

QPushButton* bigButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setMinimumHeight(ButtonHeight);
    button->setAccessibleName(text);
    // Return presses the button the keyboard's focus is on, as in every dialog.
    button->setAutoDefault(true);
    return button;
}

} // namespace

TSheetChooser::TSheetChooser(const QList<TSheetSummary>& sheets, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SheetChooser"));
    setWindowTitle(sheetwords::Title());
    setLayoutDirection(toolkit::TextDirection());
    // The bench waits for the choice, so that nothing it shows goes to a sheet about to go.
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(
        Tr("TSheetChooser", "Ξεκίνα νέο φύλλο ή διάλεξε το φύλλο σου για να το συνεχίσεις."));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    setAccessibleDescription(prompt->text());

    QPushButton* fresh = bigButton(Tr("TSheetChooser", "Νέο φύλλο"));
    m_buttons << fresh;
    layout->addWidget(fresh);
    connect(fresh, &QPushButton::clicked, this, [this] {
        emit NewChosen();
        accept();
    });

    // Many sheets scroll; the new one stays in sight.
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    for (const TSheetSummary& sheet : sheets) {
        QPushButton* button = bigButton(Describe(sheet));
        m_buttons << button;
        listLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, path = sheet.Path] {
            emit SheetChosen(path);
            accept();
        });
    }
    listLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from button to button, not through the list's frame.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setMinimumHeight(std::min<int>(int(sheets.size()), 4) * (ButtonHeight + 6));
    layout->addWidget(scroll, 1);

    connect(this, &QDialog::rejected, this, &TSheetChooser::NewChosen);
    fresh->setFocus();
    fresh->setDefault(true);
}

QString TSheetChooser::Describe(const TSheetSummary& sheet)
{
    const QString name =
        sheet.Name.simplified().isEmpty() ? Tr("TSheetChooser", "χωρίς όνομα") : sheet.Name;
    QStringList parts{name};
    if (!sheet.ClassName.simplified().isEmpty())
        parts << sheet.ClassName;
    parts << QStringLiteral("%1, %2").arg(sheetwords::LongDate(sheet.Saved.date()),
                                          sheet.Saved.time().toString(QStringLiteral("HH:mm")));
    //: How many materials the pupil has tested on a sheet, such as "υλικά που δοκιμάστηκαν: 3".
    parts << Tr("TSheetChooser", "υλικά που δοκιμάστηκαν: %1").arg(sheet.Tested);
    return parts.join(QStringLiteral(" · "));
}
