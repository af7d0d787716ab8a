#pragma once

// The windows a problem opens beside it: the worksheet in its three modes and the graphsheet.

#include "practice/ProblemRun.h"

namespace marovin {

class frmMain;

class AidWindows final : public EquationWindows {
public:
    explicit AidWindows(frmMain& main) : m_main(main) {}

    EquationWindow NewWorksheet(std::int16_t mode, const QString& questionText,
                                std::function<frmProb*()> problemWindow) override;
    EquationWindow NewGraphsheet(std::function<frmProb*()> problemWindow) override;

private:
    frmMain& m_main;
};

} // namespace marovin
