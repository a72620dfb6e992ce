// SPDX-License-Identifier: GPL-3.0-or-later
// What the workbench's drawing costs: one hand-move step, a full repaint and a switch flip, each
// with a crowd of 10, 100 or 1000 strips lying on the workbench.
//
// The laboratory window is the real one, shown on Qt's offscreen platform; the pointer's moves
// and clicks are real mouse events sent to the workbench's viewport. The window is 1024 x 768
// pixels; the crowd lies at random (same seed every run) below a band at the top in which the
// moved object travels alone, so a step repaints the same area whatever the crowd.

#include "Services.h"
#include "TApplication.h"
#include "TScrollBox.h"
#include "UBrenvikForm.h"
#include "UMatterials5.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <qpa/qplatformbackingstore.h>
#include <random>

using toolkit::TGraphicControl;
using toolkit::TScrollBox;

namespace {

class SilentPlayer final : public toolkit::ISoundPlayer
{
public:
    void PlaySync(const QString&) override {}
    void Stop() override {}
};

class CountingMessageBox final : public toolkit::IMessageBox
{
public:
    void ShowMessage(const QString&) override { ++count; }
    int count = 0;
};

TBrenvikForm* g_form = nullptr;

const TSampleKind& copper()
{
    for (const TSampleKind& kind : SampleKinds()) {
        if (kind.Create == &TCopper::Create)
            return kind;
    }
    std::abort();
}
CountingMessageBox* g_messages = nullptr;

constexpr QSize WindowSize{1024, 768};
constexpr int LaneHeight = 200; // holds the circuit (184 pixels high) with room to spare
constexpr int StepPixels = 5;

enum class Moved
{
    Strip,
    Circuit
};
enum class Flush
{
    Now,
    EventLoop
};

/// The workbench after a clean, with the crowd spread on it and every repaint done.
class Workbench
{
public:
    explicit Workbench(int crowd)
    {
        g_form->CleanSBClick();
        QCoreApplication::processEvents();
        m_box = g_form->ScrollBox;
        m_origin = m_box->viewport()->mapToGlobal(QPoint(0, 0));

        // Every kind in turn, as a class would fill the bench.
        const auto kinds = SampleKinds();
        std::mt19937 random(20240601);
        const QSize area = m_box->viewport()->size();
        for (int i = 0; i < crowd; ++i) {
            g_form->CMSampleClick(kinds[i % kinds.size()]);
            TGraphicControl* strip = m_box->Controls().back();
            std::uniform_int_distribution<int> x(0, area.width() - strip->Width());
            std::uniform_int_distribution<int> y(LaneHeight, area.height() - strip->Height());
            strip->SetLeft(x(random));
            strip->SetTop(y(random));
        }
        settle();
    }

    TScrollBox& box() const { return *m_box; }

    /// Places a new object of @p kind in the lane and returns it.
    TGraphicControl* put(Moved kind)
    {
        if (kind == Moved::Circuit) {
            g_form->CMCircuitClick(); // at (1, 1), sent to the back
            return m_box->Controls().front();
        }
        g_form->CMSampleClick(copper());
        TGraphicControl* strip = m_box->Controls().back();
        strip->SetLeft(500);
        strip->SetTop(80);
        return strip;
    }

    void settle() const
    {
        QCoreApplication::processEvents();
        m_box->FlushInvalid();
    }

    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::MouseButtons buttons) const
    {
        QMouseEvent event(type, at, m_origin + at, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box->viewport(), &event);
    }

    /// What the workbench shows: its part of the window's backing store, where it paints.
    QImage shown() const
    {
        QWidget* window = m_box->window();
        const QImage store = window->backingStore()->handle()->toImage();
        const QRect area(m_box->viewport()->mapTo(window, QPoint(0, 0)), m_box->viewport()->size());
        return store.copy(area).convertToFormat(QImage::Format_RGB32);
    }

    /// The whole workbench painted from scratch, to compare the incremental repaints with.
    QImage repaintedFromScratch() const
    {
        return m_box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    TScrollBox* m_box = nullptr;
    QPoint m_origin;
};

QPoint middle(const toolkit::TRect& rect)
{
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

bool imagesLoaded(benchmark::State& state)
{
    if (g_messages->count == 0)
        return true;
    state.SkipWithError("a picture did not load");
    return false;
}

/// One step of a hand-move: the pointer moves by a few pixels with the left button held, the
/// object follows, and the area it left and the area it reached are repainted.
void HandMoveStep(benchmark::State& state, Moved kind, Flush flush)
{
    Workbench bench(static_cast<int>(state.range(0)));
    TGraphicControl* moved = bench.put(kind);
    bench.settle();
    // Grabbed on the strip's middle, or on the circuit's battery, which starts its hand-move.
    const QPoint grab = kind == Moved::Circuit
                            ? moved->BoundsRect().topLeft() + middle(TTestCircuit::BatteryRect)
                            : moved->BoundsRect().center();
    const int startLeft = moved->Left();
    bench.mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    bench.settle();

    QPoint at = grab;
    int dx = StepPixels;
    for (auto _ : state) {
        at.rx() += dx;
        dx = -dx;
        bench.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        if (flush == Flush::Now)
            bench.box().FlushInvalid();
        else
            QCoreApplication::processEvents();
    }

    // The object must have followed the pointer, and the repaints left what a repaint from
    // scratch shows; otherwise the figures measured something else.
    const bool followed = moved->Left() == startLeft + (at.x() - grab.x());
    const bool exact = bench.shown() == bench.repaintedFromScratch();
    bench.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    bench.settle();
    if (!imagesLoaded(state))
        return;
    if (!followed)
        state.SkipWithError("the object did not follow the pointer");
    else if (!exact)
        state.SkipWithError("the step's repaint differs from a full repaint");
    state.counters["repainted_px"] =
        static_cast<double>((moved->Width() + StepPixels) * moved->Height());
}

/// The whole workbench invalidated and repainted: what a scroll or a clean costs.
void FullRepaint(benchmark::State& state)
{
    Workbench bench(static_cast<int>(state.range(0)));
    TScrollBox& box = bench.box();
    const QRect all = box.viewport()->rect();
    for (auto _ : state) {
        box.InvalidateRect(all);
        box.FlushInvalid();
    }
    if (!imagesLoaded(state))
        return;
    QImage blank(all.size(), QImage::Format_RGB32);
    blank.fill(box.Color());
    if (bench.shown() == blank)
        state.SkipWithError("the repaint left the workbench blank");
    state.counters["repainted_px"] = static_cast<double>(all.width() * all.height());
}

/// A click on the circuit's switch: the circuit redraws itself at once and shows it; the click
/// sound is silent here.
void SwitchFlip(benchmark::State& state)
{
    Workbench bench(static_cast<int>(state.range(0)));
    auto* circuit = static_cast<TTestCircuit*>(bench.put(Moved::Circuit));
    bench.settle();
    const QPoint rocker = circuit->BoundsRect().topLeft() + middle(TTestCircuit::SwitchRect);
    const bool wasOn = circuit->SwitchOn();
    std::int64_t flips = 0;
    for (auto _ : state) {
        bench.mouse(QEvent::MouseButtonPress, rocker, Qt::LeftButton, Qt::LeftButton);
        bench.mouse(QEvent::MouseButtonRelease, rocker, Qt::LeftButton, Qt::NoButton);
        bench.box().FlushInvalid();
        ++flips;
    }
    if (!imagesLoaded(state))
        return;
    if (circuit->SwitchOn() != (wasOn != (flips % 2 == 1)))
        state.SkipWithError("a click missed the switch");
    state.counters["repainted_px"] = static_cast<double>(circuit->Width() * circuit->Height());
}

void Crowds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10)->Arg(100)->Arg(1000)->ArgName("strips")->Unit(benchmark::kMicrosecond);
}

} // namespace

// The step's repaint asked for at once; then the same step through the event loop, as the
// program runs it, with the posted repaint.
BENCHMARK_CAPTURE(HandMoveStep, strip, Moved::Strip, Flush::Now)->Apply(Crowds);
BENCHMARK_CAPTURE(HandMoveStep, circuit, Moved::Circuit, Flush::Now)->Apply(Crowds);
BENCHMARK_CAPTURE(HandMoveStep, strip_frame, Moved::Strip, Flush::EventLoop)->Apply(Crowds);
BENCHMARK_CAPTURE(HandMoveStep, circuit_frame, Moved::Circuit, Flush::EventLoop)->Apply(Crowds);
BENCHMARK(FullRepaint)->Apply(Crowds);
BENCHMARK(SwitchFlip)->Apply(Crowds);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    toolkit::Services::SetSound(std::make_unique<SilentPlayer>());
    auto messages = std::make_unique<CountingMessageBox>();
    g_messages = messages.get();
    toolkit::Services::SetMessageBox(std::move(messages));

    TBrenvikForm form;
    g_form = &form;
    form.resize(WindowSize);
    form.show();
    QElapsedTimer waited;
    waited.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
