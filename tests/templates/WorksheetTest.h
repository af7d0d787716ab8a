#pragma once

// What the worksheet tests of the templates share: a variant shown with its type, the worksheet
// a template declares for an id, each declared variable against its written-out form, the given
// values within their bounds, and the worksheet of an id the template does not have.

#include "core/CForVar.h"
#include "core/Variant.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace marovin::test {

// A variant with the type it holds, so that 30 and 30.0 do not pass for each other.
inline std::string Typed(const Variant& v) {
    std::ostringstream out;
    out.precision(std::numeric_limits<double>::max_digits10);
    if (const auto* w = std::get_if<std::int16_t>(&v)) {
        out << "int16 " << *w;
    } else if (const auto* s = std::get_if<float>(&v)) {
        out << "single " << *s;
    } else if (const auto* d = std::get_if<double>(&v)) {
        out << "double " << *d;
    } else if (const auto* text = std::get_if<std::string>(&v)) {
        out << "text " << *text;
    } else {
        out << "other " << VariantToDouble(v);
    }
    return out.str();
}

// A whole number as a worksheet declares it: a 16-bit integer.
inline Variant W(int value) {
    return static_cast<std::int16_t>(value);
}

// What `t` declares for the worksheet of `id`.
template <typename Testable> RecordingEquationForm Declared(Testable& t, std::int16_t id) {
    t.setTemplateId(id);
    RecordingEquationForm form;
    t.DisplayEquation(form);
    return form;
}

// A declared variable written out in full, as the window is handed it: the fields follow the
// arguments of AddVarAndResource. `value` is left empty where a test does not compare it.
struct DeclaredVar {
    std::string name;
    std::optional<Variant> value;
    std::int16_t type = 1;
    std::int16_t decimals = 0;
    bool solve = false;
    Variant lower;
    Variant upper;
    Variant step;
    std::string prefix;
    std::string suffix;
    Variant picture;
    std::int16_t displayMode = 1;
};

// Variable `i` of `form` and its picture as `expected` writes them out: value, bounds, step and
// picture with their types, so that 30 and 30.0 do not pass for each other.
inline void ExpectDeclaredAs(const RecordingEquationForm& form, std::size_t i,
                             const DeclaredVar& expected) {
    ASSERT_LT(i, form.vars.size());
    ASSERT_LT(i, form.pictures.size());
    const CForVar& v = form.vars[i];
    EXPECT_EQ(v.varName(), expected.name);
    if (expected.value) {
        EXPECT_EQ(Typed(v.varVal()), Typed(*expected.value));
    }
    EXPECT_EQ(v.varType(), expected.type);
    EXPECT_EQ(v.varDecimal(), expected.decimals);
    EXPECT_EQ(v.varSolve(), expected.solve);
    EXPECT_EQ(Typed(v.varLBound()), Typed(expected.lower));
    EXPECT_EQ(Typed(v.varUBound()), Typed(expected.upper));
    EXPECT_EQ(Typed(v.varIncrement()), Typed(expected.step));
    EXPECT_EQ(v.varPrefix(), expected.prefix);
    EXPECT_EQ(v.varSuffix(), expected.suffix);
    EXPECT_EQ(Typed(form.pictures[i]), Typed(expected.picture));
    EXPECT_EQ(v.varDisplayMode(), expected.displayMode);
}

// The calls of a worksheet that declares the variables `names` in order: the formula first, the
// grid after the variables where the sheet has one, the titles, then the window shown.
inline std::vector<std::string> DeclarationCalls(const std::vector<std::string>& names,
                                                 bool grid = false) {
    std::vector<std::string> calls{"SetFormulaResourceId"};
    for (const std::string& name : names) {
        calls.push_back("AddVarAndResource " + name);
    }
    if (grid) {
        calls.push_back("SetGrid");
    }
    calls.push_back("Titles");
    calls.push_back("Show");
    return calls;
}

// Every value the worksheet starts a given variable at lies within that variable's bounds.
inline void ExpectGivenWithinBounds(const RecordingEquationForm& form) {
    for (const CForVar& v : form.vars) {
        if (!v.varSolve()) {
            const double value = VariantToDouble(v.varVal());
            EXPECT_GE(value, VariantToDouble(v.varLBound())) << v.varName();
            EXPECT_LE(value, VariantToDouble(v.varUBound())) << v.varName();
        }
    }
}

// An id outside the class declares no variable and no grid, and five filled boxes solve to
// nothing. The window still opens and reports its empty worksheet itself.
template <typename Testable> void ExpectNoWorksheetFor(Testable& t, std::int16_t id) {
    RecordingEquationForm form = Declared(t, id);
    EXPECT_EQ(form.calls, std::vector<std::string>{"Show"});
    EXPECT_EQ(t.WorksheetGrid(), nullptr);
    std::vector<CForVar> vars(5);
    for (CForVar& v : vars) {
        v.setVarVal(5.0f);
    }
    t.SolveEquation(form, vars);
    EXPECT_TRUE(form.assigned.empty());
}

} // namespace marovin::test
