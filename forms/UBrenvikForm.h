// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UChildForm.h"

#include <memory>

class QAction;
class QFrame;
class QMenu;

namespace Ui {
class BrenvikForm;
}
namespace toolkit {
class TScrollBox;
class TSpeedButton;
} // namespace toolkit
struct TSampleKind;
class IBenchObserver;

/// @brief The laboratory window: a tool panel with the clean and materials buttons, and the
/// white workbench on which every object lives.
///
/// The window keeps no list of objects: each command creates one, places it and forgets it.
class TBrenvikForm final : public TChildForm
{
    Q_OBJECT

public:
    explicit TBrenvikForm(QWidget* owner = nullptr);
    ~TBrenvikForm() override;

    // The components, named as in the stored layout.
    toolkit::TScrollBox* ScrollBox = nullptr; ///< always the current workbench
    QFrame* ScrollBoxPanel = nullptr;
    toolkit::TSpeedButton* CleanSB = nullptr;
    toolkit::TSpeedButton* SubstancesSB = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QMenu* Substancespopup = nullptr;
    QAction* CMCircuit = nullptr;
    QAction* N1 = nullptr;
    QAction* CMAluminum = nullptr;
    QAction* CMIron = nullptr;
    QAction* CMCopper = nullptr;
    QAction* CMPaper = nullptr;
    QAction* CMZinc = nullptr;
    QAction* CMGlass = nullptr;
    QAction* CMCarbon = nullptr;
    QAction* CMWood = nullptr;

    void FormShow();
    void SubstancesSBClick();
    void CleanSBClick();
    void CMCircuitClick();
    /// Each of the eight material commands: one sample of the command's kind.
    void CMSampleClick(const TSampleKind& kind);

    /// Who hears what every circuit made from now on shows; none by default.
    void SetBenchObserver(IBenchObserver* observer) { FBenchObserver = observer; }

    /// A material's name as the materials menu reads it ("Έλασμα χαλκού"), without its
    /// accelerator: as the sheet prints it and the voice says it.
    QString MaterialName(const TSampleKind& kind) const;

    /// Where the materials menu opens, in the window's client pixels.
    QPoint MenuClientPoint() const;

    /// A button of the tool panel below its own two, set apart from them by a line: @p glyph is
    /// the picture's name, @p hint its hint and name for screen readers. In the Tab order after
    /// the panel's other buttons.
    toolkit::TSpeedButton* AddPanelButton(const QString& glyph, const QString& hint);
    /// Gives an added button @p hint as its hint and its name for screen readers.
    static void SetPanelButtonHint(toolkit::TSpeedButton& button, const QString& hint);

signals:
    /// The window's own texts read in the program's new language; whoever added texts to it
    /// says them again now.
    void LanguageChanged();
    /// "Καθαρισμός": the bench was cleared and ScrollBox is a new, empty one.
    void BenchCleared();

protected:
    void DoShow() override { FormShow(); }
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void connectHandlers();
    void applyWorkbenchSettings();
    /// The bench's name for screen readers, its input devices and its keyboard.
    void makeBenchOperable();
    void placeWasteBox();
    /// The texts the stored layout does not hold: names for screen readers, the menu's direction.
    void nameParts();

    std::unique_ptr<Ui::BrenvikForm> FLayout;
    IBenchObserver* FBenchObserver = nullptr;
    QList<toolkit::TSpeedButton*> FAddedButtons;
};
