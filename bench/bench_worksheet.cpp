// SPDX-License-Identifier: GPL-3.0-or-later
// What the worksheet costs: a keystroke in the sheet's name field (what the pupil waits for: the
// file is written on the session's own thread), the state file written whole (what that thread
// does, at most a few times a second), an observation from the bench through the session to the
// file, and the A4 PDF written.
//
// Files go to a temporary folder on the machine's own disk; the sheet is a filled one.

#include "SheetPage.h"
#include "SheetStore.h"
#include "TApplication.h"
#include "TSheetSession.h"
#include "TSheetWindow.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TSheetState filledSheet(const QList<TSheetMaterial>& list)
{
    const QList<QString> keys = KeysOf(list);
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

void KeystrokeInName(benchmark::State& state)
{
    QTemporaryDir folder;
    const QList<TSheetMaterial> list = SheetMaterials();
    TSheetSession session(folder.path(), KeysOf(list));
    TSheetWindow sheet(list, session, folder.path());
    QString name = QStringLiteral("Ελένη Παππά");
    for (auto _ : state) {
        name += QLatin1Char('a');
        sheet.NameEdit->setText(name);
        if (name.size() > 200)
            name.chop(190);
    }
    session.Finish();
}

void StateWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.json"));
    TSheetState sheet = filledSheet(SheetMaterials());
    for (auto _ : state) {
        sheet.Name += QLatin1Char('a'); // a keystroke in the name
        if (!WriteSheetFile(path, sheet.ToJson()).isEmpty())
            state.SkipWithError("the state file could not be written");
        sheet.Name.chop(1);
    }
}

void ObservationToFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QList<TSheetMaterial> list = SheetMaterials();
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<TSheetSession>(folder.path(), KeysOf(list));
        state.ResumeTiming();
        session->Observer().CircuitShows({"CMCopper", true, true});
        session->Finish();
        state.PauseTiming();
        QFile::remove(session->Path());
        session.reset();
        state.ResumeTiming();
    }
}

void PdfWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    const QList<TSheetMaterial> list = SheetMaterials();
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

BENCHMARK(KeystrokeInName)->Unit(benchmark::kMicrosecond);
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
