/*
 * Tests ButtonBar, a row of keyed tool buttons, and ButtonIcon, which draws the pictures named for
 * them. The fixture builds one bar holding two buttons, keyed "0" and "1". Each test then works
 * those buttons through the bar's key-based calls: AddButton, SetState, SetToolTip, State and
 * Button. QSignalSpy records the bar's ButtonClick, MouseMove and MouseExit signals, each of which
 * carries the key. Events are sent straight to a button, so no real mouse or shown window is
 * needed.
 */
#include "widgets/ButtonBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace marovin::buttonbar_test {
namespace {

// Every picture name ButtonIcon must draw, grouped by the screen that uses it; EveryPictureRenders
// loops over each one.
const char* const kPictures[] = {
    "dprev", "prev", "calc",  "help",    "next",   "dnext",              // toolbar
    "prob",  "work", "graph", "zavaide", "zavdoc", "zavhelp", "zavtext", // sidebar
    "intro", "run",  "exit",                                             // title screen
};

class ButtonBarTest : public testing::Test {
protected:
    // The two buttons sit at x 5 and x 55 on the same row, y 7; PlacesButtonsAndSizesItself checks
    // its geometry and size hint against these positions.
    ButtonBarTest() {
        bar.AddButton(QStringLiteral("0"), QStringLiteral("prev"), QPoint(5, 7),
                      QStringLiteral("Previous"));
        bar.AddButton(QStringLiteral("1"), QStringLiteral("next"), QPoint(55, 7),
                      QStringLiteral("Next"));
    }

    // Keys are handed to the bar as QString; for a key the bar never added, this returns nullptr,
    // as ToolTipsAndUnknownKeys shows.
    QToolButton* button(const char* key) const { return bar.Button(QString::fromLatin1(key)); }

    // sendEvent delivers the event synchronously, so the bar's signals have fired before the next
    // line of the test reads the spies.
    void Send(const char* key, QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(button(key), &event);
    }

    ButtonBar bar;
};

TEST_F(ButtonBarTest, ClickReportsTheKey) {
    // The spy is made before the click, so it sees the one ButtonClick signal, whose first
    // argument is the key as a string.
    QSignalSpy clicks(&bar, &ButtonBar::ButtonClick);
    button("1")->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), QStringLiteral("1"));
}

// Disabled does two things here: the bar reports that state back, and it disables the QToolButton
// itself, so click() does nothing and no signal is emitted.
TEST_F(ButtonBarTest, DisabledButtonIsSilent) {
    QSignalSpy clicks(&bar, &ButtonBar::ButtonClick);
    bar.SetState(QStringLiteral("0"), ButtonBar::Disabled);
    EXPECT_EQ(bar.State(QStringLiteral("0")), ButtonBar::Disabled);
    EXPECT_FALSE(button("0")->isEnabled());
    button("0")->click();
    EXPECT_EQ(clicks.size(), 0);
}

// The bar, not the button's own toggling, decides the checked state: a click leaves an Active
// button checked and leaves a Normal button unchecked.
TEST_F(ButtonBarTest, ActiveButtonStaysCheckedAndClickable) {
    QSignalSpy clicks(&bar, &ButtonBar::ButtonClick);
    bar.SetState(QStringLiteral("1"), ButtonBar::Active);
    EXPECT_TRUE(button("1")->isChecked());
    button("1")->click();
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(button("1")->isChecked());

    bar.SetState(QStringLiteral("1"), ButtonBar::Normal);
    EXPECT_FALSE(button("1")->isChecked());
    button("1")->click();
    EXPECT_FALSE(button("1")->isChecked());
}

TEST_F(ButtonBarTest, ToolTipsAndUnknownKeys) {
    EXPECT_EQ(button("0")->toolTip(), QStringLiteral("Previous"));
    bar.SetToolTip(QStringLiteral("0"), QStringLiteral("Back one problem"));
    EXPECT_EQ(button("0")->toolTip(), QStringLiteral("Back one problem"));

    // The key "9" was never added, so these setters change nothing, State falls back to Normal and
    // Button gives nullptr.
    bar.SetToolTip(QStringLiteral("9"), QStringLiteral("x"));
    bar.SetState(QStringLiteral("9"), ButtonBar::Disabled);
    EXPECT_EQ(bar.State(QStringLiteral("9")), ButtonBar::Normal);
    EXPECT_EQ(bar.Button(QStringLiteral("9")), nullptr);
}

TEST_F(ButtonBarTest, PlacesButtonsAndSizesItself) {
    EXPECT_EQ(button("1")->geometry(),
              QRect(55, 7, ButtonBar::kButtonSize, ButtonBar::kButtonSize));
    EXPECT_FALSE(button("1")->icon().isNull());
    // Width is the right edge of the rightmost button (55 + kButtonSize) plus 5. Height is 60
    // whatever kButtonSize is.
    EXPECT_EQ(bar.sizeHint(), QSize(55 + ButtonBar::kButtonSize + 5, 60));
}

TEST_F(ButtonBarTest, EnterAndLeaveReportTheHover) {
    QSignalSpy moves(&bar, &ButtonBar::MouseMove);
    QSignalSpy exits(&bar, &ButtonBar::MouseExit);
    Send("1", QEvent::Enter);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).at(0).toString(), QStringLiteral("1"));
    Send("1", QEvent::Leave);
    EXPECT_EQ(exits.size(), 1);

    // Out of a button and then out of the bar is one exit, not two.
    Send("0", QEvent::Enter);
    // Leaving button "0" already counts as an exit, so the bar's own Leave that follows must not
    // add a second one. The totals are one move and one exit per button entered.
    Send("0", QEvent::Leave);
    QEvent leaveBar(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leaveBar);
    EXPECT_EQ(moves.size(), 2);
    EXPECT_EQ(exits.size(), 2);
}

TEST(ButtonIcon, EveryPictureRenders) {
    for (const char* name : kPictures) {
        const QIcon icon = ButtonIcon(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull()) << name;
        // Each icon must render at both sizes with exactly the height asked for. The final check
        // shows that an unknown name yields a null icon rather than a blank picture.
        for (const int size : {32, 64}) {
            const QPixmap pixmap = icon.pixmap(size, size);
            EXPECT_FALSE(pixmap.isNull()) << name << " at " << size;
            EXPECT_EQ(pixmap.height(), size) << name;
        }
    }
    EXPECT_TRUE(ButtonIcon(QStringLiteral("nosuch")).isNull());
}

} // namespace
} // namespace marovin::buttonbar_test
