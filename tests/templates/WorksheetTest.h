#pragma once

// What the worksheet tests of the templates share: a variant shown with its type, the worksheet
// a template declares for an id, and the worksheet of an id the template does not have.

#include "core/CForVar.h"
#include "core/Variant.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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
