#pragma once

// ZavCalc, the financial calculator window: 47 picture keys, a white display panel with the
// readout and four hint labels, laid out once at load from the size of the key faces. The window
// holds no calculator state: every click goes to its CalcEngine, and the display is redrawn from
// the engine afterwards. Only one calculator is open at a time; it stays open beside the other
// windows until Quit or its close box, and the next showing starts afresh. Minimised, it goes by
// itself, and the next showing brings the same calculator back. Every action is a click: the
// window handles no key.

#include "calculator/engine/CalcEngine.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

class QCloseEvent;
class QFrame;
class QLabel;
class QPaintEvent;

namespace marovin {

// A calculator key: a button whose face (a light grey ground and the glyph in its colour, with a
// dark grey shadow) is painted at run time, so it is sharp at any screen scale. The face is the
// key's 40 x 20 pixel picture, centred on the button, and a 3-pixel rim of the button shows
// around it; a click anywhere on the key is its click.
class CalcKey : public QPushButton {
    Q_OBJECT

public:
    // The typographic form of a face; Text shows the caption as it is.
    enum class Glyph { Text, Times, Slash, Dash, Square, Power, Root, Inverse, Dot, Arrow };

    CalcKey(const QString& caption, Glyph glyph, QColor ink, QWidget* parent);

    Glyph glyph() const { return m_glyph; }
    // The colour of the key's glyph.
    QColor ink() const { return m_ink; }

    // The face's design size in pixels; the button is made 6 pixels larger each way.
    static constexpr int kFaceWidth = 40;
    static constexpr int kFaceHeight = 20;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph m_glyph;
    QColor m_ink;
};

// One key per KeyId, Quit being the last.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyId::Quit) + 1;

class frmCalc : public QWidget {
    Q_OBJECT

public:
    explicit frmCalc(QWidget* parent = nullptr);
    ~frmCalc() override;

    // Moves control2 to control1's left edge, directly below it.
    static void PositionBelow(const QWidget& control1, QWidget& control2);
    // Moves control2 directly right of control1, at the same top.
    static void PositionRight(const QWidget& control1, QWidget& control2);

    const CalcEngine& Engine() const { return m_engine; }
    QFrame* panDisplay() const { return m_panDisplay; }
    QLabel* readout() const { return m_readout; }
    QLabel* lblElement() const { return m_lblElement; }
    QLabel* lbl2nd() const { return m_lbl2nd; }
    QLabel* lblenter() const { return m_lblenter; }
    QLabel* lblassgn() const { return m_lblassgn; }
    // The key that sends `key` to the engine.
    CalcKey* KeyButton(KeyId key) const { return m_keys[static_cast<std::size_t>(key)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildDisplay();
    void BuildKeys();
    CalcKey* AddKey(const char* name, const QString& caption, KeyId key, CalcKey::Glyph glyph,
                    const QColor& ink);
    void ArrangeKeys();
    void KeyClick(KeyId key);
    void RefreshDisplay();

    CalcEngine m_engine;
    QFrame* m_panDisplay = nullptr;
    QLabel* m_readout = nullptr;
    QLabel* m_lblElement = nullptr;
    QLabel* m_lbl2nd = nullptr;
    QLabel* m_lblenter = nullptr;
    QLabel* m_lblassgn = nullptr;
    std::array<CalcKey*, kKeyCount> m_keys{};
};

// Shows the calculator, modeless and top-level: creates it when none is open, otherwise brings
// the open one to the front. Made for `owner` (the program's main window), it stays in front of
// that window while it is open, as a tool window does, even when the owner fills the screen.
void ShowCalculator(QWidget* owner = nullptr);
// The open calculator, or nullptr.
frmCalc* OpenCalculator();

} // namespace marovin
