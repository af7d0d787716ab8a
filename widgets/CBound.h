#pragma once

// The Qt half of a bound number box: the value lives in a core CForVar (shared with whoever
// reads it), and this keeps the box's text and that value in step. The graphsheet's parameters,
// the print-range dialog and the sub-topic counts bind their boxes here, so that every such box
// filters keys, checks pasted text, formats and keeps its bounds the same way.

#include "core/CForVar.h"
#include "core/NumberEntry.h"
#include "core/Variant.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class QEvent;
class QLineEdit;

namespace marovin {

class UpDown;

// Ties a text box, and usually an up-down button beside it, to one worksheet variable, and keeps
// the two in step: it filters the keys typed into the box and checks a text pasted into it, reads
// the text into the value as the student types, shows the bare value while the box has the focus
// and the formatted value (with prefix and suffix) when the focus leaves, puts a value outside the
// bounds back to the nearer bound on leaving, and steps the value within its bounds.
//
// Wiring. Binding a box (InitVar, UpdateTextBox) links its text changes to Change, so the value
// always follows the text. The owning window then either calls Attach, which filters the box's
// keys, pasted text and focus changes and connects the up-down button, or forwards those events
// itself to KeyPress, GotFocus, LostFocus, Increment and Decrement. A mouse press that leaves an
// attached box and brings its warning acts on nothing, the warning having taken its release.
// Typical use:
//
//     m_count.InitVar("Count", std::int16_t{0}, CForVar::kWhole, 0, false, std::int16_t{0},
//                     std::int16_t{999}, std::int16_t{1}, "", "", ui->txtCount);
//     m_count.Attach(ui->txtCount, ui->udCount);
//     m_count.Refresh();
class CBound : public QObject {
    Q_OBJECT

public:
    explicit CBound(QObject* parent = nullptr);
    ~CBound() override;

    // Steps the value by its increment within its bounds. False when the bound refused the step
    // (nothing changes then); True otherwise, also when there is no step to take.
    bool Increment();
    bool Decrement();
    // The key filter of the box, on character codes (8 Backspace, 48 to 57 the digits, ...):
    // sets KeyAscii to 0 to refuse the key.
    void KeyPress(std::int16_t& KeyAscii);
    // Every change of the box's text.
    void Change();
    void GotFocus();
    // Writes the formatted value into the box.
    void Refresh();
    // The range check when the focus leaves the box. True when the value was within the bounds.
    bool LostFocus();
    // What the box shows of the value while it does not have the focus: prefix, the value
    // formatted to its decimals, suffix.
    std::string BoundDisplayText() const;

    // Binds another variable, shared with whoever else holds it; nothing is copied.
    void setVar(std::shared_ptr<CForVar> aVar);
    const std::shared_ptr<CForVar>& Var() const { return m_var; }

    // Sets the variable's fields and binds the box; the box is not written (call Refresh next).
    void InitVar(const std::string& varName, const Variant& varVal, std::int16_t varType,
                 std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                 const Variant& varUBound, const Variant& varIncrement, const std::string& prefix,
                 const std::string& suffix, QLineEdit* txtBox);
    // Binds another box; its text is not rewritten.
    void UpdateTextBox(QLineEdit* txtBox);
    QLineEdit* TextBox() const;

    // Binds the box and forwards its key presses and focus changes, and the up-down button's
    // clicks (when one is given), to the members above. A box wired once may be bound again
    // later; its events count only while it is the bound box.
    void Attach(QLineEdit* txtBox, UpDown* upDown = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Step(bool up);
    // What a text pasted into the box must be: the same number the key filter lets through.
    NumberBoxRules Rules() const;
    void UpdateSignFlags();
    void ParseBoundText();
    static std::string FormatBoundValue(const Variant& value, std::int16_t type,
                                        std::int16_t decimals);
    // Writes the box without reading the text back into the value.
    void WriteBoxQuietly(const std::string& text);

    std::shared_ptr<CForVar> m_var = std::make_shared<CForVar>();
    QPointer<QLineEdit> m_box;
    QMetaObject::Connection m_textLink;
    bool m_decimalAllowed = false;
    bool m_holdsDecimalPoint = false;
    bool m_liveParsing = true;

    // Attach's bookkeeping. The focus is tracked so that a window losing or regaining the
    // activation (another window, a message box) neither counts as leaving the box nor shows
    // the bare value again.
    bool m_boxHasFocus = false;
    bool m_checkingBounds = false;
};

} // namespace marovin
