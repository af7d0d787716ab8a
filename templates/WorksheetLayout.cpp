#include "templates/WorksheetLayout.h"

#include "core/CForVar.h"
#include "core/EquationForm.h"
#include "core/ProgramFolders.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <cmath>

namespace marovin {

WorksheetVar Var(std::string name, Variant value) {
    WorksheetVar var;
    var.name = std::move(name);
    var.value = std::move(value);
    return var;
}

WorksheetVar Var(int number, Variant value) {
    return Var(std::to_string(number), std::move(value));
}

WorksheetVar Solved(WorksheetVar var) {
    var.solve = true;
    var.lower = WholeBound(0);
    var.upper = WholeBound(0);
    var.step = WholeBound(0);
    return var;
}

WorksheetVar SheetVar::Applied(WorksheetVar var) const {
    if (!IsEmpty(m_picture)) {
        var.picture = m_picture;
    }
    if (!IsEmpty(m_lower)) {
        var.lower = m_lower;
    }
    if (!IsEmpty(m_upper)) {
        var.upper = m_upper;
    }
    if (!IsEmpty(m_step)) {
        var.step = m_step;
    }
    if (m_decimals) {
        var.decimals = *m_decimals;
    }
    if (m_suffix) {
        var.suffix = *m_suffix;
    }
    if (m_prefix) {
        var.prefix = *m_prefix;
    }
    return var;
}

Sheet NotAvailable() {
    Sheet sheet;
    sheet.declined = true;
    return sheet;
}

Variant PicturePath(const Variant& picture, SheetPictures pictures) {
    const auto* name = std::get_if<std::string>(&picture);
    if (!name || pictures == SheetPictures::Resources) {
        return picture;
    }
    const std::string& folder = Folders().ZavAidePath;
    return pictures == SheetPictures::AideFiles ? folder + *name + ".wmf" : folder + *name;
}

namespace {

Variant WholeEnd(double end) {
    if (const std::optional<std::int16_t> narrow = WholeOf<std::int16_t>(end)) {
        return *narrow;
    }
    return WholeOf<std::int32_t>(end).value_or(0);
}

} // namespace

std::optional<PlotRangeEnds> PlotRangeAround(const WorksheetVar& var) {
    const double value = VariantToDouble(var.value);
    if (var.solve || var.plotOverBounds || !std::isfinite(value) || IsEmpty(var.lower) ||
        IsEmpty(var.upper)) {
        return std::nullopt;
    }
    double lowest = VariantToDouble(var.lower);
    double highest = VariantToDouble(var.upper);
    if (!var.plotPartner.empty()) {
        // A share and the partner it moves are bounded alike: the partner keeps to its lowest.
        highest = std::min(highest, var.plotTotal - lowest);
    }
    if (var.plotPole) {
        const double pole = *var.plotPole;
        if (value < pole) {
            highest = std::min(highest, value + (pole - value) / 2.0);
        } else if (value > pole) {
            lowest = std::max(lowest, value - (value - pole) / 2.0);
        } else {
            return std::nullopt;
        }
    }
    if (!(lowest <= value && value <= highest && lowest < highest)) {
        return std::nullopt;
    }
    double lower = value / 2.0;
    double upper = value * 2.0;
    if (var.plotHalfWidth) {
        lower = value - *var.plotHalfWidth;
        upper = value + *var.plotHalfWidth;
    } else if (value < 0.0) {
        std::swap(lower, upper);
    } else if (value == 0.0) {
        lower = -(highest - lowest) / 10.0;
        upper = (highest - lowest) / 10.0;
    }
    lower = std::max(lowest, lower);
    upper = std::min(highest, upper);
    // The value a fifth of the range or more from either end: the near side sets the far one.
    const double below = value - lower;
    const double above = upper - value;
    if (below > 0.0 && above < below / 4.0) {
        lower = value - 4.0 * above;
    } else if (above > 0.0 && below < above / 4.0 && value > lowest) {
        upper = value + 4.0 * below;
    }
    if (var.type == CForVar::kWhole || var.decimals == 0) {
        constexpr double kFewestPoints = 5.0;
        lower = std::max(std::ceil(lowest), std::floor(lower));
        upper = std::min(std::floor(highest), std::ceil(upper));
        if (upper - lower < kFewestPoints - 1.0) {
            upper = std::min(std::floor(highest), lower + kFewestPoints - 1.0);
            lower = std::max(std::ceil(lowest), upper - (kFewestPoints - 1.0));
        }
    }
    if (!(lower < upper && lower <= value && value <= upper)) {
        return std::nullopt;
    }
    return PlotRangeEnds{lower, upper};
}

void DeclareWorksheet(EquationForm& frm, const WorksheetLayout& layout) {
    if (layout.images) {
        frm.SetFormulaImage(std::get<std::string>(layout.formula));
    } else {
        frm.SetFormulaResourceId(layout.formula);
    }
    for (const WorksheetVar& v : layout.vars) {
        if (layout.images) {
            frm.AddVarAndImage(v.name, v.value, v.type, v.decimals, v.solve, v.lower, v.upper,
                               v.step, v.prefix, v.suffix, std::get<std::string>(v.picture),
                               v.displayMode);
        } else {
            frm.AddVarAndResource(v.name, v.value, v.type, v.decimals, v.solve, v.lower, v.upper,
                                  v.step, v.prefix, v.suffix, v.picture, v.displayMode);
        }
        if (const std::optional<PlotRangeEnds> range = PlotRangeAround(v)) {
            // Whole-number variables keep a whole type: 16 bits where the ends fit, else 32.
            if (v.type == CForVar::kWhole) {
                frm.PlotRange(v.name, WholeEnd(range->lower), WholeEnd(range->upper));
            } else {
                frm.PlotRange(v.name, range->lower, range->upper);
            }
        }
        if (!v.plotPartner.empty()) {
            frm.PlotPartner(v.name, v.plotPartner, v.plotTotal);
        }
    }
    if (layout.grid) {
        frm.SetGrid(*layout.grid);
    }
    if (!layout.roundedFigures.empty()) {
        frm.RoundedFigures(layout.roundedFigures);
    }
    frm.Titles("", layout.titleY);
    frm.Show();
}

void SayNotAvailable() {
    MsgBox(kNotAvailable, MsgButtons::Ok);
}

void DeclineWorksheet() {
    MsgBox(kWorksheetNotAvailable, MsgButtons::Ok, MsgIcon::Information);
}

double SheetFigures::Value(std::size_t position) const {
    return position >= 1 && position <= m_vars.size()
               ? VariantToDouble(m_vars[position - 1].varVal())
               : 0.0;
}

double SheetFigures::Value(const std::string& name) const {
    for (const CForVar& v : m_vars) {
        if (v.varName() == name) {
            return VariantToDouble(v.varVal());
        }
    }
    return 0.0;
}

bool SheetFigures::Has(const std::string& name) const {
    return std::any_of(m_vars.begin(), m_vars.end(),
                       [&name](const CForVar& v) { return v.varName() == name; });
}

std::int16_t SheetFigures::Whole(std::size_t position) const {
    return CInt(Value(position));
}

std::int16_t SheetFigures::Whole(const std::string& name) const {
    return CInt(Value(name));
}

bool SheetFigures::Plotting() const {
    return m_frm.Plotting();
}

std::string SheetFigures::PlottedVariable() const {
    return m_frm.PlottedVariable();
}

void SheetFigures::Report(const std::string& name, float value) const {
    m_frm.AssignVal(name, value);
}

void SheetFigures::ReportFinite(const std::string& name, float value) const {
    if (std::isfinite(value)) {
        m_frm.AssignVal(name, value);
    }
}

void SheetFigures::Report(const std::string& name, std::optional<double> value) const {
    if (value) {
        m_frm.AssignVal(name, static_cast<float>(*value));
    }
}

void SheetFigures::ReportRounded(const std::string& name, std::optional<double> value) const {
    if (!value || !std::isfinite(*value)) {
        return;
    }
    double shown = *value;
    if (!Plotting()) {
        for (const CForVar& v : m_vars) {
            if (v.varName() == name && v.varType() == CForVar::kDecimal) {
                shown = RoundedOnce(*value, std::clamp<std::int16_t>(v.varDecimal(), 0, 9));
                break;
            }
        }
    }
    m_frm.AssignVal(name, static_cast<float>(shown));
}

void SheetFigures::ReportValue(const std::string& name, const Variant& value) const {
    m_frm.AssignVal(name, value);
}

} // namespace marovin
