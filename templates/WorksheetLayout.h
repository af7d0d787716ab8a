#pragma once

// How a family declares its worksheets as data and reads them back to solve.
//
// Declaring: a family keeps a catalogue of its worksheet variables (one WorksheetVar per
// quantity, built with Var() and the chained setters below), and each row of its sub-topic table
// names a Sheet: the formula picture, the keys of the given variables and the keys of the
// variables solved for, in declaration order. The kit turns a sheet into a WorksheetLayout and
// declares it (DeclareWorksheet): formula, variables, grid, titles, Show.
//
// Solving: SolveEquation reads the inputs through SheetFigures, by name or by their position in
// that order (from 1), and reports each result by name; the variable the problem asks for goes
// last, since the graphsheet plots the last value a solve reports. A solve never writes to the
// template, so a worksheet or a plot never changes the problem or its answers.

#include "core/CForVar.h"
#include "core/EquationForm.h"
#include "core/Variant.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CWorkGrid;
class EquationForm;

// A whole-number bound or step as the window is handed it: a 16-bit integer. Fractional ones go
// over as doubles (0.1), and the window keeps the type it is given.
inline Variant WholeBound(int value) {
    return static_cast<std::int16_t>(value);
}

// One variable as a template declares it: the twelve arguments of AddVarAndResource, or of
// AddVarAndImage where the family's pictures are files.
struct WorksheetVar {
    std::string name;
    Variant value;
    std::int16_t type = CForVar::kDecimal;
    std::int16_t decimals = 2;
    bool solve = false;
    Variant lower;
    Variant upper;
    Variant step;
    std::string prefix;
    std::string suffix;
    Variant picture; // a picture number or name, or the name of a picture file
    std::int16_t displayMode = 1;
    // The share a graph of the variable moves with it (PlotPartner).
    std::string plotPartner;
    double plotTotal = 0.0;

    // A whole number: no decimals.
    WorksheetVar& Whole() {
        type = CForVar::kWhole;
        decimals = 0;
        return *this;
    }
    WorksheetVar& Decimals(std::int16_t count) {
        decimals = count;
        return *this;
    }
    WorksheetVar& Bounds(Variant from, Variant to) {
        lower = std::move(from);
        upper = std::move(to);
        return *this;
    }
    WorksheetVar& Step(Variant by) {
        step = std::move(by);
        return *this;
    }
    WorksheetVar& Prefix(std::string text) {
        prefix = std::move(text);
        return *this;
    }
    WorksheetVar& Suffix(std::string text) {
        suffix = std::move(text);
        return *this;
    }
    // A picture by its number among the program's resources (passed as a 16-bit integer), or by
    // its name.
    WorksheetVar& Picture(int number) {
        picture = static_cast<std::int16_t>(number);
        return *this;
    }
    WorksheetVar& Picture(std::string pictureName) {
        picture = std::move(pictureName);
        return *this;
    }
    // Kept off the graphsheet's choice of axis.
    WorksheetVar& NotPlottable() {
        displayMode = CForVar::kNotPlottable;
        return *this;
    }
    // A graph of the variable moves `partner` with it, so that the two add to `total`.
    WorksheetVar& PlotPartner(std::string partner, double total) {
        plotPartner = std::move(partner);
        plotTotal = total;
        return *this;
    }
};

// A decimal variable with two decimals, display mode 1; the setters above do the rest.
WorksheetVar Var(std::string name, Variant value);
// A variable named by a whole number, as several families name theirs ("0" to "49").
WorksheetVar Var(int number, Variant value);

// The variable as one solved for: it shows "?" until solved, and its bounds and step, never
// shown since a solved box can be neither edited nor stepped, are 0.
WorksheetVar Solved(WorksheetVar var);

// A variable of a sheet by the family's key, with what this sheet declares differently from the
// family's catalogue: another picture, other bounds, step, decimals, prefix or suffix.
class SheetVar {
public:
    SheetVar(int key) : m_key(key) {} // NOLINT: a bare key reads best in the tables
    // With the picture this sheet shows it by: a number, or a name.
    SheetVar(int key, int picture) : m_key(key), m_picture(static_cast<std::int16_t>(picture)) {}
    SheetVar(int key, const char* picture) : m_key(key), m_picture(std::string(picture)) {}

    SheetVar& Lower(Variant bound) {
        m_lower = std::move(bound);
        return *this;
    }
    SheetVar& Upper(Variant bound) {
        m_upper = std::move(bound);
        return *this;
    }
    SheetVar& Bounds(Variant from, Variant to) {
        return Lower(std::move(from)).Upper(std::move(to));
    }
    SheetVar& Step(Variant by) {
        m_step = std::move(by);
        return *this;
    }
    SheetVar& Decimals(std::int16_t count) {
        m_decimals = count;
        return *this;
    }
    SheetVar& Suffix(std::string text) {
        m_suffix = std::move(text);
        return *this;
    }
    SheetVar& Prefix(std::string text) {
        m_prefix = std::move(text);
        return *this;
    }

    int key() const { return m_key; }
    // The catalogue's variable as this sheet declares it.
    WorksheetVar Applied(WorksheetVar var) const;

private:
    int m_key;
    Variant m_picture;
    Variant m_lower;
    Variant m_upper;
    Variant m_step;
    std::optional<std::int16_t> m_decimals;
    std::optional<std::string> m_suffix;
    std::optional<std::string> m_prefix;
};

// Wording numbers as a set of bits: bit w for wording w.
using WordingSet = std::uint32_t;
inline constexpr WordingSet kEveryWording = ~WordingSet{0};
constexpr WordingSet Wordings(std::initializer_list<int> numbers) {
    WordingSet set = 0;
    for (const int w : numbers) {
        set |= WordingSet{1} << w;
    }
    return set;
}

// The worksheet of a sub-topic, or of some of its wordings where the worksheet follows what the
// question states. A sub-topic's sheets are tried in order: the first whose wordings hold the
// problem's is declared, so a sheet for every wording goes last.
class Sheet {
public:
    // No worksheet (see NotAvailable).
    Sheet() = default;
    Sheet(std::string formulaPicture, std::vector<SheetVar> givenVars,
          std::vector<SheetVar> foundVars, WordingSet forWordings = kEveryWording)
        : formula(std::move(formulaPicture)), given(std::move(givenVars)),
          found(std::move(foundVars)), wordings(forWordings) {}

    // The family's table goes beside the variables (the family's FillGrid).
    Sheet& WithGrid() {
        grid = true;
        return *this;
    }
    // The second title; the first is always empty.
    Sheet& TitleY(std::string title) {
        titleY = std::move(title);
        return *this;
    }

    bool Serves(std::int16_t wording) const {
        return wording >= 0 && wording < 32 && (wordings >> wording & 1U) != 0;
    }

    std::string formula;
    std::vector<SheetVar> given;
    std::vector<SheetVar> found;
    WordingSet wordings = kEveryWording;
    bool grid = false;
    std::string titleY;
    bool declined = false; // no worksheet: kWorksheetNotAvailable
};

// The plain box with kNotAvailable (core/EquationForm.h), for a page the problem lacks.
void SayNotAvailable();

// A sub-topic without a worksheet: asking for one says kWorksheetNotAvailable and shows no window.
Sheet NotAvailable();

// The whole number nearest x, halves to the even neighbour, or nothing where T cannot hold it.
template <typename T> std::optional<T> WholeOf(double x) {
    const double rounded = std::nearbyint(x);
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max()))) {
        return std::nullopt;
    }
    return static_cast<T>(rounded);
}

// How a family names its pictures.
enum class SheetPictures {
    Resources,  // picture numbers and formula names among the program's resources
    AideFiles,  // names of pictures in the aide folder, declared as resources by their path
    AideImages, // names of picture files in the aide folder, declared as images
};

// A worksheet ready to declare.
struct WorksheetLayout {
    Variant formula;
    std::vector<WorksheetVar> vars; // in declaration order: the givens, then the ones solved for
    const CWorkGrid* grid = nullptr;
    std::string titleY;
    bool images = false; // formula and variable pictures are files (SetFormulaImage and
                         // AddVarAndImage)
};

// Formula, variables, grid, titles, then Show.
void DeclareWorksheet(EquationForm& frm, const WorksheetLayout& layout);
// No worksheet for this sub-topic: the information box kWorksheetNotAvailable, and no window. The
// caller that set the busy pointer sets it back.
void DeclineWorksheet();
// A picture name as the family's pictures are named: in the aide folder, with ".wmf" added for
// AideFiles. A picture number stays as it is.
Variant PicturePath(const Variant& picture, SheetPictures pictures);

// The worksheet figures by their position in the declaration order or by name, and the window to
// report the results to by name.
class SheetFigures {
public:
    SheetFigures(EquationForm& frm, const std::vector<CForVar>& vars) : m_frm(frm), m_vars(vars) {}

    // The window has always declared the item; were it missing, 0 is read rather than reaching
    // past the list.
    double Value(std::size_t position) const;
    float Single(std::size_t position) const { return static_cast<float>(Value(position)); }
    // A whole number as the procedures take it, halves to the even neighbour.
    std::int16_t Whole(std::size_t position) const;
    // The figure of the first item of that name; 0 where the sheet has none.
    double Value(const std::string& name) const;
    float Single(const std::string& name) const { return static_cast<float>(Value(name)); }
    std::int16_t Whole(const std::string& name) const;
    // The same, or nothing where no 16-bit number holds the figure (the graphsheet may sample
    // anywhere on its axis).
    std::optional<std::int16_t> WholeInRange(std::size_t position) const {
        return WholeOf<std::int16_t>(Value(position));
    }
    std::optional<std::int16_t> WholeInRange(const std::string& name) const {
        return WholeOf<std::int16_t>(Value(name));
    }

    // The solve is one point of a graph (EquationForm::Plotting).
    bool Plotting() const;
    // The input the graph moves for that point (EquationForm::PlottedVariable).
    std::string PlottedVariable() const;

    void Report(const std::string& name, float value) const;
    void Report(int number, float value) const { Report(std::to_string(number), value); }
    // Worked in double, reported as the single every figure of a sheet is.
    void Report(const std::string& name, double value) const {
        Report(name, static_cast<float>(value));
    }
    void Report(int number, double value) const { Report(number, static_cast<float>(value)); }
    // A figure that is not finite is no answer: the solved box keeps its "?".
    void ReportFinite(const std::string& name, float value) const;
    void ReportFinite(int number, float value) const {
        ReportFinite(std::to_string(number), value);
    }
    // No figure (a zero divisor), no report.
    void Report(const std::string& name, std::optional<double> value) const;
    // A result the student sets beside the options: worked in double, it is rounded once to the
    // decimals its box shows (RoundedOnce), so the box reads what the option rounded from the
    // same figure reads, never a single's neighbour of it. A point of a graph is reported as
    // worked, so the line follows the formula. No figure, or one not finite, no report.
    void ReportRounded(const std::string& name, std::optional<double> value) const;
    void ReportRounded(int number, std::optional<double> value) const {
        ReportRounded(std::to_string(number), value);
    }
    void ReportValue(const std::string& name, const Variant& value) const;

private:
    EquationForm& m_frm;
    const std::vector<CForVar>& m_vars;
};

} // namespace marovin
