// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sound.h"

#include <QString>
#include <exception>
#include <memory>

namespace toolkit {

/// @brief The plain modal message box: the application title, the text and one OK button.
class IMessageBox
{
public:
    virtual ~IMessageBox() = default;
    virtual void ShowMessage(const QString& text) = 0;
};

/// @brief A modal question with Yes and No: true for Yes.
class IQuestionBox
{
public:
    virtual ~IQuestionBox() = default;
    virtual bool Ask(const QString& text) = 0;
};

/// @brief The box that reports an exception that escaped an event handler.
class IErrorBox
{
public:
    virtual ~IErrorBox() = default;
    virtual void ShowError(const QString& text) = 0;
};

/// @brief The program's few services. The program uses the real ones; tests swap in recorders.
class Services
{
public:
    static QString ApplicationTitle();
    static void SetApplicationTitle(const QString& title);

    static ISoundPlayer& Sound();
    static IMessageBox& MessageBox();
    static IErrorBox& ErrorBox();
    static IQuestionBox& QuestionBox();

    /// Each setter returns the service it replaces, so a test can put it back.
    static std::unique_ptr<ISoundPlayer> SetSound(std::unique_ptr<ISoundPlayer> player);
    static std::unique_ptr<IMessageBox> SetMessageBox(std::unique_ptr<IMessageBox> box);
    static std::unique_ptr<IErrorBox> SetErrorBox(std::unique_ptr<IErrorBox> box);
    static std::unique_ptr<IQuestionBox> SetQuestionBox(std::unique_ptr<IQuestionBox> box);
};

/// Reports an exception in the error box; the program then goes on.
void ReportException(const std::exception_ptr& error);

/// Runs an event handler; an exception that escapes it is reported and goes no further.
template <typename Handler>
void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace toolkit
