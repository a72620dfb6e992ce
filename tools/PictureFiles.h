// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IndexedPicture.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace paint {

/// An uncompressed Windows bitmap: BITMAPINFOHEADER, full palette, rows bottom-up.
QByteArray EncodeBmp(const IndexedPicture& picture);

/// A one-image icon file; transparent[i] marks pixel i (top row first) as see-through.
QByteArray EncodeIco(const IndexedPicture& picture, const std::vector<bool>& transparent);

/// A RIFF WAVE file of 16-bit mono PCM.
QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

/// Writes bytes to path, creating its folder; throws on failure.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace paint
