// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory window: its settings after both stored layouts, centring, the tool panel, the
// materials menu, the clean command and the error box.

#include "testmain.h"
#include "testsupport.h"

#include "Glyphs.h"
#include "Pictures.h"
#include "TApplication.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QFrame>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace testsupport;
using toolkit::TMouseRouter;
using toolkit::TScrollBox;

namespace {

// Any value but 0 would serve: closingTheMainWindowEndsTheLoopWithExitCodeZero expects Run() to
// return 0, so a loop that only the watchdog stopped returns 3 and fails the comparison.
constexpr int WatchdogExitCode = 3;

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows for the
// slot of the same name without it. The class has no fields: a case that needs the window makes
// its own Lab, so the bench one case leaves behind cannot affect the next.
class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void settingsAfterBothLayouts()
    {
        Lab lab;
        TBrenvikForm* form = lab.form;
        QCOMPARE(form->windowTitle(), applicationTitle());
        QCOMPARE(form->objectName(), QStringLiteral("BrenvikForm"));
        QCOMPARE(form->size(), QSize(576, 343));
        QCOMPARE(form->Position(), TChildForm::TPosition::poScreenCenter);
        QVERIFY(form->isWindow());
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(form->maximumSize().width() > 576); // it can be resized
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form->font().pixelSize(), 11);
        // The substitute has Greek glyphs.
        const QFontMetrics metrics(form->font());
        // One plain and one accented letter, alpha (U+03B1) and capital epsilon with tonos
        // (U+0388), because the captions and tool tips use both kinds.
        QVERIFY(metrics.inFont(QChar(0x03B1)) && metrics.inFont(QChar(0x0388)));
    }

    void centring_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        // (1024 - 584) / 2 = 220 across and (768 - 377) / 2 = 195.5 down, cut to 195.
        QTest::newRow("large screen")
            << QRect(0, 0, 1024, 768) << QSize(584, 377) << QPoint(220, 195);
        // Here the width leaves the half: 441 / 2 = 220.5 becomes 220, while 392 / 2 = 196 is
        // exact.
        QTest::newRow("odd remainder dropped")
            << QRect(0, 0, 1025, 769) << QSize(584, 377) << QPoint(220, 196);
        // 500 - 584 is negative, and half of it would put the left edge at -42; the position stops
        // at 0 so that the left edge stays on the screen. The height is still centred as usual.
        QTest::newRow("narrower than the window")
            << QRect(0, 0, 500, 768) << QSize(584, 377) << QPoint(0, 195);
        QTest::newRow("lower than the window")
            << QRect(0, 0, 1024, 300) << QSize(584, 377) << QPoint(220, 0);
        // The screen's own origin is added to the centred offset: 1920 + 220 = 2140.
        QTest::newRow("second screen origin")
            << QRect(1920, 0, 1024, 768) << QSize(584, 377) << QPoint(2140, 195);
    }

    void centring()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(TChildForm::CentredPosition(screen, frame), expected);
    }

    void opensCentredAfterFormShow()
    {
        Lab lab;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The frame's size is used, not the form's: the window manager's borders and title bar
        // count towards the centring.
        const QSize frame = lab.form->frameGeometry().size();
        QCOMPARE(
            lab.form->frameGeometry().topLeft(),
            QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
        // FormShow ran before: the box is in the corner of the laid-out workbench.
        QCOMPARE(lab.objects<TWastesBox>().size(), size_t(1));
    }

    void centredByTheSizeOnShowLeft_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("OnShow resizes") << false;
        QTest::newRow("OnShow resizes, then fails") << true;
    }

    // The position must follow from the size the form has after its show handler, not the one it
    // had before. The expected point is therefore worked out from the frame as it stands once the
    // window is exposed.
    void centredByTheSizeOnShowLeft()
    {
        QFETCH(bool, throws);
        struct ResizingForm : TChildForm
        {
            bool throws = false;
            void DoShow() override
            {
                // The resize comes before the throw, so in the failing row the new size is already
                // in force and the window must still be centred by it.
                resize(300, 200);
                if (throws)
                    throw std::runtime_error("show failed");
            }
        };
        // Declared before the form, so the recorders are in place when show() runs the handler and
        // outlive the form at the end of the case.
        Recorders recorders;
        ResizingForm form;
        form.throws = throws;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize frame = form.frameGeometry().size();
        QCOMPARE(form.size(), QSize(300, 200));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint((screen.width() - frame.width()) / 2,
                                                        (screen.height() - frame.height()) / 2));
        // The failing row expects exactly one report; the other row must leave the list empty.
        QCOMPARE(recorders.errorBox->errors, throws ? QStringList{"show failed"} : QStringList());
    }

    void toolPanel()
    {
        Lab lab;
        TBrenvikForm* form = lab.form;
        // Panel and bench share the client area without a gap: 36 + 540 = 576, the form's width,
        // and both are 343 high.
        QCOMPARE(form->ScrollBoxPanel->geometry(), QRect(0, 0, 36, 343));
        QCOMPARE(form->ScrollBox->geometry(), QRect(36, 0, 540, 343));
        // The column is stacked to the pixel: the first button covers y 1 to 34, the line sits at
        // 35, the second button covers 37 to 70 and the next line sits at 71.
        QCOMPARE(form->CleanSB->geometry(), QRect(1, 1, 34, 34));
        QCOMPARE(form->SubstancesSB->geometry(), QRect(1, 37, 34, 34));
        QVERIFY(form->CleanSB->autoRaise() && form->SubstancesSB->autoRaise());
        QCOMPARE(form->CleanSB->toolTip(), QStringLiteral("Καθάρισμα εργαστηρίου"));
        QCOMPARE(form->SubstancesSB->toolTip(), QStringLiteral("Υλικά εργαστηρίου"));
        QVERIFY(!form->CleanSB->icon().isNull() && !form->SubstancesSB->icon().isNull());
        QCOMPARE(form->Bevel1->frameShape(), QFrame::HLine);
        QCOMPARE(form->Bevel1->y(), 35);
        QCOMPARE(form->Bevel2->y(), 71);
        QCOMPARE(form->Bevel1->parentWidget(), form->ScrollBoxPanel);

        // Seen on screen: etched lines at y 35 and 71, the glyphs drawn with white left out.
        const QImage panel = form->ScrollBoxPanel->grab().toImage();
        // A bare spot below both buttons gives the panel's background colour, against which the
        // two lines are told apart.
        const QRgb face = panel.pixel(18, 100);
        QVERIFY(panel.pixel(18, 35) != face);
        QVERIFY(panel.pixel(18, 71) != face);
        const QImage glyph = toolkit::GlyphPixmap(QStringLiteral("CleanSB")).toImage();
        QCOMPARE(qAlpha(glyph.pixel(0, glyph.height() - 1)), 0);

        // Each glyph shown at its own size, centred on its button, not scaled.
        for (toolkit::TSpeedButton* button : {form->CleanSB, form->SubstancesSB}) {
            // RGB32 makes every grabbed pixel read back with full alpha, so it can be compared
            // directly with the glyph's opaque pixels.
            const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = button->Glyph().toImage();
            QVERIFY(!drawn.isNull());
            // The margins are halved in whole pixels: a glyph 20 wide would start at x 7.
            const QPoint place((34 - drawn.width()) / 2, (34 - drawn.height()) / 2);
            int wrong = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    // Pixels that are not fully opaque are passed over, since the button's own
                    // face shows through there.
                    if (qAlpha(drawn.pixel(x, y)) == 255 &&
                        shown.pixel(place + QPoint(x, y)) != drawn.pixel(x, y))
                        ++wrong;
                }
            }
            QCOMPARE(wrong, 0);
        }
    }

    // Names and captions are parallel lists matched by index, so an item added to the menu needs
    // an entry in both at the same place. The separator holds an empty caption to keep them in
    // step.
    void menuItemsInOrder()
    {
        Lab lab;
        const QStringList names{"CMCircuit", "N1",     "CMAluminum", "CMIron",   "CMCopper",
                                "CMPaper",   "CMZinc", "CMGlass",    "CMCarbon", "CMWood"};
        const QStringList captions{"Δοκιμαστικό κύκλωμα", "",
                                   "Έλασμα αργιλίου",     "Έλασμα σιδήρου",
                                   "Έλασμα χαλκού",       "Χαρτόνι",
                                   "Έλασμα ψευδαργύρου",  "Γυάλινη ράβδος",
                                   "Ράβδος γραφίτη",      "Ξύλινη ράβδος"};
        const QList<QAction*> items = lab.form->Substancespopup->actions();
        // Must come before the loop: a failed QCOMPARE leaves the function, so names and captions
        // are not indexed past their end.
        QCOMPARE(items.size(), names.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->isSeparator(), names[i] == "N1");
            if (items[i]->isSeparator())
                continue;
            QCOMPARE(items[i]->text(), captions[i]);
            const QPixmap picture = items[i]->icon().pixmap(16, 16);
            QCOMPARE(picture.size(), QSize(16, 16));
            // The left-out colour is see-through in the menu.
            QCOMPARE(qAlpha(picture.toImage().pixel(0, 15)), 0);
        }
    }

    void menuOpensBesideThePanelWhateverThePointer_data()
    {
        QTest::addColumn<QPoint>("windowPosition");
        QTest::newRow("near origin") << QPoint(10, 20);
        QTest::newRow("elsewhere") << QPoint(150, 90);
    }

    void menuOpensBesideThePanelWhateverThePointer()
    {
        QFETCH(QPoint, windowPosition);
        Lab lab;
        lab.form->move(windowPosition);
        QTest::qWait(20);
        // The pointer is put well away from the button, so a menu that opened at the pointer would
        // give a different position from the one expected.
        QCursor::setPos(lab.form->mapToGlobal(QPoint(400, 300)));
        QPoint openedAt;
        // Set up before the click, so that the handler is waiting when the menu appears; it notes
        // the position and closes the menu.
        whenPopupOpens([&](QWidget* popup) {
            openedAt = popup->pos();
            popup->close();
        });
        lab.form->SubstancesSB->click();
        // In form coordinates this is 2 pixels right of the panel's edge at 36 and 2 below the top
        // of the button at 37. Both window positions must give the same offset.
        QCOMPARE(openedAt, lab.form->mapToGlobal(QPoint(38, 39)));
        // Dismissed: nothing new on the bench.
        settle();
        // The one control left is the waste box.
        QCOMPARE(lab.bench()->Controls().size(), size_t(1));
    }

    void menuCommandsCreateAtOneOne()
    {
        Lab lab;
        whenPopupOpens([&](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            // The command is triggered while the menu is open, without picking it with the mouse;
            // the new strip is looked for only after the menu has closed and events have settled.
            lab.form->CMCopper->activate(QAction::Trigger);
            menu->close();
        });
        lab.form->SubstancesSB->click();
        settle();
        auto samples = lab.objects<TCopper>();
        QCOMPARE(samples.size(), size_t(1));
        QCOMPARE(samples.front()->BoundsRect().topLeft(), QPoint(1, 1));
        // A circuit goes behind it; the strip stays in front.
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        QVERIFY(circuit);
        // Controls() runs from back to front, so the circuit comes first although it was made
        // after the strip.
        QCOMPARE(lab.bench()->Controls().front(), circuit);
        QCOMPARE(lab.bench()->Controls().back(), samples.front());
    }

    void rightClickOpensNothing()
    {
        Lab lab;
        lab.click(Qt::RightButton, QPoint(200, 100));
        // Sent to the window itself, because x 18 lies on the tool panel, left of the bench; the
        // click before it tried the bench.
        QTest::mouseClick(lab.window(), Qt::RightButton, Qt::NoModifier, QPoint(18, 200));
        settle();
        QVERIFY(!QApplication::activePopupWidget());
    }

    void cleanBuildsAnEmptyWorkbench()
    {
        Lab lab;
        lab.add<TTestCircuit>(lab.form->CMCircuit);
        lab.add<TCopper>(lab.form->CMCopper);
        auto* box = lab.objects<TWastesBox>().front();
        // Grabbed at (50, 60) and dropped at (200, 150), the box moves to (150, 90), so finding a
        // box in the corner later shows that the clean did not keep the moved place.
        lab.drag(Qt::LeftButton, Lab::at(box, {50, 60}), QPoint(200, 150));
        // Scroll the old workbench away from its origin.
        lab.bench()->verticalScrollBar()->setValue(lab.bench()->verticalScrollBar()->maximum());
        // A QPointer turns null when its object is deleted, which is how the case sees that the
        // old bench is really gone and not just hidden.
        QPointer<TScrollBox> old = lab.bench();

        lab.form->CleanSB->click();
        settle();

        QVERIFY(old.isNull());
        // Fetched again after the clean, because the earlier bench has been destroyed.
        TScrollBox* bench = lab.bench();
        QVERIFY(bench && bench->isVisible());
        QCOMPARE(bench->geometry(), QRect(36, 0, 540, 343));
        QCOMPARE(bench->Color(), QColor(Qt::white));
        QCOMPARE(bench->BorderStyle(), toolkit::TBorderStyle::bsNone);
        QVERIFY(bench->AutoScroll() && bench->Ctl3D());
        QCOMPARE(bench->Align(), toolkit::TAlign::alClient);
        QCOMPARE(bench->horizontalScrollBar()->value(), 0);
        QCOMPARE(bench->verticalScrollBar()->value(), 0);
        QCOMPARE(bench->Controls().size(), size_t(1));
        auto* newBox = qobject_cast<TWastesBox*>(bench->Controls().front());
        QVERIFY(newBox);
        // Bottom-right corner of the 540 x 343 bench for a box of 100 x 120: 540 - 100 = 440 and
        // 343 - 120 = 223.
        QCOMPARE(newBox->BoundsRect(), QRect(440, 223, 100, 120));
        QCOMPARE(lab.recorders.sound->stops, 1);
        QCOMPARE(lab.pixel(QPoint(100, 100)), qRgb(255, 255, 255));
        // Commands act on the new workbench.
        QVERIFY(lab.add<TIron>(lab.form->CMIron));
        QCOMPARE(bench->Controls().size(), size_t(2));
    }

    /// A button held on the bench while the clean replaces it (from the keyboard): the next
    /// left-button gesture on the new bench still moves the bin by hand and ends at its release,
    /// whichever button is still down.
    void gestureOutlivesTheBenchItBeganOn_data()
    {
        QTest::addColumn<Qt::MouseButton>("held");
        QTest::addColumn<bool>("heldLetGoFirst");
        QTest::newRow("middle held, left let go first") << Qt::MiddleButton << false;
        QTest::newRow("right held, left let go first") << Qt::RightButton << false;
        QTest::newRow("middle held, let go first") << Qt::MiddleButton << true;
    }
    // The held button goes down on the old bench and comes up on the new one, which never saw its
    // press. The new bench must neither take that button for its own gesture nor wait for it
    // before ending the left one.
    void gestureOutlivesTheBenchItBeganOn()
    {
        QFETCH(Qt::MouseButton, held);
        QFETCH(bool, heldLetGoFirst);
        Lab lab;
        const QPoint bare(200, 100);
        lab.move(bare);
        lab.press(held, bare);
        // Focus and the space bar work the clean button without a mouse event, so the held button
        // stays down throughout.
        lab.form->CleanSB->setFocus(Qt::OtherFocusReason);
        lab.key(Qt::Key_Space);
        // Looked up after the clean, since the box of the old bench went with it.
        auto* box = lab.objects<TWastesBox>().front();
        const QPoint place = box->BoundsRect().topLeft();
        const QPoint grab = Lab::at(box, {50, 60});
        const QPoint moved(-100, -50);

        lab.move(grab);
        lab.press(Qt::LeftButton, grab);
        // Four moves reach the full offset exactly at step 4, taking the box from (440, 223) to
        // (340, 173).
        for (int step = 1; step <= 4; ++step)
            lab.move(grab + moved * step / 4);
        QCOMPARE(box->BoundsRect().topLeft(), place + moved);
        if (heldLetGoFirst)
            lab.release(held, grab + moved);
        lab.release(Qt::LeftButton, grab + moved);
        // The left release alone must end the gesture; in the rows where the other button is let
        // go last, it is still down here.
        QCOMPARE(lab.bench()->MouseHolder(), TMouseRouter::THolder::Nobody);
        lab.move(grab + moved + QPoint(-40, -40));
        // A further move with the left button up must leave the box where it was dropped.
        QCOMPARE(box->BoundsRect().topLeft(), place + moved);
        if (!heldLetGoFirst)
            lab.release(held, grab + moved + QPoint(-40, -40));
        QCOMPARE(lab.bench()->MouseHolder(), TMouseRouter::THolder::Nobody);
        // And the mouse works as ever afterwards.
        lab.drag(Qt::LeftButton, grab + moved, grab);
        QCOMPARE(box->BoundsRect().topLeft(), place);
        QCOMPARE(mismatches(lab, picture("WASTEBOX5").copy(0, 0, 100, 120), place, true), 0);
    }

    void missingPictureNameFails()
    {
        QVERIFY_THROWS_EXCEPTION(toolkit::PictureNotFound,
                                 toolkit::LoadPictureResource(QStringLiteral("NoSuchPicture5")));
        // The counterpart: a name the resources do hold gives a picture, so the exception above
        // comes from the name and not from loading in general.
        QVERIFY(!toolkit::LoadPictureResource(QStringLiteral("copper5")).isNull());
    }

    void exceptionInAHandlerReachesTheErrorBox()
    {
        Lab lab;
        auto* trap = new toolkit::TGraphicControl(lab.bench());
        trap->SetParent(lab.bench());
        trap->SetBounds(200, 50, 40, 40);
        trap->OnMouseDown = [](QObject*, toolkit::TMouseButton, toolkit::TShiftState, int, int) {
            throw std::runtime_error("broken handler");
        };
        // The point falls inside the trap, which covers x 200 to 239 and y 50 to 89.
        lab.click(Qt::LeftButton, QPoint(210, 60));
        QCOMPARE(lab.recorders.errorBox->errors, QStringList{"broken handler"});
        // The program goes on: the bench still answers.
        QVERIFY(lab.add<TCopper>(lab.form->CMCopper));
        // Works as a check on the mouse as well: the strip made at (1, 1) is dragged by (100, 200)
        // and must end at (101, 201).
        lab.drag(Qt::LeftButton, QPoint(5, 5), QPoint(105, 205));
        QCOMPARE(lab.newest<TCopper>()->BoundsRect().topLeft(), QPoint(101, 201));
    }

    void iconAndTitleOfTheApplication()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        Lab lab;
        // Equal cache keys mean the window shares the application's icon, not merely one that
        // looks like it.
        QCOMPARE(lab.form->windowIcon().cacheKey(), icon.cacheKey());
        QCOMPARE(toolkit::Services::ApplicationTitle(), applicationTitle());
    }

    void closingTheMainWindowEndsTheLoopWithExitCodeZero()
    {
        // The cast is unchecked: it relies on the running application object being a TApplication.
        auto* application = static_cast<toolkit::TApplication*>(QCoreApplication::instance());
        Recorders recorders;
        TBrenvikForm* form = application->CreateForm<TBrenvikForm>();
        QCOMPARE(application->MainForm(), form);
        // Run() blocks until the loop ends, so the close has to be scheduled beforehand. With the
        // form as context, the timer is dropped if the form goes first.
        QTimer::singleShot(200, form, [form] { form->close(); });
        // Ends a loop that the closed window failed to end, with a code of its own.
        bool watchdogFired = false;
        QTimer::singleShot(10000, application, [&watchdogFired] {
            watchdogFired = true;
            QCoreApplication::exit(WatchdogExitCode);
        });
        QCOMPARE(application->Run(), 0);
        QVERIFY2(!watchdogFired, "the loop ran until the watchdog ended it");
    }

    void exceptionEscapingAnyEventReachesTheErrorBox()
    {
        Recorders recorders;
        struct Thrower : QObject
        {
            // Only the user event throws; the rest go to QObject as usual.
            bool event(QEvent* event) override
            {
                if (event->type() == QEvent::User)
                    throw std::runtime_error("escaped");
                return QObject::event(event);
            }
        } thrower;
        QEvent event(QEvent::User);
        // sendEvent delivers at once through the application's notify(), so the report is in the
        // list when it returns. An exception not caught there would come out of this call and the
        // comparison would not be reached.
        QCoreApplication::sendEvent(&thrower, &event);
        QCOMPARE(recorders.errorBox->errors, QStringList{"escaped"});
    }
};

// The class carries Q_OBJECT in a source file, not a header, so the generated moc file has to be
// included below it.
BRENVIK_TEST_MAIN(TestForm)

#include "tst_form.moc"
