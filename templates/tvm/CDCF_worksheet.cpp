#include "CDCF.h"

namespace marovin {

// The worksheet declarations and solving of the cash-flow sub-topics join with the formula
// pictures; until then a worksheet opened on these problems shows no variables.
void CDCF::DisplayEquation(EquationForm&) {}

void CDCF::SolveEquation(EquationForm&, std::vector<CForVar>&) {}

} // namespace marovin
