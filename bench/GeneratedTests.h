#pragma once

// What the benchmarks of the windows share: the program's one application, offscreen, and a
// generated test as Tools > Generate Test writes it.

#include "core/CTemplate.h"
#include "platform/Random.h"
#include "practice/TextExport.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/DesktopLook.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace marovin::bench {

// The program's one application, made on first use: offscreen unless QT_QPA_PLATFORM says
// otherwise. It lives until the process ends.
inline void StartApplication() {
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

// A set of `count` problems: every served template in turn.
inline CTemplate EveryServedTemplateInTurn(std::int64_t count) {
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    CTemplate set;
    for (std::int64_t n = 0; n < count; ++n) {
        set.AddTemplate(ids[static_cast<std::size_t>(n) % ids.size()]);
    }
    return set;
}

// A generated test of `count` problems (seed 45), questions and answer list joined.
inline std::string GeneratedTest(std::int64_t count) {
    const CTemplate set = EveryServedTemplateInTurn(count);
    SeedRandom(45);
    const std::optional<ExportedText> text = GenerateTestText(set, GetClassFromTemplate, {});
    if (!text) {
        throw std::runtime_error("the test could not be generated");
    }
    return text->Joined();
}

} // namespace marovin::bench
