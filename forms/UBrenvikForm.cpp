#include "UBrenvikForm.h"

#include "ui_UBrenvikForm.h"

#include "Glyphs.h"
#include "Services.h"
#include "TKeyboard.h"
#include "TScrollBox.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QMenu>

using toolkit::Guarded;
using toolkit::TScrollBox;

TBrenvikForm::TBrenvikForm(QWidget* owner) : TChildForm(owner), m_layout(new Ui::BrenvikForm)
{
    // Each stored layout names the form; the later name replaces the earlier one.
    setObjectName(QString());
    m_layout->setupUi(this);

    ScrollBox = m_layout->ScrollBox;
    ScrollBoxPanel = m_layout->ScrollBoxPanel;
    CleanSB = m_layout->CleanSB;
    SubstancesSB = m_layout->SubstancesSB;
    Bevel1 = m_layout->Bevel1;
    Bevel2 = m_layout->Bevel2;
    CMCircuit = m_layout->CMCircuit;
    CMAluminum = m_layout->CMAluminum;
    CMIron = m_layout->CMIron;
    CMCopper = m_layout->CMCopper;
    CMPaper = m_layout->CMPaper;
    CMZinc = m_layout->CMZinc;
    CMGlass = m_layout->CMGlass;
    CMCarbon = m_layout->CMCarbon;
    CMWood = m_layout->CMWood;

    CleanSB->SetGlyph(toolkit::GlyphPixmap(QStringLiteral("CleanSB")));
    SubstancesSB->SetGlyph(toolkit::GlyphPixmap(QStringLiteral("SubstancesSB")));
    buildMenu();
    connectHandlers();
    // A screen reader names the window by its caption and the buttons by their hints.
    setAccessibleName(windowTitle());
    CleanSB->setAccessibleName(CleanSB->toolTip());
    SubstancesSB->setAccessibleName(SubstancesSB->toolTip());
    makeBenchOperable();
    Loaded();
}

TBrenvikForm::~TBrenvikForm()
{
    delete m_layout;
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
        if (!item->isSeparator())
            item->setIcon(toolkit::GlyphIcon(item->objectName()));
        Substancespopup->addAction(item);
    }
}

void TBrenvikForm::connectHandlers()
{
    auto wire = [this](auto* sender, auto signal, void (TBrenvikForm::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    wire(CleanSB, &QToolButton::clicked, &TBrenvikForm::CleanSBClick);
    wire(SubstancesSB, &QToolButton::clicked, &TBrenvikForm::SubstancesSBClick);
    wire(CMCircuit, &QAction::triggered, &TBrenvikForm::CMCircuitClick);
    wire(CMAluminum, &QAction::triggered, &TBrenvikForm::CMAluminumClick);
    wire(CMIron, &QAction::triggered, &TBrenvikForm::CMIronClick);
    wire(CMCopper, &QAction::triggered, &TBrenvikForm::CMCopperClick);
    wire(CMPaper, &QAction::triggered, &TBrenvikForm::CMPaperClick);
    wire(CMZinc, &QAction::triggered, &TBrenvikForm::CMZincClick);
    wire(CMGlass, &QAction::triggered, &TBrenvikForm::CMGlassClick);
    wire(CMCarbon, &QAction::triggered, &TBrenvikForm::CMCarbonClick);
    wire(CMWood, &QAction::triggered, &TBrenvikForm::CMWoodClick);
}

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
    ScrollBox->setAccessibleName(QStringLiteral("Πάγκος εργαστηρίου"));
    new toolkit::TKeyboard(ScrollBox);
    // Tab goes through the buttons and then the objects on the bench.
    setTabOrder(CleanSB, SubstancesSB);
    setTabOrder(SubstancesSB, ScrollBox);
}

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

QPoint TBrenvikForm::MenuClientPoint() const
{
    return {ScrollBoxPanel->width() + 2, SubstancesSB->y() + 2};
}

void TBrenvikForm::SubstancesSBClick()
{
    // Opens beside the panel whatever the pointer; a dismissed menu does nothing.
    Substancespopup->exec(mapToGlobal(MenuClientPoint()));
}

void TBrenvikForm::CleanSBClick()
{
    toolkit::Services::Sound().Stop();
    delete ScrollBox;
    ScrollBox = nullptr;
    ScrollBox = new TScrollBox(this);
    // The window's layout stands for alignment: the workbench fills what the panel leaves.
    m_layout->FormLayout->addWidget(ScrollBox, 1);
    applyWorkbenchSettings();
    makeBenchOperable();
    ScrollBox->show();
    m_layout->FormLayout->activate();
    placeWasteBox();
}

void TBrenvikForm::CMCircuitClick()
{
    auto* circuit = new TTestCircuit(ScrollBox);
    circuit->SetParent(ScrollBox);
    circuit->SetLeft(1);
    circuit->SetTop(1);
    circuit->SendToBack();
}

template <typename Sample>
void TBrenvikForm::putSample(const char* pictureName)
{
    auto* sample = new Sample(ScrollBox, QString::fromLatin1(pictureName));
    sample->SetParent(ScrollBox);
    sample->SetLeft(1);
    sample->SetTop(1);
}

void TBrenvikForm::CMAluminumClick()
{
    putSample<TAluminium>("Aluminium5");
}
void TBrenvikForm::CMIronClick()
{
    putSample<TIron>("Iron5");
}
void TBrenvikForm::CMCopperClick()
{
    putSample<TCopper>("Copper5");
}
void TBrenvikForm::CMPaperClick()
{
    putSample<TPaper>("Paper5");
}
void TBrenvikForm::CMZincClick()
{
    putSample<TZinc>("Zinc5");
}
void TBrenvikForm::CMGlassClick()
{
    putSample<TGlass>("Glass5");
}
void TBrenvikForm::CMCarbonClick()
{
    putSample<TCarbon>("Carbon5");
}
void TBrenvikForm::CMWoodClick()
{
    putSample<TWood>("Wood5");
}
