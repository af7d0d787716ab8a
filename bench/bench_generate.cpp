// Tools > Generate Test on 32,760 problems (every served template in turn, seed 45), offscreen:
// the generation itself, and what follows its last problem until the Generated Test window is
// up, its first page drawn. The times are wall-clock times.
//   BM_GenerateTest: the problems made and written as text, as the command makes them.
//   BM_GeneratedTestWindowUp: with the progress window up, from the call that makes the text
//     window to the moment the window is on the screen, active and its view has painted its
//     first page (the view's first paint event handled): the time the student waits after the
//     last problem. The counter whole_s: from the same call until the whole text is in the
//     view, which takes it a part at a time once the first page is drawn, while the window
//     takes input.
//
// Measured on 17 December 2026 from the default preset's build (RelWithDebInfo, GCC 12.2, Qt
// 6.4.2, Debian 12, offscreen) on an 8-core virtual machine that other builds held at a load of
// 3 to 4.5, two runs of three iterations each:
//   the generation                        0.69 and 0.80 s
//   the window up, first page drawn       0.026 and 0.026 s (3.8% and 3.3% of the generation)
//   the whole text in the view            2.1 and 2.4 s, the window taking input all the while
// Under Xvfb with openbox (QT_QPA_PLATFORM=xcb), where the window manager maps the window and
// makes it active: the generation 0.99 s, the window up 0.046 s (4.7%), the whole text 2.1 s.
// The window that laid the whole text out in a QTextEdit before it was shown, measured the same
// way (until on the screen, active and its first page drawn) in two runs between: 1.36 s
// against a generation of 0.70 s, and 1.89 s against 1.04 s, about twice the generation.

#include "GeneratedTests.h"
#include "widgets/TextWindow.h"
#include "widgets/frmGuage.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <memory>

namespace bench_generate {
namespace {

using namespace marovin;

void BM_GenerateTest(benchmark::State& state) {
    bench::StartApplication();
    const CTemplate set = bench::EveryServedTemplateInTurn(state.range(0));
    for (auto _ : state) {
        SeedRandom(45);
        std::optional<ExportedText> text = GenerateTestText(set, GetClassFromTemplate, {});
        if (!text) {
            state.SkipWithError("the test could not be generated");
            break;
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateTest)->Arg(32760)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

// Counts the paint events a widget has received.
class Paints final : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        m_count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int m_count = 0;
};

void BM_GeneratedTestWindowUp(benchmark::State& state) {
    bench::StartApplication();
    const QByteArray text = QByteArray::fromStdString(bench::GeneratedTest(state.range(0)));
    QWidget main;
    main.resize(1024, 768);
    main.show();
    QCoreApplication::processEvents();
    double whole = 0;
    for (auto _ : state) {
        frmGuage gauge(&main);
        gauge.setFormTitle(QStringLiteral("Generating Test"));
        gauge.ShowWhileBusy();
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<TextWindow> window(
            ShowTextWindow(&main, QStringLiteral("Generated Test"), text));
        const Paints painted(*window->txtView()->viewport());
        gauge.WaitUntilUp(*window);
        // Drawn on the way, as the window came up; the wait is for a window system that is
        // slower to say so.
        QElapsedTimer limit;
        limit.start();
        while (painted.Count() == 0 && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        const auto up = std::chrono::steady_clock::now();
        if (painted.Count() == 0) {
            state.SkipWithError("the window never drew its first page");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(up - start).count());
        gauge.hide();
        while (!window->Whole() && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["whole_s"] = benchmark::Counter(whole, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GeneratedTestWindowUp)
    ->Arg(32760)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace bench_generate
