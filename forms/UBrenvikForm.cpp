// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBrenvikForm.h"

#include "ui_UBrenvikForm.h"

#include "Glyphs.h"
#include "Language.h"
#include "Services.h"
#include "TInputDevices.h"
#include "TKeyboard.h"
#include "TMenuDirection.h"
#include "TScrollBox.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QMenu>

#include <stdexcept>

using toolkit::Guarded;
using toolkit::TScrollBox;

namespace {

// Looked up again on each call, so the name comes out in the language spoken at that moment.
QString benchName()
{
    return toolkit::Tr("BrenvikForm", "Πάγκος εργαστηρίου");
}

} // namespace

// The order matters: setupUi makes the widgets, buildMenu uses the actions taken from it,
// connectHandlers finds those actions by name, and nameParts needs the finished menu.
TBrenvikForm::TBrenvikForm(QWidget* owner)
    : TChildForm(owner), FLayout(std::make_unique<Ui::BrenvikForm>())
{
    // Each stored layout names the form; the later name replaces the earlier one.
    setObjectName(QString());
    FLayout->setupUi(this);

    // CleanSBClick replaces the bench and updates only this member, so later code must reach the
    // bench through it and not through FLayout.
    ScrollBox = FLayout->ScrollBox;
    ScrollBoxPanel = FLayout->ScrollBoxPanel;
    CleanSB = FLayout->CleanSB;
    SubstancesSB = FLayout->SubstancesSB;
    Bevel1 = FLayout->Bevel1;
    Bevel2 = FLayout->Bevel2;
    CMCircuit = FLayout->CMCircuit;
    CMAluminum = FLayout->CMAluminum;
    CMIron = FLayout->CMIron;
    CMCopper = FLayout->CMCopper;
    CMPaper = FLayout->CMPaper;
    CMZinc = FLayout->CMZinc;
    CMGlass = FLayout->CMGlass;
    CMCarbon = FLayout->CMCarbon;
    CMWood = FLayout->CMWood;

    CleanSB->SetGlyph(toolkit::GlyphPixmap(QStringLiteral("CleanSB")));
    SubstancesSB->SetGlyph(toolkit::GlyphPixmap(QStringLiteral("SubstancesSB")));
    buildMenu();
    connectHandlers();
    nameParts();
    makeBenchOperable();
    Loaded();
}

// Copies texts that setupUi or retranslateUi has just written, so it has to run after either of
// them.
void TBrenvikForm::nameParts()
{
    // A screen reader names the window by its caption and the buttons by their hints.
    setAccessibleName(windowTitle());
    CleanSB->setAccessibleName(CleanSB->toolTip());
    SubstancesSB->setAccessibleName(SubstancesSB->toolTip());
    toolkit::SetMenuTextDirection(*Substancespopup);
}

void TBrenvikForm::changeEvent(QEvent* event)
{
    TChildForm::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // New captions and hints come first, then the names copied from them. The signal goes last, so
    // that listeners asking for MaterialName() get the new language.
    FLayout->retranslateUi(this);
    nameParts();
    ScrollBox->setAccessibleName(benchName());
    emit LanguageChanged();
}

// The base class frees the child widgets only after this body, so the bench and its strips can
// still be searched here.
TBrenvikForm::~TBrenvikForm()
{
    // A strip freed with the bench after this still redraws its circuit, and whoever listened
    // (a window of its own, freed in any order with the form's other children) must not hear it.
    for (TTestCircuit* circuit : ScrollBox->findChildren<TTestCircuit*>())
        circuit->SetObserver(nullptr);
}

void TBrenvikForm::buildMenu()
{
    Substancespopup = new QMenu(this);
    Substancespopup->setObjectName(QStringLiteral("Substancespopup"));
    N1 = new QAction(this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setSeparator(true);
    const QList<QAction*> items{CMCircuit, N1,     CMAluminum, CMIron,   CMCopper,
                                CMPaper,   CMZinc, CMGlass,    CMCarbon, CMWood};
    for (QAction* item : items) {
        // The picture is found by the action's object name, so renaming an action in the layout
        // also changes which glyph is asked for.
        if (!item->isSeparator())
            item->setIcon(toolkit::GlyphIcon(item->objectName()));
        Substancespopup->addAction(item);
    }
}

void TBrenvikForm::connectHandlers()
{
    // With the form as context, a connection ends when the form does. Every handler wired here
    // runs inside Guarded.
    auto wire = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [handler] { Guarded(handler); });
    };
    wire(CleanSB, &QToolButton::clicked, [this] { CleanSBClick(); });
    wire(SubstancesSB, &QToolButton::clicked, [this] { SubstancesSBClick(); });
    wire(CMCircuit, &QAction::triggered, [this] { CMCircuitClick(); });
    for (const TSampleKind& kind : SampleKinds()) {
        auto* command = findChild<QAction*>(QString::fromLatin1(kind.Command));
        if (!command)
            throw std::logic_error("a sample kind without its command in the materials menu");
        // The kind is captured by reference, so the list behind SampleKinds() must outlive these
        // connections.
        wire(command, &QAction::triggered, [this, &kind] { CMSampleClick(kind); });
    }
}

// Needed for each new bench: CleanSBClick makes a fresh scroll box, which has none of these
// settings yet.
void TBrenvikForm::applyWorkbenchSettings()
{
    ScrollBox->SetAlign(toolkit::TAlign::alClient);
    ScrollBox->SetAutoScroll(true);
    ScrollBox->SetBorderStyle(toolkit::TBorderStyle::bsNone);
    ScrollBox->SetColor(Qt::white);
    ScrollBox->SetCtl3D(true);
}

void TBrenvikForm::makeBenchOperable()
{
    ScrollBox->setAccessibleName(benchName());
    toolkit::TInputDevices::AttachTo(*ScrollBox);
    new toolkit::TKeyboard(ScrollBox);
    // Tab goes through the buttons and then the objects on the bench.
    setTabOrder(CleanSB, SubstancesSB);
    // While the constructor runs no button has been added, so the bench follows SubstancesSB;
    // after a clearing it follows the last added button.
    setTabOrder(FAddedButtons.isEmpty() ? SubstancesSB : FAddedButtons.last(), ScrollBox);
}

// Reads the bench's present size, so the bench must be laid out first. On a bench of 600 by 400, a
// box of 80 by 100 lands at 520, 300.
void TBrenvikForm::placeWasteBox()
{
    auto* box = new TWastesBox(ScrollBox);
    box->SetParent(ScrollBox);
    box->SetLeft(ScrollBox->width() - box->Width());
    box->SetTop(ScrollBox->height() - box->Height());
}

void TBrenvikForm::FormShow()
{
    applyWorkbenchSettings();
    placeWasteBox();
}

QString TBrenvikForm::MaterialName(const TSampleKind& kind) const
{
    const auto* action = findChild<QAction*>(QString::fromLatin1(kind.Command));
    // The menu's text follows the program's language; the translated hint serves when no action is
    // found. The ampersand marking a shortcut letter is dropped, so "&Iron" gives "Iron".
    QString name = action ? action->text() : toolkit::Tr("TMatterial", kind.Hint);
    return name.remove(QLatin1Char('&'));
}

QPoint TBrenvikForm::MenuClientPoint() const
{
    return {ScrollBoxPanel->width() + 2, SubstancesSB->y() + 2};
}

toolkit::TSpeedButton* TBrenvikForm::AddPanelButton(const QString& glyph, const QString& hint)
{
    // The panel's own buttons are 36 pixels apart; the added ones start below a gap and a line.
    constexpr int Pitch = 36;
    // QRect::bottom() is the last row inside the rectangle: a bevel ending at row 90 puts the
    // group at 97.
    const int groupTop = Bevel2->geometry().bottom() + 7;
    // Only the first added button brings the dividing line.
    if (FAddedButtons.isEmpty()) {
        auto* line = new QFrame(ScrollBoxPanel);
        line->setObjectName(QStringLiteral("AddedButtonsLine"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(0, groupTop, ScrollBoxPanel->width(), 2);
        line->show();
    }
    auto* button = new toolkit::TSpeedButton(ScrollBoxPanel);
    button->setObjectName(glyph);
    // Counts the buttons already added: the first sits 4 pixels below groupTop, the third 76.
    button->setGeometry(SubstancesSB->x(), groupTop + 4 + Pitch * int(FAddedButtons.size()),
                        SubstancesSB->width(), SubstancesSB->height());
    button->setIconSize(SubstancesSB->iconSize());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->SetGlyph(toolkit::GlyphPixmap(glyph));
    SetPanelButtonHint(*button, hint);
    // Links the new button between the previous last one and the bench. This must precede the
    // append below, or last() would be the new button itself.
    setTabOrder(FAddedButtons.isEmpty() ? SubstancesSB : FAddedButtons.last(), button);
    setTabOrder(button, ScrollBox);
    FAddedButtons << button;
    // A child added to a window already on screen stays hidden until it is shown.
    button->show();
    return button;
}

// Also called by the owners of added buttons when the language changes, since nameParts covers
// only the form's own two.
void TBrenvikForm::SetPanelButtonHint(toolkit::TSpeedButton& button, const QString& hint)
{
    button.setToolTip(hint);
    button.setAccessibleName(hint);
}

void TBrenvikForm::SubstancesSBClick()
{
    // Opens beside the panel whatever the pointer; a dismissed menu does nothing.
    toolkit::OpenMenu(*Substancespopup, toolkit::ScreenPoint(windowHandle(), MenuClientPoint()));
}

void TBrenvikForm::CleanSBClick()
{
    toolkit::Services::Sound().Stop();
    delete ScrollBox;
    // Keeps the member from pointing at the freed bench should making the new one throw.
    ScrollBox = nullptr;
    ScrollBox = new TScrollBox(this);
    // The window's layout stands for alignment: the workbench fills what the panel leaves.
    FLayout->FormLayout->addWidget(ScrollBox, 1);
    applyWorkbenchSettings();
    makeBenchOperable();
    ScrollBox->show();
    // Lays the window out now instead of at a later event, so that placeWasteBox measures the new
    // bench at its real size.
    FLayout->FormLayout->activate();
    placeWasteBox();
    // Sent last, so that listeners find the new bench in place and can watch it.
    emit BenchCleared();
}

void TBrenvikForm::CMCircuitClick()
{
    auto* circuit = new TTestCircuit(ScrollBox);
    circuit->SetObserver(FBenchObserver);
    circuit->SetParent(ScrollBox);
    circuit->SetLeft(1);
    circuit->SetTop(1);
    // New samples appear at this same corner, so the strip goes behind what already lies there
    // instead of covering it.
    circuit->SendToBack();
}

void TBrenvikForm::CMSampleClick(const TSampleKind& kind)
{
    // The kind supplies its own creating function, so this one handler serves every sample
    // command.
    TMatterial* sample = kind.Create(ScrollBox, QString::fromLatin1(kind.PictureName));
    sample->SetParent(ScrollBox);
    sample->SetLeft(1);
    sample->SetTop(1);
}
