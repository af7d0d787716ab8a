#pragma once

// The fixture of the graphsheet tests on drawn problems: a main window at a fixed size, a problem
// of a served sub-topic drawn from a fixed seed as the problem window draws it, and its
// graphsheet. Only the window tests include it.

#include "core/CNameList.h"
#include "core/CForVar.h"
#include "core/Globals.h"
#include "core/ProblemRunner.h"
#include "core/TemplateClass.h"
#include "platform/Random.h"
#include "shell/frmMain.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/Pause.h"
#include "worksheet/frmGraph.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marovin::test {

class DrawnGraphsheet : public MarovinTest {
protected:
    DrawnGraphsheet() {
        KeepSettingsIn(folder.path());
        G().runMode = RunMode::Practice;
        main.resize(1000, 700);
        main.show();
    }
    ~DrawnGraphsheet() override { delete graph.data(); }

    // A problem of `id` in `wording`, drawn from `seed` as the problem window draws it. The
    // graphsheet of the problem before goes first, with the template it worked.
    void Draw(std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        delete graph.data();
        SeedRandom(seed);
        problem = GetClassFromTemplate(id);
        problem->SetListObject(&names);
        problem->setTemplateId(id);
        RunNewProblem(*problem, wording);
    }

    // The graphsheet of the problem drawn last.
    frmGraph& OpenGraph() {
        TemplateClass* t = problem.get();
        graph = new frmGraph(
            main, [t] { return t; }, [] { return nullptr; });
        problem->DisplayEquation(*graph);
        return *graph;
    }

    // A problem drawn and its graphsheet.
    frmGraph& Open(std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        Draw(id, wording, seed);
        return OpenGraph();
    }

    // The names of the inputs `g` offers as its axis, in the order of its options.
    static std::vector<std::string> Offered(const frmGraph& g) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            names.push_back(g.Vars()[g.OptionVar(i)].varName());
        }
        return names;
    }

    TempFolder folder;
    frmMain main;
    CNameList names;
    std::unique_ptr<TemplateClass> problem;
    QPointer<frmGraph> graph;
    ScopedPause noWait{[](int) {}};
};

} // namespace marovin::test
