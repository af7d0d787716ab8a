// Printing a long text as a text window's Print button does: a generated test of 32,760
// problems (every served template in turn, with their tables and options, then the answer
// list), laid out on an A4 printer at 1200 dpi and printed into a PDF file, offscreen. The time
// is the process's CPU time (user and system) for the whole print.
//
// What this code does, measured on 16 December 2026 from the default preset's build
// (RelWithDebInfo, GCC 12.2, Qt 6.4.2, Debian 12) on an 8-core 2.1 GHz virtual machine that other
// builds held at a load of about 10: the print of the 32,760-problem text (seed 45) took 11.3,
// 11.4 and 14.2 s of CPU in three runs, and 88.80 G instructions from the call of PrintPlainText
// to its return, counted by valgrind 3.19 (the count, unlike the seconds, does not move with the
// machine's load):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='marovin::PrintPlainText*'
//       build/bench/marovin_bench --benchmark_filter=BM_PrintGeneratedTest
// (about 20 minutes under valgrind). No earlier program's figure stands beside these: none was
// measured under the same conditions.

#include "GeneratedTests.h"
#include "widgets/TextPrinter.h"

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

namespace bench_print {
namespace {

using namespace marovin;

void BM_PrintGeneratedTest(benchmark::State& state) {
    bench::StartApplication();
    const std::string generated = bench::GeneratedTest(state.range(0));
    const QString text =
        QString::fromLatin1(generated.data(), static_cast<qsizetype>(generated.size()));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("test.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!PrintPlainText(printer, QStringLiteral("Generated Test"), text)) {
            state.SkipWithError("the print failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrintGeneratedTest)
    ->Arg(32760)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace bench_print
