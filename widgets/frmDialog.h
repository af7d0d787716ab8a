#pragma once

// The program's own message box: one line of large bold text coloured by the kind of message
// (red, yellow, green) beside an empty image place, with up to three buttons. Numbered faults
// ("Encountered Error #18") and the calculator's errors reach the student through it. Internal
// inconsistencies go to a standard box instead.

#include "core/FormServices.h"

#include <QDialog>
#include <QMargins>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace marovin {

// The windows were designed in twips; Qt's high-DPI scaling takes care of the rest once they
// are turned into pixels at 96 dpi.
namespace window_frame {

// Rounded to the nearest pixel, so a design position lands where it was drawn.
constexpr int Pixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -(kTwipsPerPixel / 2))) / kTwipsPerPixel;
}

// The frame the window system draws around the window's client area (title bar included), in
// pixels. The window system tells it once the window exists (on some systems only once it is on
// screen); until then the style's title-bar and frame sizes stand in, close enough for the first
// placement.
QMargins Margins(const QWidget& window);

// Moves the window, frame included, to the middle of its screen's available area (the screen
// less its panels) without changing its size.
void CenterOnScreen(QWidget& window);
// Moves the window, frame included, to the middle of `anchor` (the main window) and then inside
// the available area of the screen the anchor is on; without an anchor, as CenterOnScreen.
void CenterOnWindow(QWidget& window, const QWidget* anchor);

} // namespace window_frame

// Button types.
inline constexpr std::int16_t kZavButtonsOk = 0;
inline constexpr std::int16_t kZavButtonsOkCancel = 1;
inline constexpr std::int16_t kZavButtonsYesNoCancel = 3;
inline constexpr std::int16_t kZavButtonsYesNo = 4;

// Icon types; any other value leaves the text in the label's own colour.
inline constexpr std::int16_t kZavIconCritical = 32;
inline constexpr std::int16_t kZavIconExclamation = 48;
inline constexpr std::int16_t kZavIconInformation = 64;

// Result codes.
inline constexpr std::int16_t kZavResultOk = 1;
inline constexpr std::int16_t kZavResultCancel = 2;
inline constexpr std::int16_t kZavResultYes = 6;
inline constexpr std::int16_t kZavResultNo = 7;

class frmDialog final : public QDialog {
    Q_OBJECT

public:
    // Callers never keep a box: each call builds a fresh top-level window (icon index 0, all
    // buttons hidden), shows it modally and throws it away, so one box cannot leak its buttons
    // or icon into the next. Returns 1 OK, 6 Yes, 7 No, 2 Cancel.
    //
    // A button type outside 0, 1, 3, 4 is reported inside the box ("Invalid Button Type
    // Argument!") with one OK button and gives 1. Closing the window through its own close
    // button (or Escape) presses none of the buttons; then the box answers as the student means
    // it: Cancel (2) for types 1 and 3, No (7) for type 4, and 1 for type 0.
    static std::int16_t ZavMsgBoxShow(const QString& titleStr, const QString& message,
                                      std::int16_t buttonType, std::int16_t iconType);

    // The controls, for tests that look at a box while it is shown.
    QLabel* lblMessage() const { return m_lblMessage; }
    QLabel* imaIcon(int index) const { return m_imaIcon.at(static_cast<std::size_t>(index)); }
    QPushButton* cmd1() const { return m_cmd1; }
    QPushButton* cmd2() const { return m_cmd2; }
    QPushButton* cmd3() const { return m_cmd3; }
    QLabel* lblButtonClicked() const { return m_lblButtonClicked; }
    std::int16_t iconIndex() const { return m_iconIndex; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDialog();

    std::int16_t run(const QString& titleStr, const QString& message, std::int16_t buttonType,
                     std::int16_t iconType);
    void layOut();
    void press(const QString& number);

    QLabel* m_lblMessage = nullptr;
    std::array<QLabel*, 3> m_imaIcon{};
    QPushButton* m_cmd1 = nullptr;
    QPushButton* m_cmd2 = nullptr;
    QPushButton* m_cmd3 = nullptr;
    QLabel* m_lblButtonClicked = nullptr;
    std::int16_t m_iconIndex = 0;
};

// What ZavMsgBox and ZavMsgNotice call: frmDialog::ZavMsgBoxShow unless a test of another window
// put something else in its place, so that test does not wait for a click.
using ZavMsgBoxPresenter =
    std::function<std::int16_t(const QString& titleStr, const QString& message,
                               std::int16_t buttonType, std::int16_t iconType)>;

// Replaces the presenter for its lifetime and puts the previous one back afterwards.
class ScopedZavMsgBoxPresenter {
public:
    explicit ScopedZavMsgBoxPresenter(ZavMsgBoxPresenter presenter);
    ~ScopedZavMsgBoxPresenter();
    ScopedZavMsgBoxPresenter(const ScopedZavMsgBoxPresenter&) = delete;
    ScopedZavMsgBoxPresenter& operator=(const ScopedZavMsgBoxPresenter&) = delete;

private:
    ZavMsgBoxPresenter m_previous;
};

// Shows the program's message box. `unused` is accepted for the callers' sake (they pass 312 or
// 564) and has no effect.
std::int16_t ZavMsgBox(const QString& title, const QString& message, std::int16_t buttonType,
                       int unused, std::int16_t iconType);

// The same box when the caller does not care which button was pressed.
void ZavMsgNotice(const QString& title, const QString& message, std::int16_t buttonType, int unused,
                  std::int16_t iconType);

// Tells the student the program found itself in a state it should never reach, in a standard
// critical box that asks them to call technical support, then returns so the caller goes on.
void InternalError(const std::string& text);

} // namespace marovin
