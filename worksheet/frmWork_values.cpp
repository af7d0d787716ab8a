// How the worksheet shows a value, reads a typed text back, filters keys and pasted text, keeps
// values within their bounds, steps them, and asks the problem's template for the solution.

#include "worksheet/frmWork.h"

#include "core/NumberEntry.h"
#include "core/NumberText.h"
#include "core/TemplateClass.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "widgets/NumberBoxInput.h"

#include <QLineEdit>

#include <cmath>
#include <cstdint>
#include <limits>

namespace marovin {
namespace frm_work_values {
namespace {

// The plain text of a value as the student types it: no grouping, no fixed decimals.
std::string PlainText(const Variant& value) {
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    if (const auto* n16 = std::get_if<std::int16_t>(&value)) {
        return GeneralText(static_cast<std::int32_t>(*n16));
    }
    if (const auto* n32 = std::get_if<std::int32_t>(&value)) {
        return GeneralText(*n32);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return GeneralText(*f);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return GeneralText(*d);
    }
    return {};
}

// An empty part counts as held by any text that is not empty; an empty text holds nothing.
bool Holds(const std::string& text, const std::string& part) {
    return !text.empty() && (part.empty() || text.find(part) != std::string::npos);
}

bool StartsWith(const QString& text, char c) {
    return !text.isEmpty() && text.front() == c;
}
bool EndsWith(const QString& text, char c) {
    return !text.isEmpty() && text.back() == c;
}

} // namespace
} // namespace frm_work_values

std::string frmWork::FormatValue(const Variant& value, std::int16_t varType,
                                 std::int16_t varDecimal) {
    if (varType == CForVar::kDecimal) {
        // Doubles are shown through a single, as the values were drawn.
        const auto decimals = static_cast<std::int16_t>(std::clamp<int>(varDecimal, 0, 9));
        return AddThousandsSeparators(
            FormatDecimals(static_cast<float>(VariantToDouble(value)), decimals));
    }
    return AddThousandsSeparators(frm_work_values::PlainText(value));
}

std::string frmWork::FormatVarText(std::size_t k) const {
    const CForVar& v = m_Vars[k - 1];
    const std::string figure = v.varSolve() && v.varType() == CForVar::kDecimal
                                   ? FormatSolvedValue(v.varVal(), v.varDecimal())
                                   : FormatValue(v.varVal(), v.varType(), v.varDecimal());
    return WithUnits(v.varPrefix(), figure, v.varSuffix());
}

std::string frmWork::FormatSolvedValue(const Variant& value, std::int16_t varDecimal) {
    // Rounded once, as the option the student compares it with: the decimal the figure stands
    // for, at the precision it was worked in (a single worked to 12.775 holds 12.774999 and still
    // reads 12.78, where the single's own rounding would show its lower neighbour; a double worked
    // to 12.549999999999999 from printed figures is the half 12.55 they give).
    const auto decimals = static_cast<std::int16_t>(std::clamp<int>(varDecimal, 0, 9));
    if (const auto* single = std::get_if<float>(&value)) {
        return AddThousandsSeparators(RoundedText(*single, decimals));
    }
    return AddThousandsSeparators(RoundedText(Settled(VariantToDouble(value)), decimals));
}

void frmWork::ParseValueText(std::size_t i, std::size_t k) {
    CForVar& v = m_Vars[k - 1];
    std::string t = SignAfterPrefix(m_txtValue[i]->text().toStdString(), v.varPrefix());
    if (frm_work_values::Holds(t, v.varPrefix()) && frm_work_values::Holds(t, v.varSuffix())) {
        const std::size_t front = std::min(v.varPrefix().size(), t.size());
        t.erase(0, front);
        t.erase(t.size() - std::min(v.varSuffix().size(), t.size()));
    }
    std::erase(t, ',');
    if (v.varType() == CForVar::kWhole || v.varType() == CForVar::kDecimal) {
        // Spaces never split a number the student reads.
        std::string compact = t;
        std::erase(compact, ' ');
        v.setVarVal(Val(compact));
    } else {
        v.setVarVal(t);
    }
}

void frmWork::ValueChanged(std::size_t i) {
    if (i >= m_Vars.size()) {
        return;
    }
    if (m_ChangeEnabled) {
        ParseValueText(i, i + 1);
        if (!m_Vars[i].varSolve()) {
            ClearSolvedValues();
        }
    }
    const std::string valueText = frm_work_values::PlainText(m_Vars[i].varVal());
    m_HasDecimalPoint[i] = valueText.find('.') != std::string::npos;
    m_HasMinus[i] = valueText.find('-') != std::string::npos;
}

void frmWork::SetBoxQuietly(std::size_t i, const std::string& text) {
    // A box that shows the text already keeps its undo history (the range check's bound, given
    // the focus back).
    if (m_txtValue[i]->text() == QString::fromStdString(text)) {
        return;
    }
    m_ChangeEnabled = false;
    m_txtValue[i]->setText(QString::fromStdString(text));
    m_ChangeEnabled = true;
}

void frmWork::SetBoxText(std::size_t i, const std::string& text) {
    m_txtValue[i]->setText(QString::fromStdString(text));
}

void frmWork::ValueGotFocus(std::size_t i) {
    if (m_txtValue[i]->text() == QStringLiteral("?")) {
        return;
    }
    SetBoxQuietly(i, frm_work_values::PlainText(m_Vars[i].varVal()));
}

bool frmWork::ValueKeyPress(std::size_t i, QChar key) {
    QLineEdit* box = m_txtValue[i];
    const QString text = box->text();
    const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const QString selection = box->selectedText();
    const bool atEnd = caret == text.size();
    // A refused minus sign or point is named as well as beeped at: the digits typed after it
    // would otherwise make another number ("-0.5" typed into 0.15769 after its point: 0.0515769).
    auto refuse = [](EntryFault why) {
        Beep();
        ReportEntryFault(why);
        return false;
    };
    if (key == u'-') {
        if (!m_HasMinus[i]) {
            const bool first = frm_work_values::StartsWith(text, '$') ? caret == 1 : caret == 0;
            if (!first) {
                return refuse(EntryFault::MinusNotInFront);
            }
            m_HasMinus[i] = true;
            return true;
        }
        return selection.contains(u'-') ? true : refuse(EntryFault::SecondMinus);
    }
    if (key == u'.') {
        if (m_Vars[i].varType() != CForVar::kDecimal) {
            return refuse(EntryFault::NotWhole);
        }
        if (!m_HasDecimalPoint[i]) {
            if (frm_work_values::EndsWith(text, '%') && atEnd) {
                // Only beeped at: the digits typed after it are dropped as well.
                return refuse(EntryFault::None);
            }
            m_HasDecimalPoint[i] = true;
            return true;
        }
        return selection.contains(u'.') ? true : refuse(EntryFault::SecondPoint);
    }
    // Nothing goes in front of a leading "$" or behind a trailing "%".
    if ((frm_work_values::StartsWith(text, '$') && caret == 0) ||
        (frm_work_values::EndsWith(text, '%') && atEnd)) {
        return false;
    }
    auto code = static_cast<std::int16_t>(key.unicode() < 0x8000 ? key.unicode() : 0);
    return DigitsOnlyKey(code) != 0;
}

NumberBoxRules frmWork::ValueRules(std::size_t i) const {
    const CForVar& v = m_Vars[i];
    return {v.varPrefix(), v.varSuffix(), v.varType() == CForVar::kDecimal, true};
}

bool frmWork::ValueLostFocus(std::size_t i) {
    QLineEdit* box = m_txtValue[i];
    if (box->text() == QStringLiteral("?")) {
        return true;
    }
    const CForVar& v = m_Vars[i];
    const double value = VariantToDouble(v.varVal());
    const double lower = VariantToDouble(v.varLBound());
    const double upper = VariantToDouble(v.varUBound());
    if (lower <= value && value <= upper) {
        // Only the text is rounded; the value keeps every digit typed.
        SetBoxQuietly(i, FormatVarText(i + 1));
        return true;
    }
    const double typed = Val(box->text().toStdString());
    // Undo brings back what the student typed.
    ReplaceTextUndoably(*box, QString::fromStdString(frm_work_values::PlainText(
                                  typed > upper ? v.varUBound() : v.varLBound())));
    if (box->isVisible()) {
        box->setFocus();
        box->setSelection(0, static_cast<int>(box->text().size()));
    }
    MsgBox("Value out of bounds [" + frm_work_values::PlainText(v.varLBound()) + ", " +
               frm_work_values::PlainText(v.varUBound()) + "]",
           MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

void frmWork::StepValue(std::size_t i, bool up) {
    CForVar& v = m_Vars[i];
    const double increment = VariantToDouble(v.varIncrement());
    if (increment == 0) {
        Beep();
        Beep();
        return;
    }
    const double lower = VariantToDouble(v.varLBound());
    const double upper = VariantToDouble(v.varUBound());
    Variant next;
    bool allowed = false;
    if (v.varType() == CForVar::kWhole) {
        // 64-bit whole numbers: money amounts and their bounds run to millions.
        const auto value = static_cast<std::int64_t>(std::nearbyint(VariantToDouble(v.varVal())));
        const auto step = static_cast<std::int64_t>(std::nearbyint(increment));
        const std::int64_t n = up ? value + step : value - step;
        allowed = up ? n <= static_cast<std::int64_t>(std::nearbyint(upper))
                     : n >= static_cast<std::int64_t>(std::nearbyint(lower));
        if (n >= std::numeric_limits<std::int32_t>::min() &&
            n <= std::numeric_limits<std::int32_t>::max()) {
            next = static_cast<std::int32_t>(n);
        } else {
            next = static_cast<double>(n);
        }
    } else if (v.varType() == CForVar::kDecimal) {
        const auto value = static_cast<float>(VariantToDouble(v.varVal()));
        const auto step = static_cast<float>(increment);
        const float n = up ? value + step : value - step;
        allowed = up ? n <= static_cast<float>(upper) : n >= static_cast<float>(lower);
        next = n;
    } else {
        const double value = VariantToDouble(v.varVal());
        const double n = up ? value + increment : value - increment;
        allowed = up ? n <= upper : n >= lower;
        next = n;
    }
    if (!allowed) {
        Beep();
        return;
    }
    v.setVarVal(next);
    SetBoxQuietly(i, FormatVarText(i + 1));
    ClearSolvedValues();
}

bool frmWork::IsSolved() const {
    for (std::size_t i = 0; i < m_txtValue.size() && i < m_Vars.size(); ++i) {
        if (m_Vars[i].varSolve() && m_txtValue[i]->text() == QStringLiteral("?")) {
            return false;
        }
    }
    return true;
}

void frmWork::ClearSolvedValues() {
    bool any = false;
    for (std::size_t i = 0; i < m_txtValue.size() && i < m_Vars.size(); ++i) {
        if (m_Vars[i].varSolve()) {
            SetBoxText(i, "?");
            any = true;
        }
    }
    if (any) {
        UpdateStatBar();
    }
}

void frmWork::Solve() {
    TemplateClass* problem = m_problemTemplate ? m_problemTemplate() : nullptr;
    if (problem) {
        // The template reports its results through AssignVal into these very variables.
        problem->SolveEquation(*this, m_Vars);
    }
    UpdateStatBar();
}

} // namespace marovin
