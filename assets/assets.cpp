// SPDX-License-Identifier: GPL-3.0-or-later
// The resources are compiled into this library; the file only gives it a translation unit.
namespace brenvik_assets {
int anchor = 0;
}
