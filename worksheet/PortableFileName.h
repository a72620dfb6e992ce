// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// @brief @p text as one file name that Windows and Linux both accept: the characters Windows
/// forbids (<>:"/\|?*), control characters and broken UTF-16 become '-'; trailing dots and
/// spaces, which Windows drops, are dropped; a name Windows keeps for a device (CON, PRN, AUX,
/// NUL, COM0…COM9, LPT0…LPT9, COM¹…COM³, LPT¹…LPT³, CONIN$, CONOUT$; in any case, also before a
/// dot) gets a '_' after the device's name; the name is cut, at a whole character, to @p maxBytes
/// bytes of UTF-8 (Linux counts bytes, Windows fewer UTF-16 units). Nothing left gives @p fallback,
/// made portable the same way, or "_" if even that leaves nothing. A name that is already portable
/// comes back as it is.
QString PortableFileName(const QString& text, const QString& fallback, qsizetype maxBytes = 255);
