// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the worksheet's reader, as a state file cut short or damaged would.
#include "SheetState.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QList<QString> materials{QStringLiteral("CMAluminum"), QStringLiteral("CMIron"),
                                          QStringLiteral("CMCopper"),   QStringLiteral("CMPaper"),
                                          QStringLiteral("CMZinc"),     QStringLiteral("CMGlass"),
                                          QStringLiteral("CMCarbon"),   QStringLiteral("CMWood")};
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    const auto sheet = TSheetState::FromJson(bytes, materials, &why);
    if (!sheet) {
        if (why.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    // An accepted sheet keeps its rules and reads back as itself.
    if (sheet->Rows().size() != materials.size())
        __builtin_trap();
    for (const TSheetRow& row : sheet->Rows()) {
        if (!row.Observed() && row.Conclusion != TMaterialClass::None)
            __builtin_trap();
    }
    const auto again = TSheetState::FromJson(sheet->ToJson(), materials);
    if (!again || !(*again == *sheet))
        __builtin_trap();
    return 0;
}
