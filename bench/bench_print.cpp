// Printing a long text as a text window's Print button does: a generated test of 32,760
// problems (every served template in turn, with their tables and options, then the answer
// list), laid out on an A4 printer at 1200 dpi and printed into a PDF file, offscreen. The time
// is the process's CPU time (user and system) for the whole print.
//
// The program of 7d1ebf9 printed the same text (seed 45: 32,760 problems, 6,274 pages) in a
// median 23.2 s of CPU (user and system, the print alone), against 14.4 s for this one's: five
// prints of each taken in turn, old and new, each pinned to one core of an 8-core machine then
// under a load of about 9 from other work, from a test program that calls PrintPlainText as this
// bench does (without the desktop look). That program let a heading stand across the foot of a
// page and printed it again on the next: 15 of this text's headings twice; this one, each once.

#include "core/CTemplate.h"
#include "platform/Random.h"
#include "practice/TextExport.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/DesktopLook.h"
#include "widgets/TextPrinter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace marovin;

// The program's one application, made on first use: offscreen unless QT_QPA_PLATFORM says
// otherwise. It lives until the process ends.
void StartApplication() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "marovin_bench";
        static char* argv[] = {name, nullptr};
        auto* made = new QApplication(argc, argv);
        UseDesktopLook(*made);
        return made;
    }();
    benchmark::DoNotOptimize(app);
}

// A generated test of `count` problems as Tools > Generate Test writes it for its Print button.
QString GeneratedTest(std::int64_t count) {
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    CTemplate set;
    for (std::int64_t n = 0; n < count; ++n) {
        set.AddTemplate(ids[static_cast<std::size_t>(n) % ids.size()]);
    }
    SeedRandom(45);
    const std::optional<ExportedText> text = GenerateTestText(set, GetClassFromTemplate, {});
    if (!text) {
        throw std::runtime_error("the test could not be generated");
    }
    const std::string joined = text->Joined();
    return QString::fromLatin1(joined.data(), static_cast<qsizetype>(joined.size()));
}

void BM_PrintGeneratedTest(benchmark::State& state) {
    StartApplication();
    const QString text = GeneratedTest(state.range(0));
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
