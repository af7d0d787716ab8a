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
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace marovin::frmtitle_test {
namespace {

class RecordingCommands : public ShellCommands {
public:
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
        Record(backForm ? "ShowIntroduction back" : "ShowIntroduction");
    }
    void ShowModeWindow() override { Record("ShowModeWindow"); }

    void Record(const char* call) { calls.emplace_back(call); }
    std::vector<std::string> calls;
    bool exitAnswer = false;
};

// --- Splash ---------------------------------------------------------------------------------

class SplashScreen : public test::MarovinTest {
protected:
    // Lets a closed splash finish deleting itself.
    static void Settle() { QTest::qWait(30); }

    int shown = 0;
};

TEST_F(SplashScreen, ShowsThePictureAtItsSizeAndTheTimerShowsTheTitleOnce) {
    QPointer<frmSplash> splash = new frmSplash([this] { ++shown; }, 10);
    EXPECT_TRUE(splash->Timer1()->isActive());
    EXPECT_EQ(splash->Picture1()->size(), QSize(675, 388));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    splash->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
    Settle();
    EXPECT_EQ(shown, 1);
}

TEST_F(SplashScreen, TheDefaultIntervalIsThreeSeconds) {
    auto* splash = new frmSplash([] {});
    EXPECT_EQ(splash->Timer1()->interval(), 3000);
    delete splash;
}

TEST_F(SplashScreen, ACharacterKeyClosesItAndLaterEventsDoNothing) {
    QPointer<frmSplash> splash = new frmSplash([this] { ++shown; }, 40);
    QTest::keyClick(splash.data(), Qt::Key_Shift);
    EXPECT_EQ(shown, 0);
    QTest::keyClick(splash.data(), Qt::Key_A);
    EXPECT_EQ(shown, 1);
    QTest::mouseClick(splash->Picture1(), Qt::LeftButton);
    QTest::keyClick(splash.data(), Qt::Key_Space);
    QTest::qWait(100);
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(shown, 1);
}

TEST_F(SplashScreen, AClickOnThePictureClosesIt) {
    QPointer<frmSplash> splash = new frmSplash([this] { ++shown; }, 60000);
    QTest::mouseClick(splash->Picture1(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(shown, 1);
}

// --- Title screen ---------------------------------------------------------------------------

class TitleScreen : public test::MarovinTest {
protected:
    TitleScreen() {
        test::KeepSettingsIn(folder.path());
        main.Load();
        main.show();
        commands.calls.clear();
    }
    ~TitleScreen() override {
        delete sub;
        QDir::setCurrent(m_cwd);
        G().HighResolution = 1;
        G().DefaultDir.clear();
    }

    frmTitle& Open(std::int16_t highResolution) {
        G().HighResolution = highResolution;
        title = new frmTitle(main, commands);
        sub = main.MdiArea()->addSubWindow(title);
        sub->show();
        return *title;
    }

    static QToolButton* Button(ButtonBar* bar) { return bar->Button(QStringLiteral("Button1")); }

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

    bool ToolbarShown() const { return !main.barTop()->parentWidget()->isHidden(); }

    QString m_cwd = QDir::currentPath();
    test::TempFolder folder;
    RecordingCommands commands;
    frmMain main{&commands};
    QPointer<frmTitle> title;
    QPointer<QMdiSubWindow> sub;
    std::vector<int> pauses;
    ScopedPause noWait{[this](int ms) { pauses.push_back(ms); }};
};

// The buttons stand on their places in the 802 x 604 picture, wherever and however large the
// window draws it, and are at least as large as designed. Where the picture is drawn smaller
// than designed, a button may stand up to `pushedDown` pixels lower, clear of the one above.
void ExpectOnThePicture(const frmTitle& t, ButtonBar* bar, QPoint place, int pushedDown = 0) {
    const QRect picture = t.PictureRect();
    const double scale = picture.width() / 802.0;
    EXPECT_NEAR(picture.height(), 604 * scale, 1.0);
    EXPECT_NEAR(bar->x(), picture.x() + place.x() * scale, 1.0);
    EXPECT_GE(bar->y(), picture.y() + place.y() * scale - 1.0);
    EXPECT_LE(bar->y(), picture.y() + place.y() * scale + 1.0 + pushedDown);
    EXPECT_GE(bar->width(), 96);
    EXPECT_GE(bar->height(), 24);
    EXPECT_TRUE(t.rect().contains(bar->geometry()));
}

TEST_F(TitleScreen, HighResolutionPlacesTheButtonsOnTheFullPicture) {
    frmTitle& t = Open(1);
    for (const QSize size : {QSize(), QSize(1860, 980)}) {
        if (size.isValid()) {
            main.resize(size + QSize(100, 100));
            QCoreApplication::processEvents();
        }
        ExpectOnThePicture(t, t.barIntro(), {70, 410});
        ExpectOnThePicture(t, t.barRun(), {100, 440});
        ExpectOnThePicture(t, t.barExit(), {130, 470});
    }
    EXPECT_EQ(Button(t.barIntro())->text(), "Intro");
    EXPECT_EQ(Button(t.barRun())->text(), "Run");
    EXPECT_EQ(Button(t.barExit())->text(), "Exit");
    EXPECT_FALSE(Button(t.barRun())->icon().isNull());
    EXPECT_EQ(t.PicturePath(), ":/title/title.svg");
    EXPECT_TRUE(QFile::exists(t.PicturePath()));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The desktop's pixels of the main window for a screen at a scale: a screen of 1920 x 1080 at
// twice the scale is 960 x 540 of them. Normal is the size the window opens at there, maximised
// the whole screen.
TEST_F(TitleScreen, TheButtonsOverlapNeitherEachOtherNorTheSubtitleAtAnySize) {
    struct Case {
        const char* name;
        QSize screen;
        bool maximised;
    };
    const Case cases[] = {
        {"1024 x 768", QSize(1024, 768), false},
        {"1024 x 768 maximised", QSize(1024, 768), true},
        {"1280 x 1024 maximised", QSize(1280, 1024), true},
        {"1920 x 1080 maximised", QSize(1920, 1080), true},
        {"1920 x 1080 at scale 2", QSize(960, 540), false},
        {"1920 x 1080 at scale 2 maximised", QSize(960, 540), true},
        {"1280 x 1024 at scale 2", QSize(640, 512), false},
        {"1024 x 768 at scale 2", QSize(512, 384), false},
    };
    for (const std::int16_t highResolution : {std::int16_t{1}, std::int16_t{0}}) {
        frmTitle& t = Open(highResolution);
        // The subtitle line of each picture, from its baseline and font size.
        const QRectF subtitle =
            highResolution != 0 ? QRectF(66, 255, 460, 26) : QRectF(60, 273, 550, 31);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (highResolution != 0 ? "" : ", low resolution"));
            main.InitWindowPosition(c.screen);
            if (c.maximised) {
                main.resize(c.screen);
            }
            QCoreApplication::processEvents();
            const QRect picture = t.PictureRect();
            const double scale = picture.width() / 802.0;
            const QRect text =
                QRectF(picture.topLeft() + subtitle.topLeft() * scale, subtitle.size() * scale)
                    .toRect();
            const std::array<ButtonBar*, 3> bars = {t.barIntro(), t.barRun(), t.barExit()};
            for (std::size_t i = 0; i < bars.size(); ++i) {
                const QRect r = bars[i]->geometry();
                EXPECT_TRUE(t.rect().contains(r)) << i;
                EXPECT_FALSE(r.intersects(text)) << i;
                for (std::size_t j = i + 1; j < bars.size(); ++j) {
                    EXPECT_FALSE(r.intersects(bars[j]->geometry())) << i << " and " << j;
                }
            }
        }
        delete sub;
    }
}

TEST_F(TitleScreen, LowResolutionMovesTheButtonsAndSaysSoOnce) {
    frmTitle& t = Open(0);
    ExpectOnThePicture(t, t.barIntro(), {75, 310});
    // 25 pixels apart as designed, 24 high and 4 apart in a smaller picture.
    ExpectOnThePicture(t, t.barRun(), {85, 335}, 5);
    ExpectOnThePicture(t, t.barExit(), {95, 360}, 10);
    EXPECT_EQ(t.PicturePath(), ":/title/title-low.svg");
    EXPECT_TRUE(QFile::exists(t.PicturePath()));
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
    EXPECT_EQ(G().DefaultDir, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(QDir::current(), QDir(QCoreApplication::applicationDirPath()));
}

TEST_F(TitleScreen, ActivationHidesTheToolbarAndSetsButtonsAndMenus) {
    main.TBShow();
    Open(1);
    title->Activate();
    EXPECT_FALSE(ToolbarShown());
    const int expected[] = {1, 1, 0, 0, 1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(main.barTop()->State(QString::number(i)), expected[i]) << "button " << i;
    }
    // Close stays off while no problem file is open.
    EXPECT_EQ(EnabledMenuItems(), (std::set<int>{0, 1, 2, 6, 11, 27, 28}));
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
    EXPECT_FALSE(t.MenuClick(28));
    EXPECT_FALSE(t.TBClick(2));
    EXPECT_FALSE(t.TBMessage(3));
    main.MenuClick(6);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ExitProgram"});
    EXPECT_TRUE(pauses.empty());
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
    EXPECT_TRUE(title.isNull());
}

TEST_F(TitleScreen, PointerTextsNameTheProgram) {
    frmTitle& t = Open(1);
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
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 100), t.mapToGlobal(QPointF(400, 100)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&t, &move);
    EXPECT_EQ(message->text(), "Welcome to Marovin!");
}

TEST_F(TitleScreen, IntroAndRunHandOverAndShowTheToolbar) {
    frmTitle& t = Open(1);
    Button(t.barIntro())->click();
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowIntroduction back"});
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_FALSE(t.isEnabled());
    EXPECT_TRUE(ToolbarShown());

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

TEST_F(TitleScreen, TheButtonsAreWorkedFromTheKeyboard) {
    frmTitle& t = Open(1);
    QApplication::setActiveWindow(&main);
    t.Activate();
    QToolButton* intro = Button(t.barIntro());
    QToolButton* run = Button(t.barRun());
    QToolButton* exitButton = Button(t.barExit());
    EXPECT_EQ(t.focusWidget(), intro) << "the keyboard starts on Intro";
    // Tab and the arrows go round the three buttons.
    QTest::keyClick(intro, Qt::Key_Tab);
    EXPECT_EQ(t.focusWidget(), run);
    QTest::keyClick(run, Qt::Key_Down);
    EXPECT_EQ(t.focusWidget(), exitButton);
    QTest::keyClick(exitButton, Qt::Key_Tab);
    EXPECT_EQ(t.focusWidget(), intro);
    QTest::keyClick(intro, Qt::Key_Up);
    EXPECT_EQ(t.focusWidget(), exitButton);
    QTest::keyClick(exitButton, Qt::Key_Up);
    EXPECT_EQ(t.focusWidget(), run);
    // Return presses the button with the keyboard.
    QTest::keyClick(run, Qt::Key_Return);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowModeWindow"});
}

} // namespace
} // namespace marovin::frmtitle_test
