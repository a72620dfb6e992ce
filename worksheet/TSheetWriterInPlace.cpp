// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets' writer where the program has no threads (the browser): each file is written when
// it is submitted, which the session already does only once the pupil has paused, into the
// page's memory, and the page is then asked to keep its files in the browser's own storage.
#include "TSheetWriter.h"

#include <utility>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace {

void keepInTheBrowser()
{
#ifdef Q_OS_WASM
    // The page's loader (web/brenvik.js) copies the files into the browser's storage, after
    // the write and without waiting for it.
    EM_ASM({
        if (Module.brenvikKeepFiles)
            Module.brenvikKeepFiles();
    });
#endif
}

} // namespace

TSheetWriter::TSheetWriter(TWrite write, TDone done)
    : m_write(std::move(write)), m_done(std::move(done))
{
}

TSheetWriter::~TSheetWriter() = default;

void TSheetWriter::Submit(const QString& path, const QByteArray& bytes, quint64 token)
{
    const QString error = m_write(path, bytes);
    m_done(token, error);
    if (error.isEmpty())
        keepInTheBrowser();
}

void TSheetWriter::Drain() {}
