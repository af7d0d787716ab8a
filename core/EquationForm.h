#pragma once

// What a problem template asks of the worksheet and the graphsheet. A template's
// DisplayEquation declares the formula picture, then one variable per AddVarAndResource (or
// AddVarAndImage) call, given values first and the unknown last, then SetGrid where it has a
// table, then Titles, and ends with Show. Its SolveEquation reads the inputs from the window's
// variables by their position in that declaration order (from 1) and reports each result by
// name through AssignVal. Neither ever changes the template's own fields, so the problem's
// correct answer stays as drawn whatever the student does on the worksheet.

#include "core/Variant.h"

#include <cstdint>
#include <string>

namespace marovin {

class CWorkGrid;

// What the student is told of a help or text page a problem does not have (a plain box), and of a
// worksheet it does not have (the worksheet, the graphsheet, ZavAide and ZavDoc; an information
// box).
inline constexpr const char* kNotAvailable = "This option is not available";
inline constexpr const char* kWorksheetNotAvailable = "Not available";

class EquationForm {
public:
    virtual ~EquationForm() = default;

    // A resource id is a number (a variable picture, 101 to 1031) or a text (a formula picture
    // such as "XDCF_SFV1", or a picture file path).
    virtual void AddVarAndResource(const std::string& varName, const Variant& varVal,
                                   std::int16_t varType, std::int16_t varDecimal, bool varSolve,
                                   const Variant& varLBound, const Variant& varUBound,
                                   const Variant& varIncrement, const std::string& prefix,
                                   const std::string& suffix, const Variant& resourceId,
                                   std::int16_t displayMode) = 0;
    virtual void AddVarAndImage(const std::string& varName, const Variant& varVal,
                                std::int16_t varType, std::int16_t varDecimal, bool varSolve,
                                const Variant& varLBound, const Variant& varUBound,
                                const Variant& varIncrement, const std::string& prefix,
                                const std::string& suffix, const std::string& Filename,
                                std::int16_t displayMode) = 0;
    virtual void SetFormulaResourceId(const Variant& resourceId) = 0;
    virtual void SetFormulaImage(const std::string& Filename) = 0;
    // The window keeps a reference: the grid must outlive it (the template owns it).
    virtual void SetGrid(const CWorkGrid& gridObj) = 0;
    virtual void Titles(const std::string& title, const std::string& titleY) = 0;
    // The first variable whose name equals varName exactly takes the value; no match, no change.
    virtual void AssignVal(const std::string& varName, const Variant& varVal) = 0;
    virtual void Show() = 0;

    // For the graphsheet alone (a worksheet has no use for them), after the variable's
    // declaration. While a graph moves varName, partnerName takes total less its value: two
    // shares of one whole that must keep adding to it.
    virtual void PlotPartner(const std::string& /*varName*/, const std::string& /*partnerName*/,
                             double /*total*/) {}
    // True while a solve is one point of a graph. A sheet then leaves a figure without a value
    // unreported (a month past the term), where the worksheet explains it with a message, which
    // leaves the point out; and it reports the figures it rounds for its boxes as worked.
    virtual bool Plotting() const { return false; }
    // While a point of a graph is solved, the name of the input the graph moves; empty
    // otherwise. A sheet that takes a figure as given which the question itself works from the
    // other inputs (a price from the coupon, the term and the yield) works it from them while a
    // graph moves one of those, so that every point of the line is a problem of its own.
    virtual std::string PlottedVariable() const { return {}; }
};

} // namespace marovin
