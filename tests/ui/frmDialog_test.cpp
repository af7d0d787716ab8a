#include "widgets/frmDialog.h"

#include "support/MarovinTest.h"
#include "widgets/frmGuage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace marovin::frmdialog_test {
namespace {

// What the box showed while it waited, taken just before the scripted press.
struct Seen {
    bool found = false;
    bool topLevelModal = false;
    QString caption;
    QString text;
    QStringList buttons; // "cmd2 &OK" for each visible button, in order
    QColor colour;
    bool iconDrawn = false;
    int iconIndex = -1;
    std::vector<bool> iconsVisible;
    QRect label;
    QSize labelNeeds;
    QRect icon;
    std::vector<int> buttonTops;
    std::vector<QRect> buttonRects; // every button's geometry, shown or not
    QSize clientSize;
    QSize afterClick; // the size after the student widened it and clicked the message
    bool minimiseButton = true;
    bool maximiseButton = false;
    bool sizable = false;
    QRect frame;
    QRect screen;
};

// Shows a box and, once its modal loop runs, records it and clicks `button` ("cmd1".."cmd3"),
// or closes it through the window's close button when `button` is empty. Nothing waits for a
// person: the timer fires inside the box's own event loop.
std::int16_t ShowAndPress(const QString& title, const QString& message, std::int16_t type,
                          std::int16_t icon, const QString& button, Seen& seen) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<frmDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.found = true;
        seen.topLevelModal = box->isWindow() && box->parentWidget() == nullptr && box->isModal();
        seen.caption = box->windowTitle();
        seen.text = box->lblMessage()->text();
        seen.colour = box->lblMessage()->palette().color(QPalette::WindowText);
        seen.iconIndex = box->iconIndex();
        seen.iconDrawn = !box->imaIcon(box->iconIndex())->pixmap().isNull();
        seen.label = box->lblMessage()->geometry();
        seen.labelNeeds = QSize(box->lblMessage()->width(),
                                box->lblMessage()->heightForWidth(box->lblMessage()->width()));
        seen.icon = box->imaIcon(box->iconIndex())->geometry();
        seen.minimiseButton = box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
        seen.maximiseButton = box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        seen.sizable = box->minimumSize() != box->maximumSize();
        seen.frame = box->frameGeometry();
        seen.screen = box->screen()->geometry();
        for (int i = 0; i < 3; ++i) {
            seen.iconsVisible.push_back(box->imaIcon(i)->isVisibleTo(box));
        }
        seen.clientSize = box->size();
        box->resize(box->width() + 200, box->height() + 100);
        QTest::mouseClick(box->lblMessage(), Qt::LeftButton);
        seen.afterClick = box->size();
        for (QPushButton* cmd : {box->cmd1(), box->cmd2(), box->cmd3()}) {
            seen.buttonRects.push_back(QRect(cmd->mapTo(box, QPoint(0, 0)), cmd->size()));
            seen.buttonTops.push_back(cmd->mapTo(box, QPoint(0, 0)).y());
            if (cmd->isVisibleTo(box)) {
                seen.buttons << cmd->objectName() + QLatin1Char(' ') + cmd->text();
            }
        }
        if (button.isEmpty()) {
            box->close();
        } else {
            QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton);
        }
    });
    return frmDialog::ZavMsgBoxShow(title, message, type, icon);
}

std::int16_t Press(std::int16_t type, const QString& button) {
    Seen seen;
    const std::int16_t result = ShowAndPress(QStringLiteral("Question"), QStringLiteral("Sure?"),
                                             type, kZavIconInformation, button, seen);
    EXPECT_TRUE(seen.found);
    return result;
}

QColor LabelsOwnColour() {
    return QLabel().palette().color(QPalette::WindowText);
}

// The kind of message colours its text (red, yellow, green); the image places hold no picture.
TEST(frmDialog, NoticeShowsOneOkButtonInYellowAndReturnsOk) {
    Seen seen;
    EXPECT_EQ(ShowAndPress(QStringLiteral("Error"), QStringLiteral("Encountered Error #18"), 0, 48,
                           QStringLiteral("cmd2"), seen),
              1);
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.topLevelModal);
    EXPECT_EQ(seen.caption, QStringLiteral("Error"));
    EXPECT_EQ(seen.text, QStringLiteral("Encountered Error #18"));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("cmd2 &OK")});
    EXPECT_EQ(seen.colour, QColor(255, 255, 0));
    EXPECT_EQ(seen.iconIndex, 1);
    EXPECT_FALSE(seen.iconDrawn);
    EXPECT_EQ(seen.iconsVisible, (std::vector<bool>{false, true, false}));
}

// A sizable frame with a maximise button; no minimise, which would leave the program waiting for
// an answer that nothing on the screen could give.
TEST(frmDialog, OpensCentredSizableWithMaximiseButNoMinimise) {
    Seen seen;
    ShowAndPress({}, QStringLiteral("Text"), 0, 48, QStringLiteral("cmd2"), seen);
    EXPECT_FALSE(seen.minimiseButton);
    EXPECT_TRUE(seen.maximiseButton);
    EXPECT_TRUE(seen.sizable);
    EXPECT_NEAR(seen.frame.center().x(), seen.screen.center().x(), 2);
    EXPECT_NEAR(seen.frame.center().y(), seen.screen.center().y(), 2);
}

TEST(frmDialog, YesNoCancelAnswersSixSevenTwo) {
    Seen seen;
    ShowAndPress({}, {}, 3, 64, QStringLiteral("cmd1"), seen);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("cmd1 &Yes"), QStringLiteral("cmd2 &No"),
                                         QStringLiteral("cmd3 Cancel")}));
    EXPECT_EQ(seen.colour, QColor(0, 255, 0));
    EXPECT_FALSE(seen.iconDrawn);
    EXPECT_EQ(Press(3, QStringLiteral("cmd1")), 6);
    EXPECT_EQ(Press(3, QStringLiteral("cmd2")), 7);
    EXPECT_EQ(Press(3, QStringLiteral("cmd3")), 2);
}

TEST(frmDialog, YesNoAnswersSixSeven) {
    Seen seen;
    ShowAndPress({}, {}, 4, 32, QStringLiteral("cmd1"), seen);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("cmd1 &Yes"), QStringLiteral("cmd3 &No")}));
    EXPECT_EQ(seen.iconIndex, 0);
    EXPECT_EQ(seen.colour, QColor(255, 0, 0));
    EXPECT_FALSE(seen.iconDrawn);
    EXPECT_EQ(Press(4, QStringLiteral("cmd1")), 6);
    EXPECT_EQ(Press(4, QStringLiteral("cmd3")), 7);
}

TEST(frmDialog, OkCancelAnswersOneTwo) {
    Seen seen;
    ShowAndPress({}, {}, 1, 48, QStringLiteral("cmd1"), seen);
    EXPECT_EQ(seen.buttons,
              (QStringList{QStringLiteral("cmd1 &OK"), QStringLiteral("cmd3 Cancel")}));
    EXPECT_EQ(Press(1, QStringLiteral("cmd1")), 1);
    EXPECT_EQ(Press(1, QStringLiteral("cmd3")), 2);
}

TEST(frmDialog, ClosingTheWindowAnswersCancelOrNo) {
    EXPECT_EQ(Press(0, {}), 1);
    EXPECT_EQ(Press(1, {}), 2);
    EXPECT_EQ(Press(3, {}), 2);
    EXPECT_EQ(Press(4, {}), 7);
}

TEST(frmDialog, InvalidButtonTypeIsReportedInTheBoxAndAnswersOk) {
    Seen seen;
    EXPECT_EQ(ShowAndPress(QStringLiteral("Error"), QStringLiteral("Encountered Error #18"), 2, 32,
                           QStringLiteral("cmd2"), seen),
              1);
    EXPECT_EQ(seen.caption, QStringLiteral("Error"));
    EXPECT_EQ(seen.text, QStringLiteral("Invalid Button Type Argument!"));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("cmd2 &OK")});
    EXPECT_EQ(seen.iconIndex, 0);
}

TEST(frmDialog, UnknownIconShowsTheFirstImagePlaceEmpty) {
    Seen seen;
    ShowAndPress(QStringLiteral("Note"), QStringLiteral("Hello"), 0, 16, QStringLiteral("cmd2"),
                 seen);
    EXPECT_EQ(seen.colour, LabelsOwnColour());
    EXPECT_EQ(seen.iconIndex, 0);
    EXPECT_FALSE(seen.iconDrawn);
    EXPECT_EQ(seen.iconsVisible, (std::vector<bool>{true, false, false}));
    // Beside the message, on its left.
    EXPECT_LE(seen.icon.right(), seen.label.left());
}

TEST(frmDialog, EachCallStartsFromAFreshWindow) {
    Seen first;
    ShowAndPress(QStringLiteral("One"), QStringLiteral("First"), 3, 32, QStringLiteral("cmd2"),
                 first);
    Seen second;
    ShowAndPress(QStringLiteral("Two"), QStringLiteral("Second"), 0, 64, QStringLiteral("cmd2"),
                 second);
    EXPECT_EQ(second.caption, QStringLiteral("Two"));
    EXPECT_EQ(second.buttons, QStringList{QStringLiteral("cmd2 &OK")});
    EXPECT_EQ(second.iconIndex, 2);
    EXPECT_EQ(second.iconsVisible, (std::vector<bool>{false, false, true}));
}

TEST(frmDialog, TheBoxGrowsToShowALongMessageWholeAboveItsButtons) {
    Seen seen;
    const QString longMessage =
        QStringLiteral("The figures of this problem could not be worked out from what was typed; "
                       "check every box, then press Solve again to see the answer worked out.");
    ShowAndPress({}, longMessage, 3, 48, QStringLiteral("cmd3"), seen);
    EXPECT_EQ(seen.text, longMessage);
    EXPECT_GE(seen.label.height(), seen.labelNeeds.height());
    const int bottom = std::max(seen.label.bottom(), seen.icon.bottom());
    for (const int top : seen.buttonTops) {
        EXPECT_GT(top, bottom);
    }
}

// The three buttons as designed, 1215 x 375 twips at left edges 840, 2400 and 3960 twips, in that
// order whichever of them a button type shows; their top 240 twips under the lower of the
// message (at 720, 600 twips, 6135 x 375) and its image place, and the window's height 240 twips
// under them. The window keeps its designed width, 7155 twips. A click on the message lays the
// height out again and leaves the width the student gave it.
TEST(frmDialog, ButtonsStandWhereDesignedInTheirOrder) {
    struct Case {
        std::int16_t type;
        QStringList shown;
    };
    const Case cases[] = {
        {0, {QStringLiteral("cmd2 &OK")}},
        {1, {QStringLiteral("cmd1 &OK"), QStringLiteral("cmd3 Cancel")}},
        {3,
         {QStringLiteral("cmd1 &Yes"), QStringLiteral("cmd2 &No"), QStringLiteral("cmd3 Cancel")}},
        {4, {QStringLiteral("cmd1 &Yes"), QStringLiteral("cmd3 &No")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Seen seen;
        ShowAndPress(QStringLiteral("Error"), QStringLiteral("Encountered Error #18"), c.type, 48,
                     c.shown.front().left(4), seen);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.buttons, c.shown);
        EXPECT_EQ(seen.label, QRect(48, 40, 409, 25));
        EXPECT_EQ(seen.icon, QRect(15, 40, 33, 25)) << "500 twips left of the message, at its top";
        const int top = 40 + 25 + 16;
        const int lefts[] = {56, 160, 264};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(seen.buttonRects[i], QRect(lefts[i], top, 81, 25)) << "cmd" << i + 1;
        }
        EXPECT_EQ(seen.clientSize, QSize(477, top + 25 + 16));
        EXPECT_EQ(seen.afterClick, QSize(477 + 200, top + 25 + 16));
    }
}

TEST(frmDialog, ZavMsgBoxAndZavMsgNoticeGoThroughThePresenter) {
    std::vector<QString> calls;
    const ScopedZavMsgBoxPresenter guard(
        [&](const QString& title, const QString& message, std::int16_t type, std::int16_t icon) {
            calls.push_back(QStringLiteral("%1|%2|%3|%4").arg(title, message).arg(type).arg(icon));
            return std::int16_t{6};
        });
    EXPECT_EQ(ZavMsgBox(QStringLiteral("Q"), QStringLiteral("Sure?"), 4, 564, 32), 6);
    ZavMsgNotice(QStringLiteral("Error"), QStringLiteral("Encountered Error #11"), 0, 312, 48);
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("Q|Sure?|4|32"),
                                           QStringLiteral("Error|Encountered Error #11|0|48")}));
}

class frmDialogInternalError : public test::MarovinTest {};

TEST_F(frmDialogInternalError, ShowsACriticalStandardBoxAskingForTechnicalSupport) {
    InternalError("frmWeb:EventLoad:  m_Page has no value.");
    const Message expected{"frmWeb:EventLoad:  m_Page has no value.  Please make a record of "
                           "this message and call technical support.",
                           "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});
}

TEST(frmGuage, SettersFillCaptionTextAndBar) {
    frmGuage guage;
    guage.setFormTitle(QStringLiteral("Generating Test"));
    guage.setProgressText(QStringLiteral("40% complete"));
    guage.setProgressValue(40);
    EXPECT_EQ(guage.windowTitle(), QStringLiteral("Generating Test"));
    EXPECT_EQ(guage.lblProgress()->text(), QStringLiteral("40% complete"));
    EXPECT_EQ(guage.ProgressBar1()->value(), 40);
    EXPECT_EQ(guage.ProgressBar1()->minimum(), 0);
    EXPECT_EQ(guage.ProgressBar1()->maximum(), 100);
    EXPECT_FALSE(guage.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(guage.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
}

// The window and its two controls at their designed places, in twips: the bar, which shows no
// figure of its own, and the centred text under it.
TEST(frmGuage, StandsAsDesigned) {
    const frmGuage guage;
    const auto pixels = [](int left, int top, int width, int height) {
        return QRect(left / 15, top / 15, width / 15, height / 15);
    };
    EXPECT_EQ(guage.size(), QSize(4680 / 15, 1815 / 15));
    EXPECT_EQ(guage.minimumSize(), guage.maximumSize()) << "one fixed size";
    EXPECT_EQ(guage.ProgressBar1()->geometry(), pixels(480, 480, 3615, 495));
    EXPECT_EQ(guage.lblProgress()->geometry(), pixels(480, 1080, 3615, 255));
    EXPECT_EQ(guage.lblProgress()->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(guage.ProgressBar1()->isTextVisible());
}

// While the progress window stands for a task that holds the event loop, a click on the
// program's windows acts on nothing, nor does a request to close one, and a box the task itself
// puts up still takes its answer. Once the window is put away, clicks act again.
TEST(frmGuage, WhileBusyOnlyABoxTheTaskPutsUpTakesAClick) {
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Go"), &main);
    main.show();
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    frmGuage guage(&main);
    guage.ShowWhileBusy();
    QTest::mouseClick(button, Qt::LeftButton);
    guage.Refresh();
    EXPECT_EQ(pressed, 0) << "during the task";
    EXPECT_FALSE(main.close()) << "nor does a close request";

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Marovin"), QStringLiteral("A fault."),
                    QMessageBox::Yes | QMessageBox::No, &main);
    QTimer::singleShot(0, &box, [&box] {
        QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
        if (box.isVisible()) {
            box.done(-1); // the click was dropped: no answer
        }
    });
    EXPECT_EQ(box.exec(), QMessageBox::No);

    guage.hide();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(pressed, 1) << "after it";
}

// After the task's last step the progress window stays for the window that shows what the task
// made: a click and a key waiting to be handled act on nothing, the wait ends with that window on
// the screen and active, and once the progress window is put away the student's input acts
// again.
TEST(frmGuage, UntilTheResultIsUpAndActiveInputStillActsOnNothing) {
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Back"), &main);
    auto* box = new QLineEdit(&main);
    box->move(0, 40);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    box->setFocus();
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    frmGuage guage(&main);
    guage.ShowWhileBusy();

    QWidget result;
    result.setWindowTitle(QStringLiteral("Generated Test"));
    result.show();
    const QPointF at = QRectF(button->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(button, new QMouseEvent(type, at, button->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton,
                                                            Qt::NoModifier));
    }
    QCoreApplication::postEvent(
        box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    guage.WaitUntilUp(result);
    EXPECT_TRUE(result.windowHandle()->isExposed());
    EXPECT_TRUE(result.isActiveWindow());
    guage.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 0) << "the click";
    EXPECT_EQ(box->text(), QString()) << "the key";

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(pressed, 1) << "after it";
}

} // namespace
} // namespace marovin::frmdialog_test
