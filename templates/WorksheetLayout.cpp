/*
 * Turns a family's worksheet description into the equation window and passes figures back to it.
 * Var, Solved and SheetVar::Applied build each variable, with a sheet's overrides applied on top
 * of the family's defaults. DeclareWorksheet passes the formula and the variables to the window,
 * either as image files or as resources, and then shows it. SheetFigures reads the window's
 * variables by one-based position or by name and reports computed values back into it.
 */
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
    // A solved variable gets zero bounds and step whatever the variable carried before.
    var.solve = true;
    var.lower = WholeBound(0);
    var.upper = WholeBound(0);
    var.step = WholeBound(0);
    return var;
}

WorksheetVar SheetVar::Applied(WorksheetVar var) const {
    // Only the overrides the sheet sets replace the variable's own values; empty ones keep them.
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
    // A picture that is not a name, or that comes from resources, passes through unchanged. Under
    // AideFiles a name "beta" becomes the aide folder plus "beta.wmf".
    if (!name || pictures == SheetPictures::Resources) {
        return picture;
    }
    const std::string& folder = Folders().ZavAidePath;
    return pictures == SheetPictures::AideFiles ? folder + *name + ".wmf" : folder + *name;
}

void DeclareWorksheet(EquationForm& frm, const WorksheetLayout& layout) {
    if (layout.images) {
        // In image mode the formula and every picture must hold text, or std::get throws.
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
        if (!v.plotPartner.empty()) {
            // Plot partners are only declared for variables that name one.
            frm.PlotPartner(v.name, v.plotPartner, v.plotTotal);
        }
    }
    if (layout.grid) {
        frm.SetGrid(*layout.grid);
    }
    frm.Titles("", layout.titleY);
    // Shown last, so the window opens with every variable and the grid already declared.
    frm.Show();
}

void SayNotAvailable() {
    MsgBox(kNotAvailable, MsgButtons::Ok);
}

void DeclineWorksheet() {
    MsgBox(kWorksheetNotAvailable, MsgButtons::Ok, MsgIcon::Information);
}

double SheetFigures::Value(std::size_t position) const {
    // Positions count from 1; position 0 or one past the end reads 0.0.
    return position >= 1 && position <= m_vars.size()
               ? VariantToDouble(m_vars[position - 1].varVal())
               : 0.0;
}

double SheetFigures::Value(const std::string& name) const {
    // The first variable with the name wins; an unknown name reads 0.0.
    for (const CForVar& v : m_vars) {
        if (v.varName() == name) {
            return VariantToDouble(v.varVal());
        }
    }
    return 0.0;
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
    // A non-finite value is not passed on, so the variable keeps what it had.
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
    // While plotting, the value passes through unrounded.
    if (!Plotting()) {
        for (const CForVar& v : m_vars) {
            if (v.varName() == name && v.varType() == CForVar::kDecimal) {
                // A decimal variable gets the value rounded once to its own decimals, clamped to
                // 0..9. For example, 978.894953 at two decimals is sent as 978.89.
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
