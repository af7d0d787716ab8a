#include "widgets/CBound.h"

#include "core/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "widgets/LeavingCheck.h"
#include "widgets/NumberBoxInput.h"
#include "widgets/UpDown.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace marovin {
namespace c_bound {
namespace {

constexpr std::int16_t kBackspace = 8;

// The box's text crosses into the core as single-byte text here.
std::string textOf(const QLineEdit* box) {
    return box != nullptr ? box->text().toLatin1().toStdString() : std::string();
}

void setTextOf(QLineEdit* box, const std::string& text) {
    if (box != nullptr) {
        box->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
}

// Where a typed key lands: the start of the selection it replaces, else the cursor.
std::size_t cursorOf(const QLineEdit* box) {
    if (box == nullptr) {
        return 0;
    }
    const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    return static_cast<std::size_t>(std::max(at, 0));
}

bool isWhole(double x) {
    return std::isfinite(x) && x == std::trunc(x);
}

// All the digits of a whole number, never the exponent form: 1E+16 would read as a letter in a
// box that takes digits only.
std::string wholeText(double x) {
    if (x == 0.0) {
        return "0"; // not "-0"
    }
    char buffer[400]; // the largest double has 309 digits
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 0);
    return std::string(buffer, written.ptr);
}

// A value as the student types it: digits for a whole number, the general text for any other
// (a single with its own 7 significant digits, so 0.1 does not come back as 0.100000001490116).
std::string plainText(const Variant& value) {
    struct Plain {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int16_t x) const { return std::to_string(x); }
        std::string operator()(std::int32_t x) const { return std::to_string(x); }
        std::string operator()(float x) const {
            return isWhole(static_cast<double>(x)) ? wholeText(static_cast<double>(x))
                                                   : GeneralText(x);
        }
        std::string operator()(double x) const {
            return isWhole(x) ? wholeText(x) : GeneralText(x);
        }
        std::string operator()(const std::string& x) const { return x; }
    };
    return std::visit(Plain{}, value);
}

// a <= b. Values and bounds compare as numbers, an empty one as 0; two texts compare as texts.
bool notAbove(const Variant& a, const Variant& b) {
    const auto* textA = std::get_if<std::string>(&a);
    const auto* textB = std::get_if<std::string>(&b);
    if (textA != nullptr && textB != nullptr) {
        return *textA <= *textB;
    }
    return VariantToDouble(a) <= VariantToDouble(b);
}

// A double beyond the range of a single becomes the signed infinity rather than undefined
// behaviour.
float toSingle(double x) {
    constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
    if (x > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (x < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

// Whole-number stepping works on the values rounded halves-to-even, but held as doubles: a bound
// such as 100000 does not fit 16 bits and must neither wrap nor overflow. The step is then also
// refused when its result cannot be held as a 16-bit integer.
double roundedWhole(const Variant& v) {
    return std::nearbyint(VariantToDouble(v));
}

bool fitsInt16(double x) {
    return x >= static_cast<double>(std::numeric_limits<std::int16_t>::min()) &&
           x <= static_cast<double>(std::numeric_limits<std::int16_t>::max());
}

// The character code a key types, as the key filter reads it. False for keys that type no
// character of their own and pass unfiltered: the cursor keys, Delete, Tab, the editing commands
// (select all, copy, cut, undo, redo; pasting is checked before), and Enter and Escape, which
// belong to the window's default and cancel buttons.
bool typedCode(const QKeyEvent& key, std::int16_t& code) {
    switch (key.key()) {
    case Qt::Key_Backspace:
        code = kBackspace; // some platforms give Backspace no text
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (IsEditingCommand(key)) {
        return false;
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return false;
    }
    // A character the single-byte text cannot hold is refused like any other letter.
    const char16_t ch = text.front().unicode();
    code = ch < 256 ? static_cast<std::int16_t>(ch) : std::int16_t{'?'};
    return true;
}

} // namespace
} // namespace c_bound

CBound::CBound(QObject* parent) : QObject(parent) {}

CBound::~CBound() = default;

bool CBound::Increment() {
    return Step(true);
}

bool CBound::Decrement() {
    return Step(false);
}

bool CBound::Step(bool up) {
    CForVar& var = *m_var;
    if (VariantToDouble(var.varIncrement()) == 0.0) {
        return true; // no stepping for this variable
    }
    const Variant& bound = up ? var.varUBound() : var.varLBound();
    Variant next;
    switch (var.varType()) {
    case CForVar::kWhole: {
        const double value = c_bound::roundedWhole(var.varVal());
        const double step = c_bound::roundedWhole(var.varIncrement());
        const double limit = c_bound::roundedWhole(bound);
        const double result = up ? value + step : value - step;
        const bool allowed = up ? result <= limit : result >= limit;
        if (!allowed || !c_bound::fitsInt16(result)) {
            return false;
        }
        next = static_cast<std::int16_t>(result);
        break;
    }
    case CForVar::kDecimal: {
        const float value = c_bound::toSingle(VariantToDouble(var.varVal()));
        const float step = c_bound::toSingle(VariantToDouble(var.varIncrement()));
        const float limit = c_bound::toSingle(VariantToDouble(bound));
        const float result = up ? value + step : value - step;
        if (!(up ? result <= limit : result >= limit)) {
            return false;
        }
        next = result;
        break;
    }
    default: {
        const double value = VariantToDouble(var.varVal());
        const double step = VariantToDouble(var.varIncrement());
        const double result = up ? value + step : value - step;
        if (!(up ? result <= VariantToDouble(bound) : result >= VariantToDouble(bound))) {
            return false;
        }
        next = result;
        break;
    }
    }
    var.setVarVal(std::move(next));
    WriteBoxQuietly(BoundDisplayText());
    return true;
}

void CBound::KeyPress(std::int16_t& KeyAscii) {
    // The "$" and "%" tests look at the characters themselves, whatever the prefix and suffix.
    const std::string text = c_bound::textOf(m_box);
    const std::size_t cursor = c_bound::cursorOf(m_box);
    const bool atEnd = cursor == text.size();
    const bool endsWithPercent = !text.empty() && text.back() == '%';

    // A minus sign, a point and the keys the "$" and "%" tests refuse are dropped silently; only
    // DigitsOnlyKey beeps, at the keys it refuses itself.
    if (KeyAscii == '-') {
        KeyAscii = 0; // a bound box takes no minus sign from the keyboard
        return;
    }
    if (KeyAscii == '.') {
        if (!m_decimalAllowed || m_var->varType() != CForVar::kDecimal) {
            KeyAscii = 0;
        } else if (m_holdsDecimalPoint) {
            // A second point only replaces the first.
            const std::string selected =
                m_box != nullptr ? m_box->selectedText().toLatin1().toStdString() : std::string();
            if (selected.find('.') == std::string::npos) {
                KeyAscii = 0;
            }
        } else if (endsWithPercent && atEnd) {
            KeyAscii = 0;
        } else {
            // At once, not only at the change: a second "." is refused even before the box has
            // reported the first one.
            m_holdsDecimalPoint = true;
        }
        return;
    }
    if ((cursor == 0 && !text.empty() && text.front() == '$') || (atEnd && endsWithPercent)) {
        KeyAscii = 0; // nothing goes before the dollar sign or after the percent sign
        return;
    }
    DigitsOnlyKey(KeyAscii);
}

void CBound::Change() {
    if (m_liveParsing) {
        ParseBoundText();
    }
    UpdateSignFlags();
}

void CBound::GotFocus() {
    if (m_checkingBounds) {
        return; // the range check gave the focus back and has written the box itself
    }
    WriteBoxQuietly(c_bound::plainText(m_var->varVal()));
}

void CBound::Refresh() {
    // Written with live parsing on: a decimal value then holds what the box shows, rounded to
    // its decimals.
    c_bound::setTextOf(m_box, BoundDisplayText());
}

bool CBound::LostFocus() {
    if (m_checkingBounds) {
        return true; // the message box of this same check took the focus
    }
    const QScopedValueRollback<bool> checking(m_checkingBounds, true);
    const CForVar& var = *m_var;
    if (c_bound::notAbove(var.varLBound(), var.varVal()) &&
        c_bound::notAbove(var.varVal(), var.varUBound())) {
        WriteBoxQuietly(BoundDisplayText());
        return true;
    }

    const double typed = Val(c_bound::textOf(m_box));
    const Variant& nearer =
        typed > VariantToDouble(var.varUBound()) ? var.varUBound() : var.varLBound();
    // Live parsing stays on, so the bound written becomes the value; Undo brings back what the
    // student typed.
    if (m_box != nullptr) {
        const std::string bound = c_bound::plainText(nearer);
        ReplaceTextUndoably(
            *m_box, QString::fromLatin1(bound.data(), static_cast<qsizetype>(bound.size())));
    }
    if (m_box != nullptr) {
        m_box->setFocus();
        m_box->setSelection(0, static_cast<int>(m_box->text().size()));
    }
    MsgBox("Value out of bounds [" + c_bound::plainText(var.varLBound()) + ", " +
               c_bound::plainText(var.varUBound()) + "]",
           MsgButtons::Ok, MsgIcon::Exclamation, kProgramTitle);
    return false;
}

void CBound::setVar(std::shared_ptr<CForVar> aVar) {
    m_var = aVar != nullptr ? std::move(aVar) : std::make_shared<CForVar>();
}

void CBound::InitVar(const std::string& varName, const Variant& varVal, std::int16_t varType,
                     std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                     const Variant& varUBound, const Variant& varIncrement,
                     const std::string& prefix, const std::string& suffix, QLineEdit* txtBox) {
    CForVar& var = *m_var;
    var.setVarName(varName);
    var.setVarVal(varVal);
    var.setVarType(varType);
    var.setVarDecimal(varDecimal);
    var.setVarSolve(varSolve);
    var.setVarLBound(varLBound);
    var.setVarUBound(varUBound);
    var.setVarIncrement(varIncrement);
    var.setVarPrefix(prefix);
    var.setVarSuffix(suffix);
    UpdateTextBox(txtBox);
    if (varType == CForVar::kDecimal) {
        m_decimalAllowed = true;
    }
}

void CBound::UpdateTextBox(QLineEdit* txtBox) {
    // The value follows the text of the bound box only: edits in a box bound before must not
    // reach this variable any more.
    disconnect(m_textLink);
    m_box = txtBox;
    m_boxHasFocus = txtBox != nullptr && txtBox->hasFocus();
    if (txtBox != nullptr) {
        m_textLink = connect(txtBox, &QLineEdit::textChanged, this, [this] { Change(); });
    }
}

QLineEdit* CBound::TextBox() const {
    return m_box;
}

void CBound::Attach(QLineEdit* txtBox, UpDown* upDown) {
    UpdateTextBox(txtBox);
    if (txtBox != nullptr) {
        txtBox->installEventFilter(this); // installing again does not filter twice
    }
    if (upDown != nullptr) {
        disconnect(upDown, nullptr, this, nullptr);
        const QPointer<QLineEdit> box = txtBox;
        connect(upDown, &UpDown::upClicked, this, [this, box] {
            if (box == m_box) {
                Increment();
            }
        });
        connect(upDown, &UpDown::downClicked, this, [this, box] {
            if (box == m_box) {
                Decrement();
            }
        });
    }
}

bool CBound::eventFilter(QObject* watched, QEvent* event) {
    // A box on its way out still sends its last events, when it is a line edit no longer: they
    // are not for the rules, and reading the box as a line edit then would be reading a part
    // already gone.
    if (qobject_cast<QLineEdit*>(watched) == nullptr || watched != m_box) {
        return false;
    }
    if (TakePastedText(*m_box, *event, Rules())) {
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        std::int16_t code = 0;
        if (!c_bound::typedCode(*static_cast<QKeyEvent*>(event), code)) {
            return false;
        }
        KeyPress(code);
        return code == 0; // a refused key never reaches the box
    }
    case QEvent::FocusIn:
        // Coming back from another window or a menu is no new visit to the box.
        if (!m_boxHasFocus) {
            m_boxHasFocus = true;
            GotFocus();
        }
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!m_boxHasFocus || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason) {
            return false;
        }
        m_boxHasFocus = false;
        // The box's own focus-out, handed on to it first, passes here: the box no longer counts as
        // holding the focus.
        const QPointer<QLineEdit> box = m_box;
        return LeaveBox(*box, *static_cast<QFocusEvent*>(event),
                        [this, box] { return box != m_box || LostFocus(); });
    }
    default:
        return false;
    }
}

NumberBoxRules CBound::Rules() const {
    const CForVar& var = *m_var;
    return {var.varPrefix(), var.varSuffix(),
            m_decimalAllowed && var.varType() == CForVar::kDecimal, false};
}

void CBound::UpdateSignFlags() {
    if (m_decimalAllowed) {
        m_holdsDecimalPoint = c_bound::textOf(m_box).find('.') != std::string::npos;
    }
}

void CBound::ParseBoundText() {
    CForVar& var = *m_var;
    const std::string& prefix = var.varPrefix();
    std::string text = SignAfterPrefix(c_bound::textOf(m_box), prefix);
    const std::string& suffix = var.varSuffix();
    // By length, not position: the prefix is taken to stand first and the suffix last.
    if (text.find(suffix) != std::string::npos && text.find(prefix) != std::string::npos) {
        text.erase(0, std::min(prefix.size(), text.size()));
        text.erase(text.size() - std::min(suffix.size(), text.size()));
    }
    std::erase(text, ',');
    if (var.varType() == CForVar::kWhole || var.varType() == CForVar::kDecimal) {
        var.setVarVal(Val(text));
    } else {
        var.setVarVal(std::move(text));
    }
}

std::string CBound::FormatBoundValue(const Variant& value, std::int16_t type,
                                     std::int16_t decimals) {
    if (type == CForVar::kDecimal) {
        return FormatDecimals(c_bound::toSingle(VariantToDouble(value)), decimals);
    }
    return c_bound::plainText(value);
}

std::string CBound::BoundDisplayText() const {
    const CForVar& var = *m_var;
    return WithUnits(var.varPrefix(),
                     FormatBoundValue(var.varVal(), var.varType(), var.varDecimal()),
                     var.varSuffix());
}

void CBound::WriteBoxQuietly(const std::string& text) {
    const QScopedValueRollback<bool> quiet(m_liveParsing, false);
    c_bound::setTextOf(m_box, text);
}

} // namespace marovin
