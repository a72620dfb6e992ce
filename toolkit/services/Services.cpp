// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include "Language.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace toolkit {

namespace {

// Held inside a function, the text is made at first use, so it does not depend on the order in
// which static objects of different files are set up. The slots below work the same way.
QString& title()
{
    static QString text;
    return text;
}

/// Shows a modal box centred on the screen, as the class library does for its message boxes.
void showCentred(QMessageBox& box)
{
    // Arabic reads from the right, its box too.
    box.setLayoutDirection(TextDirection());
    // The size must be settled before the move, which halves it. On a 1920 by 1080 screen the
    // centre is (959, 539), so a box of 400 by 200 goes to (759, 439).
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    // Returns only when the box is closed, which is why callers can keep the box on their stack.
    box.exec();
}

class DesktopMessageBox final : public IMessageBox
{
public:
    void ShowMessage(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, Services::ApplicationTitle(), text, QMessageBox::Ok);
        showCentred(box);
    }
};

class DesktopErrorBox final : public IErrorBox
{
public:
    void ShowError(const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, Services::ApplicationTitle(), text, QMessageBox::Ok);
        showCentred(box);
    }
};

class DesktopQuestionBox final : public IQuestionBox
{
public:
    bool Ask(const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, Services::ApplicationTitle(), text,
                        QMessageBox::Yes | QMessageBox::No);
        // Only the labels change; the buttons stay the standard Yes and No, so the default and the
        // answer below are still found by those values.
        box.button(QMessageBox::Yes)->setText(Tr("QuestionBox", "Ναι"));
        box.button(QMessageBox::No)->setText(Tr("QuestionBox", "Όχι"));
        box.setDefaultButton(QMessageBox::Yes);
        showCentred(box);
        // Anything but a press of the Yes button counts as a no.
        return box.clickedButton() == box.button(QMessageBox::Yes);
    }
};

std::unique_ptr<ISoundPlayer>& soundSlot()
{
    static std::unique_ptr<ISoundPlayer> player;
    return player;
}

std::unique_ptr<IMessageBox>& messageBoxSlot()
{
    static std::unique_ptr<IMessageBox> box;
    return box;
}

std::unique_ptr<IErrorBox>& errorBoxSlot()
{
    static std::unique_ptr<IErrorBox> box;
    return box;
}

std::unique_ptr<IQuestionBox>& questionBoxSlot()
{
    static std::unique_ptr<IQuestionBox> box;
    return box;
}

} // namespace

QString Services::ApplicationTitle()
{
    // Until a title is set, or after an empty one is set, Qt's display name is used.
    return title().isEmpty() ? QGuiApplication::applicationDisplayName() : title();
}

void Services::SetApplicationTitle(const QString& text)
{
    title() = text;
}

// The desktop player is made at the first call, unless SetSound has put another in the slot. The
// reference holds only until SetSound replaces the player. The three boxes below follow the same
// pattern.
ISoundPlayer& Services::Sound()
{
    if (!soundSlot())
        soundSlot() = CreateDesktopSoundPlayer();
    return *soundSlot();
}

IMessageBox& Services::MessageBox()
{
    if (!messageBoxSlot())
        messageBoxSlot() = std::make_unique<DesktopMessageBox>();
    return *messageBoxSlot();
}

IErrorBox& Services::ErrorBox()
{
    if (!errorBoxSlot())
        errorBoxSlot() = std::make_unique<DesktopErrorBox>();
    return *errorBoxSlot();
}

IQuestionBox& Services::QuestionBox()
{
    if (!questionBoxSlot())
        questionBoxSlot() = std::make_unique<DesktopQuestionBox>();
    return *questionBoxSlot();
}

// Hands the former player to the caller, who can put it back later; it is null if none was made
// yet. Passing null empties the slot, and the next Sound() makes a desktop player again.
std::unique_ptr<ISoundPlayer> Services::SetSound(std::unique_ptr<ISoundPlayer> player)
{
    return std::exchange(soundSlot(), std::move(player));
}

std::unique_ptr<IMessageBox> Services::SetMessageBox(std::unique_ptr<IMessageBox> box)
{
    return std::exchange(messageBoxSlot(), std::move(box));
}

std::unique_ptr<IErrorBox> Services::SetErrorBox(std::unique_ptr<IErrorBox> box)
{
    return std::exchange(errorBoxSlot(), std::move(box));
}

std::unique_ptr<IQuestionBox> Services::SetQuestionBox(std::unique_ptr<IQuestionBox> box)
{
    return std::exchange(questionBoxSlot(), std::move(box));
}

// The pointer must hold an exception, as it does when taken inside a catch block. Rethrowing it
// here is how its type and text are reached; what() is read as UTF-8.
void ReportException(const std::exception_ptr& error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        text = QString::fromUtf8(exception.what());
    } catch (...) {
        text = Tr("ErrorBox", "Unknown error");
    }
    Services::ErrorBox().ShowError(text);
}

} // namespace toolkit
