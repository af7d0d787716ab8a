// Tools > Generate Test on 32,760 problems (every served template in turn, seed 45), offscreen:
// the generation, and the student's wait from its last problem until the Generated Test window
// is up with its first page drawn. The times are wall-clock times.
//   BM_GenerateTest: the problems made and written as text, alone (no progress window).
//   BM_GeneratedTestWindowUp: the command's steps one after another, as GenerateTestCommand
//     takes them: the progress window up, the problems made with the window following each, the
//     text read back from its files and joined, the text window made and shown, the progress
//     window kept until the text window is on the screen and active. Its time runs from the last
//     problem made (the generation's last progress report) to the moment the view has painted
//     its first page (its first paint event handled): all the student waits for after the last
//     problem. Its counters:
//       generation_s  from the generation's start to its last problem, the progress window
//                     following every problem, as the student watches it;
//       wait_share    that wait as a share of generation_s;
//       whole_s       from the last problem until the whole text is in the view, which takes it
//                     a part at a time once the first page is drawn, while the window takes input.
//
// Measured on 17 December 2026 from the default preset's build (RelWithDebInfo, GCC 12.2, Qt
// 6.4.2, Debian 12, offscreen) on an 8-core virtual machine that other builds held at a load of
// 0.7 to 1.8, six runs of three iterations each:
//   the generation alone                          0.60 to 0.96 s
//   the generation with its progress window       0.73 to 1.05 s
//   the wait, last problem to first page drawn    0.087 to 0.130 s (10.8% to 12.5% of the
//                                                 generation with its progress window)
//   the whole text in the view, from the last     1.7 to 2.3 s, the window taking input all the
//   problem                                       while
// Timed step by step in two more runs (when the wait came to 0.18 s), reading the text back from
// its two files took 0.03 to 0.11 s and joining it into one 0.03 to 0.12 s, against 0.018 to
// 0.037 s from the call that makes the text window to its first page drawn.
// Under Xvfb with openbox (QT_QPA_PLATFORM=xcb), where the window manager maps the window and
// makes it active: the generation with its progress window 0.97 s, the wait 0.128 s (13%), the
// whole text 2.1 s.
// The window that laid the whole text out in a QTextEdit before it was shown, timed from the call
// that made it (the text already joined) until it was on the screen, active and its first page
// drawn, in two runs: 1.36 s against a generation alone of 0.70 s, and 1.89 s against 1.04 s,
// about twice the generation.

#include "GeneratedTests.h"
#include "widgets/TextWindow.h"
#include "widgets/frmGuage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace bench_generate {
namespace {

using namespace marovin;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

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
    const CTemplate set = bench::EveryServedTemplateInTurn(state.range(0));
    QWidget main;
    main.resize(1024, 768);
    main.show();
    QCoreApplication::processEvents();
    double generation = 0;
    double waited = 0;
    double whole = 0;
    for (auto _ : state) {
        SeedRandom(45);
        // GenerateTestCommand's steps, one for one.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frmGuage gauge(&main);
        gauge.setFormTitle(QStringLiteral("Generating Test"));
        gauge.ShowWhileBusy();
        // The generation reports each problem once it is made; the last report is the last
        // problem's, and from there the student waits.
        Clock::time_point lastProblem;
        const auto progress = [&gauge, &lastProblem](std::int16_t percent) {
            lastProblem = Clock::now();
            gauge.setProgressText(QString::fromStdString(ProgressText(percent)));
            gauge.setProgressValue(percent);
            gauge.Refresh();
        };
        const auto start = Clock::now();
        const std::optional<ExportedText> text =
            GenerateTestText(set, GetClassFromTemplate, progress);
        if (!text) {
            state.SkipWithError("the test could not be generated");
            break;
        }
        const std::unique_ptr<TextWindow> window(ShowTextWindow(
            &main, QStringLiteral("Generated Test"), QByteArray::fromStdString(text->Joined())));
        const Paints painted(*window->txtView()->viewport());
        gauge.WaitUntilUp(*window);
        // Drawn on the way, as the window came up; the wait is for a window system that is
        // slower to say so.
        QElapsedTimer limit;
        limit.start();
        while (painted.Count() == 0 && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        const auto up = Clock::now();
        if (painted.Count() == 0) {
            state.SkipWithError("the window never drew its first page");
            break;
        }
        state.SetIterationTime(Seconds(up - lastProblem));
        generation += Seconds(lastProblem - start);
        waited += Seconds(up - lastProblem);
        gauge.hide();
        QApplication::restoreOverrideCursor();
        while (!window->Whole() && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        whole += Seconds(Clock::now() - lastProblem);
    }
    state.counters["generation_s"] =
        benchmark::Counter(generation, benchmark::Counter::kAvgIterations);
    state.counters["wait_share"] = benchmark::Counter(generation > 0 ? waited / generation : 0);
    state.counters["whole_s"] = benchmark::Counter(whole, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GeneratedTestWindowUp)
    ->Arg(32760)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace bench_generate
