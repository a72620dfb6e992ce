// SPDX-License-Identifier: GPL-3.0-or-later
// What the worksheet costs the pupil's wait: a change kept in the state file (the sheet writes
// it at once, so this is the time from the change to the file on disk), an observation from the
// bench through the sheet window to the file, and the A4 PDF written.
//
// Files go to a temporary folder on the machine's own disk; the sheet is a filled one.

#include "Glyphs.h"
#include "SheetPage.h"
#include "SheetStore.h"
#include "TApplication.h"
#include "TSheetWindow.h"
#include "UMatterials5.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QList<TSheetMaterial> materials()
{
    QList<TSheetMaterial> list;
    for (const TSampleKind& kind : SampleKinds()) {
        const QString command = QString::fromLatin1(kind.Command);
        list.append({command, QString::fromUtf8(kind.Hint), toolkit::GlyphPixmap(command)});
    }
    return list;
}

TSheetState filledSheet(const QList<TSheetMaterial>& list)
{
    QList<QString> keys;
    for (const TSheetMaterial& material : list)
        keys << material.Key;
    TSheetState sheet(keys);
    sheet.Name = QStringLiteral("Ελένη Παππά");
    sheet.ClassName = QStringLiteral("Ε2");
    sheet.Learned = QStringLiteral("Τα μέταλλα είναι αγωγοί, το ξύλο και το γυαλί μονωτές.");
    for (int i = 0; i < keys.size(); ++i) {
        sheet.Predict(i, TLampGuess::Lights);
        sheet.Observe(i, i % 2 == 0);
        sheet.Conclude(i, i % 2 == 0 ? TMaterialClass::Conductor : TMaterialClass::Insulator);
    }
    return sheet;
}

void StateWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    const TSheetStore store(folder.filePath(QStringLiteral("worksheet.json")));
    TSheetState sheet = filledSheet(materials());
    for (auto _ : state) {
        sheet.Name += QLatin1Char('a'); // a keystroke in the name
        if (!store.Save(sheet))
            state.SkipWithError("the state file could not be written");
        sheet.Name.chop(1);
    }
}

void ObservationToFile(benchmark::State& state)
{
    QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", folder.path().toUtf8());
    const QList<TSheetMaterial> list = materials();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(StateFolder() + QStringLiteral("/worksheet.json"));
        TSheetWindow sheet(list, TSheetStore(StateFolder() + QStringLiteral("/worksheet.json")),
                           folder.path());
        state.ResumeTiming();
        sheet.Observer().CircuitShows({&SampleKinds()[2], true, true});
    }
}

void PdfWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    const QList<TSheetMaterial> list = materials();
    const TSheetState sheet = filledSheet(list);
    for (auto _ : state) {
        const TPdfResult result = WriteSheetPdf(folder.path(), sheet, list, QDate::currentDate());
        state.PauseTiming();
        if (result.Path.isEmpty())
            state.SkipWithError("the PDF could not be written");
        QFile::remove(result.Path);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(StateWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(ObservationToFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(PdfWrite)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
