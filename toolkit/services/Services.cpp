// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include "Language.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace toolkit {

namespace {

// Built at the first call, so it does not depend on the order in which static objects are
// initialised.
QString& title()
{
    static QString text;
    return text;
}

/// Lays a box out centred on the screen, as the class library does for its message boxes.
void centre(QMessageBox& box)
{
    // Arabic reads from the right, its box too.
    box.setLayoutDirection(TextDirection());
    // The size must be settled before the move, which reads it. On a 1920 x 1080 screen at the
    // origin the centre is (959, 539), so a 400 x 200 box goes to (759, 439).
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
}

/// A modal box with one OK button. In the browser a box cannot wait for its answer (the page
/// would stop): it is shown modal and the handler goes on.
void showMessage(QMessageBox::Icon icon, const QString& text)
{
#ifdef Q_OS_WASM
    auto* box = new QMessageBox(icon, Services::ApplicationTitle(), text, QMessageBox::Ok);
    // open() returns at once, so the box must outlive this function; nobody keeps the pointer, and
    // closing the box frees it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    centre(*box);
    box->open();
#else
    QMessageBox box(icon, Services::ApplicationTitle(), text, QMessageBox::Ok);
    centre(box);
    // Blocks in an event loop of its own until the box is closed, which is why this box can live
    // on the stack.
    box.exec();
#endif
}

class DesktopMessageBox final : public IMessageBox
{
public:
    void ShowMessage(const QString& text) override { showMessage(QMessageBox::NoIcon, text); }
};

class DesktopErrorBox final : public IErrorBox
{
public:
    void ShowError(const QString& text) override { showMessage(QMessageBox::Critical, text); }
};

#ifdef Q_OS_WASM
// clang-format off
/// The browser's own question box, the one modal wait a page may make.
EM_JS(int, brenvik_confirm, (const char* title, const char* text), {
    return globalThis.confirm(UTF8ToString(title) + "\n\n" + UTF8ToString(text)) ? 1 : 0;
});
// clang-format on

class DesktopQuestionBox final : public IQuestionBox
{
public:
    bool Ask(const QString& text) override
    {
        // The temporary byte arrays last until the end of the full expression, so both pointers
        // stay valid during the call.
        return brenvik_confirm(Services::ApplicationTitle().toUtf8().constData(),
                               text.toUtf8().constData()) != 0;
    }
};
#else
class DesktopQuestionBox final : public IQuestionBox
{
public:
    bool Ask(const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, Services::ApplicationTitle(), text,
                        QMessageBox::Yes | QMessageBox::No);
        // Only the captions change; the buttons keep their standard roles, so the comparison below
        // works in every language.
        box.button(QMessageBox::Yes)->setText(Tr("QuestionBox", "Ναι"));
        box.button(QMessageBox::No)->setText(Tr("QuestionBox", "Όχι"));
        box.setDefaultButton(QMessageBox::Yes);
        centre(box);
        box.exec();
        // Escape gives false: QMessageBox takes the only button with the No role as its escape
        // button.
        return box.clickedButton() == box.button(QMessageBox::Yes);
    }
};
#endif

// Handing out the slot itself lets Sound() fill it and SetSound() swap it. The other three slots
// work alike.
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
    // Setting an empty title brings the display name back.
    return title().isEmpty() ? QGuiApplication::applicationDisplayName() : title();
}

void Services::SetApplicationTitle(const QString& text)
{
    title() = text;
}

ISoundPlayer& Services::Sound()
{
    // Made at the first ask, so a player set beforehand keeps the desktop one from being created.
    // The reference holds only while that player lives.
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

std::unique_ptr<ISoundPlayer> Services::SetSound(std::unique_ptr<ISoundPlayer> player)
{
    // The caller owns the former player, null if none was made yet; dropping it ends references
    // taken from Sound(). Passing null makes the next Sound() create the desktop player again.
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

// The pointer must not be null, as rethrowing a null one is undefined; TApplication::notify passes
// the exception it has just caught.
void ReportException(const std::exception_ptr& error)
{
    QString text;
    try {
        // An exception_ptr does not show what it holds; throwing it again lets the handlers sort
        // it by type. PictureNotFound, a runtime_error, lands in the first.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        text = QString::fromUtf8(exception.what());
    } catch (...) {
        text = Tr("ErrorBox", "Unknown error");
    }
    Services::ErrorBox().ShowError(text);
}

} // namespace toolkit
