/*
 * Tests the splash window and the title screen. RecordingCommands stands in for the shell commands
 * and logs each call's name, so a test can check which command a button or menu item reached;
 * ExitProgram returns a scripted answer. The splash tests check that the title callback runs
 * exactly once, whether the timer fires, a character key is pressed or the picture is clicked. The
 * title tests put frmTitle in a sub-window of a loaded frmMain, with settings in a temporary
 * folder and pauses recorded instead of waited. They check bar places for both resolutions, the
 * stretched picture, toolbar and menu states, status texts and the hand-over to the introduction
 * and the mode window.
 */
#include "shell/frmTitle.h"

#include "core/Globals.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/ButtonBar.h"
#include "widgets/Pause.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QSvgRenderer>
#include <QToolButton>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace marovin::frmtitle_test {
namespace {

class RecordingCommands : public ShellCommands {
public:
    // Reports that no file was opened.
    bool OpenSaveFile(QWidget*, std::int16_t) override {
        Record("OpenSaveFile");
        return false;
    }
    void OpenReviewFile(QWidget*, std::int16_t) override { Record("OpenReviewFile"); }
    void CloseProblemFile(QWidget*, bool) override { Record("CloseProblemFile"); }
    bool ExitProgram(QWidget*) override {
        Record("ExitProgram");
        return exitAnswer;
    }
    void ShowCalculator() override { Record("ShowCalculator"); }
    void ShowHelp() override { Record("ShowHelp"); }
    void ShowAbout() override { Record("ShowAbout"); }
    void ShowTitle() override { Record("ShowTitle"); }
    void ShowIntroduction(QWidget* backForm) override {
        // Logs whether a window to come back to was passed, so the hand-over from the title screen
        // can be told apart.
        Record(backForm ? "ShowIntroduction back" : "ShowIntroduction");
    }
    void ShowModeWindow() override { Record("ShowModeWindow"); }

    void Record(const char* call) { calls.emplace_back(call); }
    std::vector<std::string> calls;
    // By default the exit is declined, so the window under test stays up.
    bool exitAnswer = false;
};

// --- Splash ---------------------------------------------------------------------------------

class SplashScreen : public test::MarovinTest {
protected:
    // Lets a closed splash finish deleting itself.
    static void Settle() { QTest::qWait(30); }

    // Counts the calls to the callback passed to each splash.
    int shown = 0;
};

TEST_F(SplashScreen, ShowsThePictureAtItsSizeAndTheTimerShowsTheTitleOnce) {
    // Created without a parent; the splash deletes itself once closed, and the QPointer shows when
    // that has happened. The interval here is 10 ms.
    QPointer<frmSplash> splash = new frmSplash([this] { ++shown; }, 10);
    EXPECT_TRUE(splash->Timer1()->isActive());
    EXPECT_EQ(splash->Picture1()->size(), QSize(675, 388));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    splash->show();
    // Waits up to 2 seconds for the timer to close and delete the splash.
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
    Settle();
    EXPECT_EQ(shown, 1);
}

TEST_F(SplashScreen, TheDefaultIntervalIsThreeSeconds) {
    // Built without an interval, it gets 3000 ms. It is never shown, so it is deleted by hand.
    auto* splash = new frmSplash([] {});
    EXPECT_EQ(splash->Timer1()->interval(), 3000);
    delete splash;
}

TEST_F(SplashScreen, ACharacterKeyClosesItAndLaterEventsDoNothing) {
    QPointer<frmSplash> splash = new frmSplash([this] { ++shown; }, 40);
    // Shift alone is not a character and leaves the splash up; the A key closes it.
    QTest::keyClick(splash.data(), Qt::Key_Shift);
    EXPECT_EQ(shown, 0);
    QTest::keyClick(splash.data(), Qt::Key_A);
    EXPECT_EQ(shown, 1);
    // The later click and Space come after the close. With the 40 ms timer long past after the
    // wait, the count staying at 1 shows nothing runs the callback again.
    QTest::mouseClick(splash->Picture1(), Qt::LeftButton);
    QTest::keyClick(splash.data(), Qt::Key_Space);
    QTest::qWait(100);
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(shown, 1);
}

TEST_F(SplashScreen, AClickOnThePictureClosesIt) {
    // A one-minute interval, so only the click can have closed it.
    QPointer<frmSplash> splash = new frmSplash([this] { ++shown; }, 60000);
    QTest::mouseClick(splash->Picture1(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(shown, 1);
}

// --- Title screen ---------------------------------------------------------------------------

class TitleScreen : public test::MarovinTest {
protected:
    // Calls made while Load runs are cleared, so each test sees only the calls it causes itself.
    TitleScreen() {
        test::KeepSettingsIn(folder.path());
        main.Load();
        main.show();
        commands.calls.clear();
    }
    // Puts back the working folder and the two globals that loading the title screen changes.
    // Deleting through the QPointer does nothing when the window is already gone.
    ~TitleScreen() override {
        delete sub;
        QDir::setCurrent(m_cwd);
        G().HighResolution = 1;
        G().DefaultDir.clear();
    }

    // The resolution global is set before the window is built, since the picture path and bar
    // places follow it.
    frmTitle& Open(std::int16_t highResolution) {
        G().HighResolution = highResolution;
        title = new frmTitle(main, commands);
        sub = main.MdiArea()->addSubWindow(title);
        sub->show();
        return *title;
    }

    // Each bar's single button is named "Button1".
    static QToolButton* Button(ButtonBar* bar) { return bar->Button(QStringLiteral("Button1")); }

    // Collects the indices of the enabled menu items out of kMenuItems.
    std::set<int> EnabledMenuItems() const {
        std::set<int> enabled;
        for (std::int16_t i = 0; i < kMenuItems; ++i) {
            // Normal and Spreadsheet are not switched by the windows; they follow their menu.
            if (i != 14 && i != 15 && main.MenuItem(i)->isEnabled()) {
                enabled.insert(i);
            }
        }
        return enabled;
    }

    // The toolbar counts as shown when the widget holding barTop is not hidden.
    bool ToolbarShown() const { return !main.barTop()->parentWidget()->isHidden(); }

    QString m_cwd = QDir::currentPath();
    test::TempFolder folder;
    RecordingCommands commands;
    frmMain main{&commands};
    QPointer<frmTitle> title;
    QPointer<QMdiSubWindow> sub;
    // ScopedPause hands every requested wait to this recorder instead of waiting, so a test can
    // check which pauses were asked for.
    std::vector<int> pauses;
    ScopedPause noWait{[this](int ms) { pauses.push_back(ms); }};
};

// The three bars and their buttons: 96 x 24 pixels each, at their places from the window's top
// left corner, whatever the window's size; the places depend on the screen's resolution.
TEST_F(TitleScreen, TheBarsStandAtTheirPlacesAtTheirSizeAtEverySize) {
    struct Place {
        std::int16_t highResolution;
        QPoint intro;
        QPoint run;
        QPoint exit;
    };
    // At high resolution the bars step 30 pixels right and down from (70, 410). At low resolution
    // they step 10 right and 25 down from (75, 310).
    const Place places[] = {{1, {70, 410}, {100, 440}, {130, 470}},
                            {0, {75, 310}, {85, 335}, {95, 360}}};
    const QSize screens[] = {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024),
                             QSize(1920, 1080)};
    for (const Place& place : places) {
        frmTitle& t = Open(place.highResolution);
        for (const QSize screen : screens) {
            SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()) +
                         (place.highResolution != 0 ? "" : ", low resolution"));
            // Events are processed after the resize so the layout settles before geometries are
            // read.
            main.resize(screen);
            QCoreApplication::processEvents();
            const std::pair<ButtonBar*, QPoint> bars[] = {
                {t.barIntro(), place.intro}, {t.barRun(), place.run}, {t.barExit(), place.exit}};
            for (const auto& [bar, at] : bars) {
                EXPECT_EQ(bar->geometry(), QRect(at, QSize(96, 24)));
                EXPECT_EQ(Button(bar)->geometry(), QRect(0, 0, 96, 24));
            }
        }
        // Deleted so the next resolution gets a window built afresh.
        delete sub;
    }
}

TEST_F(TitleScreen, TheButtonsCarryTheirWordsAndPictures) {
    frmTitle& t = Open(1);
    EXPECT_EQ(Button(t.barIntro())->text(), "Intro");
    EXPECT_EQ(Button(t.barRun())->text(), "Run");
    EXPECT_EQ(Button(t.barExit())->text(), "Exit");
    EXPECT_FALSE(Button(t.barRun())->icon().isNull());
    // The high-resolution picture comes from the program's resources.
    EXPECT_EQ(t.PicturePath(), ":/title/title.svg");
    EXPECT_TRUE(QFile::exists(t.PicturePath()));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The picture is stretched over the whole window, its proportions given up to the window's.
TEST_F(TitleScreen, ThePictureIsStretchedOverTheWholeWindow) {
    for (const std::int16_t highResolution : {std::int16_t{1}, std::int16_t{0}}) {
        frmTitle& t = Open(highResolution);
        for (const QSize screen : {QSize(1280, 1024), QSize(1920, 1080), QSize(900, 900)}) {
            SCOPED_TRACE(screen.width());
            main.resize(screen);
            QCoreApplication::processEvents();
            ASSERT_EQ(t.imaMain()->geometry(), t.rect());
            const QImage shown =
                t.imaMain()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The expected image: the SVG drawn over black, stretched to the exact size that was
            // grabbed.
            QImage stretched(shown.size(), QImage::Format_RGB32);
            stretched.fill(Qt::black);
            QSvgRenderer picture(t.PicturePath());
            QPainter painter(&stretched);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(shown.size())));
            painter.end();
            // Drawn alike, pixel for pixel but for the smoothing of edges.
            qint64 off = 0;
            for (int y = 0; y < shown.height(); y += 3) {
                for (int x = 0; x < shown.width(); x += 3) {
                    const QColor a = shown.pixelColor(x, y);
                    const QColor b = stretched.pixelColor(x, y);
                    off += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                       std::abs(a.blue() - b.blue()) >
                                   24
                               ? 1
                               : 0;
                }
            }
            // Matches the loops' stepping: a width of 100 gives x = 0, 3, …, 99, which is 34
            // samples, and (100 + 2) / 3 is 34.
            const qint64 sampled = ((shown.width() + 2) / 3) * ((shown.height() + 2) / 3);
            // Fewer than 1% of the samples may differ.
            EXPECT_LT(off * 100, sampled) << off << " of " << sampled << " pixels differ";
        }
        delete sub;
    }
}

// Stretched over windows of every usual size, the picture has no words where the bars stand:
// its light lettering never shows under a bar, so no bar hides a word of it.
TEST_F(TitleScreen, NoBarStandsOnAWordOfThePicture) {
    frmTitle& t = Open(1);
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024),
                               QSize(1920, 1080), QSize(1920, 1200)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        main.resize(screen);
        QCoreApplication::processEvents();
        const QImage picture = t.imaMain()->grab().toImage();
        for (ButtonBar* bar : {t.barIntro(), t.barRun(), t.barExit()}) {
            int lettering = 0;
            // Clipped to the grabbed image so that a bar lying partly outside it is still checked
            // within bounds.
            const QRect place = bar->geometry().intersected(picture.rect());
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    // A pixel with lightness above 140 counts as lettering.
                    lettering += picture.pixelColor(x, y).lightness() > 140 ? 1 : 0;
                }
            }
            EXPECT_EQ(lettering, 0) << Button(bar)->text().toStdString();
        }
    }
}

TEST_F(TitleScreen, LowResolutionSaysSoOnce) {
    frmTitle& t = Open(0);
    EXPECT_EQ(t.PicturePath(), ":/title/title-low.svg");
    EXPECT_TRUE(QFile::exists(t.PicturePath()));
    // The low-resolution notice is expected exactly once, with this text.
    const Message expected{
        "This application is designed for screen resolution of 800 X 600 and above.", "Marovin",
        MsgButtons::Ok, MsgIcon::Information};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});
}

TEST_F(TitleScreen, LoadFillsTheAreaWithoutCaptionAndWorksFromTheProgramFolder) {
    frmTitle& t = Open(1);
    EXPECT_EQ(t.windowTitle(), "");
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(t.imaMain()->size(), t.size());
    // Opening the title screen sets DefaultDir and the current folder to the program's folder,
    // which is why the destructor restores both.
    EXPECT_EQ(G().DefaultDir, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(QDir::current(), QDir(QCoreApplication::applicationDirPath()));
}

TEST_F(TitleScreen, ActivationHidesTheToolbarAndSetsButtonsAndMenus) {
    // The toolbar is shown first, so that hiding it on activation can be seen.
    main.TBShow();
    Open(1);
    title->Activate();
    EXPECT_FALSE(ToolbarShown());
    // The states of the six toolbar buttons, looked up by the names "0" to "5".
    const int expected[] = {1, 1, 0, 0, 1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(main.barTop()->State(QString::number(i)), expected[i]) << "button " << i;
    }
    // Close stays off while no problem file is open.
    EXPECT_EQ(EnabledMenuItems(), (std::set<int>{0, 1, 2, 6, 11, 27, 28}));
    // The status bar's file name when no problem file is open.
    EXPECT_EQ(main.txtStatFileName()->text(), "NO FILE SPECIFIED");
}

TEST_F(TitleScreen, DeactivationHidesThePictureAndButtons) {
    frmTitle& t = Open(1);
    t.Deactivate();
    EXPECT_TRUE(t.imaMain()->isHidden());
    EXPECT_TRUE(t.barRun()->isHidden());
    t.Activate();
    EXPECT_FALSE(t.imaMain()->isHidden());
    EXPECT_FALSE(t.barRun()->isHidden());
}

TEST_F(TitleScreen, ExitFromTheMenuAsksWithoutPausingAndNoKeepsTheWindow) {
    frmTitle& t = Open(1);
    // The title window's own handlers return false for menu item 28, toolbar button 2 and toolbar
    // message 3.
    EXPECT_FALSE(t.MenuClick(28));
    EXPECT_FALSE(t.TBClick(2));
    EXPECT_FALSE(t.TBMessage(3));
    // Exit goes through the main window's menu item 6 and reaches ExitProgram once, with no pause
    // recorded. The default No answer keeps the title screen.
    main.MenuClick(6);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ExitProgram"});
    EXPECT_TRUE(pauses.empty());
    // Lets any deferred deletion run before checking that the window survived.
    QTest::qWait(10);
    ASSERT_FALSE(title.isNull());
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), sub.data());
}

TEST_F(TitleScreen, ExitButtonAsksAndYesUnloadsTheWindow) {
    Open(1);
    commands.exitAnswer = true;
    Button(title->barExit())->click();
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ExitProgram"});
    QTest::qWait(10);
    // A Yes answer unloads the title window once events run.
    EXPECT_TRUE(title.isNull());
}

TEST_F(TitleScreen, PointerTextsNameTheProgram) {
    frmTitle& t = Open(1);
    // Sends Enter straight to a bar's button, standing for the pointer moving onto it.
    const auto hover = [](ButtonBar* bar) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(Button(bar), &enter);
    };
    const QLineEdit* message = main.txtStatMessage();
    hover(t.barIntro());
    EXPECT_EQ(message->text(), "Click here to see an introduction to Marovin");
    hover(t.barRun());
    EXPECT_EQ(message->text(), "Click here to run Marovin");
    hover(t.barExit());
    EXPECT_EQ(message->text(), "Click here to exit Marovin");
    // Moving over the window away from the bars puts the welcome text back.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 100), t.mapToGlobal(QPointF(400, 100)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&t, &move);
    EXPECT_EQ(message->text(), "Welcome to Marovin!");
}

TEST_F(TitleScreen, IntroAndRunHandOverAndShowTheToolbar) {
    frmTitle& t = Open(1);
    // The introduction gets the title window to come back to, and the title screen is minimised
    // and disabled while it runs.
    Button(t.barIntro())->click();
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowIntroduction back"});
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_FALSE(t.isEnabled());
    EXPECT_TRUE(ToolbarShown());

    // Stands for a status text left by the introduction, so that Restore can be seen putting back
    // the title's own text.
    main.StatBarMessage(QStringLiteral("Welcome to the introduction")); // the window left
    t.Restore();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(t.isEnabled());
    EXPECT_FALSE(ToolbarShown());
    EXPECT_EQ(main.txtStatMessage()->text(), "Welcome to Marovin!") << "its own status text";
    commands.calls.clear();
    Button(t.barRun())->click();
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowModeWindow"});
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_FALSE(t.isEnabled());
    EXPECT_TRUE(ToolbarShown());
}

// The buttons are worked by clicks alone: none takes the keyboard, so neither Tab nor the arrows
// go to them and no focus ring is drawn.
TEST_F(TitleScreen, TheButtonsTakeNoKeyboard) {
    frmTitle& t = Open(1);
    // Made the active window so that focus moves and key presses take effect.
    QApplication::setActiveWindow(&main);
    t.Activate();
    for (ButtonBar* bar : {t.barIntro(), t.barRun(), t.barExit()}) {
        EXPECT_EQ(Button(bar)->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(bar->styleSheet(), QString());
        EXPECT_EQ(Button(bar)->styleSheet(), QString());
    }
    const auto onAButton = [&t] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == Button(t.barIntro()) || focus == Button(t.barRun()) ||
                         focus == Button(t.barExit()));
    };
    EXPECT_FALSE(onAButton()) << "none starts with the keyboard";
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right, Qt::Key_Tab}) {
        // Each key goes to the focused widget, or to the title window while nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(&t),
                        key);
        EXPECT_FALSE(onAButton()) << key;
    }
    EXPECT_TRUE(commands.calls.empty());
}

} // namespace
} // namespace marovin::frmtitle_test
