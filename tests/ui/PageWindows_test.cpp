/*
 * Tests the page windows (frmWeb and frmIntro) and the help viewer inside a real frmMain whose
 * settings are kept in a temporary folder. FakeProblemWindow stands in for the problem window and
 * records each command the page window passes on to it. The fixture's ScopedPause records the
 * length of each pause instead of waiting. The run mode and the allowances in G() choose what a
 * window enables and which pages it shows. The destructor puts these back to practice with
 * everything allowed. The tests cover margins, errors about a window's mode or page, bar and menu
 * states, command routing, page history, the help rules during a test, window placement, focus,
 * and tool windows.
 */
#include "shell/HelpViewer.h"
#include "calculator/frmCalc.h"
#include "shell/frmIntro.h"
#include "shell/frmWeb.h"

#include "core/Globals.h"
#include "core/ProgramFolders.h"
#include "shell/frmMain.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/ButtonBar.h"
#include "widgets/DataFolder.h"
#include "widgets/DesktopLook.h"
#include "widgets/Pause.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QToolButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QTextBlock>
#include <QTextDocument>

namespace marovin::pagewindows_test {
namespace {

// The problem window as the page window sees it.
class FakeProblemWindow : public ChildForm {
public:
    // The problem window's own command, which waits its own second first.
    bool MenuClick(std::int16_t menuIdx) override {
        // Each call is recorded as text, so a test can compare both the order of the calls and
        // their arguments.
        calls.push_back("MenuClick " + std::to_string(menuIdx));
        // Under the fixture's ScopedPause this only records 1000 in pauses, which adds to the
        // count that the routing test checks.
        PauseFor(1000);
        return true;
    }
    // The tool bar answers, the status bar refresh and the stored calls are all the fake needs for
    // the page window to call it.
    bool TBClick(std::int16_t) override { return false; }
    bool TBMessage(std::int16_t) override { return false; }
    void UpdateStatBar() override {}
    void SBClick(std::int16_t button, QWidget* frm) override {
        // " page" is added when a form is passed, which shows that the page window hands itself
        // along with the button.
        calls.push_back("SBClick " + std::to_string(button) + (frm ? " page" : ""));
    }
    std::vector<std::string> calls;
};

class PageWindows : public test::MarovinTest {
protected:
    // The settings folder is set before Load, so that loading the main window reads and writes
    // settings under the test's folder.
    PageWindows() {
        test::KeepSettingsIn(folder.path());
        main.Load();
        G().runMode = RunMode::Practice;
    }
    // G() is global, so each value a test may change is put back here; otherwise a later test
    // would start in a mode or with an allowance left from an earlier one.
    ~PageWindows() override {
        G().runMode = RunMode::Practice;
        G().ProblemNumber = 0;
        G().ZavCalcAllowed = G().ZavAideAllowed = G().ZavHelpAllowed = G().ZavTextAllowed = true;
    }

    frmWeb* NewPage() {
        // The factory hands the page window the fake, so each command it passes on ends up in
        // problem.calls.
        auto* page = new frmWeb(main, nullptr, [this] { return &problem; });
        main.MdiArea()->addSubWindow(page);
        return page;
    }
    // Builds the address of a page under the help folder, in the form setPage takes.
    std::string HelpPage(const char* page) { return PageAddress(Folders().ZavHelpPath, page); }

    // Members are built in the order declared. The folder exists before main, and pauses outlives
    // noWait, whose lambda writes into it.
    test::TempFolder folder;
    frmMain main;
    FakeProblemWindow problem;
    std::vector<int> pauses;
    // While noWait lives, each pause is recorded in pauses and does not wait, so the tests run at
    // full speed.
    ScopedPause noWait{[this](int ms) { pauses.push_back(ms); }};
};

TEST_F(PageWindows, AHelpPageOpensAtItsAnchor) {
    frmWeb* page = NewPage();
    page->setZavHelp(true);
    page->setPage(HelpPage("SCF.htm#fvs2")); // found without regard to case
    page->Show();
    EXPECT_EQ(page->windowTitle(), "ZavHelp");
    EXPECT_TRUE(page->WebBrowser1()->isVisibleTo(page));
    // The page was asked for as "SCF.htm" but opens from "scf.htm", which shows the lookup ignores
    // case.
    EXPECT_TRUE(page->WebBrowser1()->source().toLocalFile().endsWith("zavhelp/scf.htm"));
    EXPECT_EQ(page->WebBrowser1()->source().fragment(), "fvs2");
    EXPECT_EQ(main.txtStatMessage()->text(), "ZavHelp");
    // Opening a valid page raises no dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The browser keeps a 10-pixel margin on every side of the page window and of the introduction
// window, however large the window: the window's inner width and height less 20 pixels.
TEST_F(PageWindows, TheBrowserKeepsATenPixelMarginOnEverySide) {
    frmWeb* page = NewPage();
    page->setZavHelp(true);
    page->setPage(HelpPage("SCF.htm"));
    page->Show();
    auto* intro = new frmIntro(main, nullptr);
    main.MdiArea()->addSubWindow(intro)->setAttribute(Qt::WA_DeleteOnClose);
    intro->setURL(QUrl::fromLocalFile(FindDataFile(DataFolder(), "intro/intro.htm")).toString());
    main.show();
    // Each window is checked at a small size and at a large size, so a margin fixed for one size
    // alone would fail.
    for (const QSize size : {QSize(800, 600), QSize(1900, 1000)}) {
        for (PageWindow* window :
             {static_cast<PageWindow*>(page), static_cast<PageWindow*>(intro)}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " "
                                            << window->metaObject()->className());
            // The subwindow is put back to normal first, so that the resize takes effect.
            window->parentWidget()->showNormal();
            window->parentWidget()->resize(size);
            QCoreApplication::processEvents();
            // This guards the check below: the window must really have grown before its margins
            // are measured.
            ASSERT_GT(window->width(), 500);
            // For a window 780 pixels wide and 560 high inside, the browser must be at (10,10)
            // with a size of 760 by 540.
            EXPECT_EQ(window->WebBrowser1()->geometry(),
                      QRect(10, 10, window->width() - 20, window->height() - 20));
        }
    }
}

// setZavHelp is called twice and setZavText once, so each later call reports an internal error in
// turn. The page still opens as ZavHelp.
TEST_F(PageWindows, ASecondModeIsAnInternalErrorAndTheFirstStays) {
    frmWeb* page = NewPage();
    page->setZavHelp(true);
    page->setZavHelp(true);
    page->setZavText(true);
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{
                  {"frmWeb:ZavHelp:  Already assigned a value.  Please make a record of this "
                   "message and call technical support.",
                   "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical},
                  {"frmWeb:ZavText:  Already assigned a value.  Please make a record of this "
                   "message and call technical support.",
                   "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical}}));
    page->setPage(HelpPage("icf.htm#pvp1"));
    page->Show();
    EXPECT_EQ(page->windowTitle(), "ZavHelp");
}

// page is shown before any mode is set, which reports m_Mode. other has a mode but no page, which
// reports m_Page. Setting page's mode after Show raises no third dialog.
TEST_F(PageWindows, AWindowWithoutModeOrPageSaysSoAndShowsNothing) {
    frmWeb* page = NewPage();
    page->Show();
    page->setZavText(true);
    frmWeb* other = NewPage();
    other->setZavText(true);
    other->Show();
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{
                  "frmWeb:EventLoad:  m_Mode has no value.  Please make a record of this "
                  "message and call technical support.",
                  "frmWeb:EventLoad:  m_Page has no value.  Please make a record of this "
                  "message and call technical support."}));
    // Without a page, the browser stays hidden and the title stays empty.
    EXPECT_FALSE(other->WebBrowser1()->isVisibleTo(other));
    EXPECT_EQ(other->windowTitle(), "");
}

TEST_F(PageWindows, ActivationSetsBarsAndMenusByRunMode) {
    struct Case {
        RunMode mode;
        bool aide;
        std::vector<int> sidebar; // states 0 enabled, 1 disabled, for keys 10..16
        std::vector<int> enabledMenus;
        std::vector<int> disabledMenus;
    };
    // The expected sidebar state for key 15 is the same in all three modes. Aide is allowed in
    // Practice and Practitioner but not in Test.
    const Case cases[] = {
        {RunMode::Practice, true, {0, 0, 0, 0, 0, 2, 0}, {6, 7, 11, 20, 21, 26, 27, 28}, {}},
        {RunMode::Practitioner, true, {1, 0, 0, 1, 1, 2, 0}, {21, 22, 25, 26}, {20, 23, 24}},
        {RunMode::Test, false, {0, 1, 1, 1, 1, 2, 0}, {20, 25, 26}, {21, 22, 23, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        G().runMode = c.mode;
        G().ZavAideAllowed = c.aide;
        frmWeb* page = NewPage();
        page->setZavHelp(true);
        page->Activate();
        // key - 10 turns sidebar keys 10..16 into indexes 0..6 of the case's vector.
        for (int key = 10; key <= 16; ++key) {
            EXPECT_EQ(main.barSide()->State(QString::number(key)),
                      c.sidebar[static_cast<std::size_t>(key - 10)])
                << key;
        }
        for (int i : c.enabledMenus) {
            EXPECT_TRUE(main.MenuItem(static_cast<std::int16_t>(i))->isEnabled()) << i;
        }
        for (int i : c.disabledMenus) {
            EXPECT_FALSE(main.MenuItem(static_cast<std::int16_t>(i))->isEnabled()) << i;
        }
        // Top button 0, Back, is enabled and named for the sub-topics form. Buttons 1 and 4 start
        // disabled, since a new page has no history.
        EXPECT_EQ(main.barTop()->State("0"), 0);
        EXPECT_EQ(main.barTop()->Button("0")->toolTip(), "Back to Sub-topics Form");
        EXPECT_EQ(main.barTop()->State("1"), 1);
        EXPECT_EQ(main.barTop()->State("4"), 1);
    }
}

// In a test that does not allow the calculator, top button 2 and menu item 11 are both disabled.
TEST_F(PageWindows, TheCalculatorStaysOffInATestThatDoesNotAllowIt) {
    G().runMode = RunMode::Test;
    G().ZavCalcAllowed = false;
    frmWeb* page = NewPage();
    page->setZavText(true);
    page->Activate();
    EXPECT_EQ(main.barTop()->State("2"), 1);
    EXPECT_FALSE(main.MenuItem(11)->isEnabled());
}

// Menu items 25 and 26 come to the problem window as sidebar clicks 16 and 10, together with the
// page. Items 6 and 1 pass on as they are, and 9 and 28 are refused. Sidebar 15 stays with the
// page, while 12 passes on.
TEST_F(PageWindows, CommandsGoToTheProblemWindowButTheOwnPage) {
    frmWeb* page = NewPage();
    page->setZavHelp(true);
    EXPECT_TRUE(page->MenuClick(25));
    EXPECT_TRUE(page->MenuClick(26));
    EXPECT_TRUE(page->MenuClick(6));
    EXPECT_TRUE(page->MenuClick(1));
    EXPECT_FALSE(page->MenuClick(9));
    EXPECT_FALSE(page->MenuClick(28));
    page->SBClick(15, nullptr);
    page->SBClick(12, nullptr);
    // The Window menu's ZavText is the sidebar button's command alone: passed on as well, the
    // problem window would open the page, or say it has none, a second time.
    EXPECT_EQ(problem.calls,
              (std::vector<std::string>{"SBClick 16 page", "SBClick 10 page", "MenuClick 6",
                                        "MenuClick 1", "SBClick 12 page"}));
    // Each command waits the page window's second; one the problem window takes waits its
    // own second after that.
    EXPECT_EQ(pauses, std::vector<int>(8, 1000));
    // TBMessage(0) puts button 0's help text in the status bar and returns true. Button 2 has no
    // text here.
    EXPECT_TRUE(page->TBMessage(0));
    EXPECT_EQ(main.txtStatMessage()->text(), "Go back to the sub-topic selection screen");
    EXPECT_FALSE(page->TBMessage(2));
}

TEST_F(PageWindows, PreviousAndNextPageFollowTheHistory) {
    frmWeb* page = NewPage();
    page->setZavText(true);
    page->setPage(PageAddress(Folders().ZavTextPath, "index.htm"));
    page->Show();
    page->Activate();
    EXPECT_EQ(main.barTop()->State("1"), 1);
    // Setting the source adds a step to the browser's history, which enables top button 1 (the
    // previous page).
    page->WebBrowser1()->setSource(
        QUrl::fromLocalFile(FindDataFile(DataFolder(), "zavtext/dcf.htm")));
    EXPECT_EQ(main.barTop()->State("1"), 0);
    // Going back one page leaves a page ahead, so button 4 (the next page) becomes enabled.
    EXPECT_TRUE(page->TBClick(1));
    EXPECT_EQ(main.barTop()->State("4"), 0);
    EXPECT_FALSE(page->TBClick(2)) << "the calculator is the main window's";
}

TEST_F(PageWindows, TheIntroductionReturnsToTheWindowThatOpenedIt) {
    // The title widget plays the form that opened the introduction. It is minimised and disabled,
    // as if put aside.
    QWidget* title = new QWidget;
    main.MdiArea()->addSubWindow(title)->showMinimized();
    title->setEnabled(false);
    auto* intro = new frmIntro(main, nullptr);
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(intro);
    // WA_DeleteOnClose makes closing the introduction delete its subwindow, which the QPointer
    // below shows.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    intro->setBackForm(title);
    intro->setURL(QUrl::fromLocalFile(FindDataFile(DataFolder(), "intro/intro.htm")).toString());
    intro->Load();
    intro->Activate();
    // Compared with a page window, the intro names its back button for the title form and disables
    // menu item 0.
    EXPECT_EQ(intro->windowTitle(), "Introduction");
    EXPECT_EQ(main.barTop()->Button("0")->toolTip(), "Back to Title Form");
    EXPECT_FALSE(main.MenuItem(0)->isEnabled());
    EXPECT_TRUE(main.MenuItem(7)->isEnabled());
    EXPECT_TRUE(intro->TBMessage(0));
    EXPECT_EQ(main.txtStatMessage()->text(), "Go back to the title screen");
    // UpdateStatBar replaces the button's help text with the introduction's own status text.
    intro->UpdateStatBar();
    EXPECT_EQ(main.txtStatMessage()->text(), "Welcome to Marovin");

    QPointer<QMdiSubWindow> gone(sub);
    EXPECT_TRUE(intro->TBClick(0)); // Prev Form
    // The deletion is a posted deferred-delete event, so it is delivered here before anything is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title->isEnabled());
    // Going back re-enables the opener and maximises its subwindow. Only the page window's single
    // pause of 1000 ms is recorded.
    EXPECT_TRUE(title->parentWidget()->isMaximized());
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(pauses, std::vector<int>{1000});
}

// Wherever the main window stands, the help window opens whole on the screen, over the middle
// of the main window as far as the screen lets it.
TEST_F(PageWindows, TheHelpWindowOpensOverTheMainWindowAndWholeOnTheScreen) {
    struct Place {
        const char* name;
        QRect mainWindow;
        bool centred;
    };
    main.show();
    // availableGeometry leaves out the parts of the screen that panels or task bars take.
    const QRect area = main.screen()->availableGeometry();
    const Place places[] = {
        {"in the middle of the screen", QRect(area.x() + 60, area.y() + 40, 700, 520), true},
        {"low and to the right, partly off the screen",
         QRect(area.right() - 300, area.bottom() - 200, 800, 600), false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        main.setGeometry(p.mainWindow);
        ShowHelpViewer(&main);
        QWidget* viewer = nullptr;
        // The viewer is found by its title among the visible top-level windows, and the last match
        // is kept.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == "Marovin Help") {
                viewer = w;
            }
        }
        ASSERT_NE(viewer, nullptr);
        const QRect frame = viewer->frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        if (p.centred) {
            const QPoint centre = main.frameGeometry().center();
            // One pixel of slack allows for the integer halving in QRect::center when the two
            // sizes differ by an odd number.
            EXPECT_LE(std::abs(frame.center().x() - centre.x()), 1);
            EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1);
        }
        // Deleting the viewer makes the next place open a fresh one, instead of reusing one placed
        // for the earlier geometry.
        delete viewer;
    }
}

// Returns the first visible top-level window titled "Marovin Help", or null when none is open.
QPointer<QWidget> OpenHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == "Marovin Help") {
            return w;
        }
    }
    return nullptr;
}

// Escape puts the help away, and the student goes on in the box they were typing in, whichever
// window it stands in.
TEST_F(PageWindows, EscapeClosesTheHelpAndTheFocusGoesBackWhereItWas) {
    QWidget other;
    // otherBox is owned by other, which lives on the stack, so both go at the end of the test.
    auto* otherBox = new QLineEdit(&other);
    auto* mainBox = new QLineEdit;
    main.MdiArea()->addSubWindow(mainBox)->show();
    main.show();
    other.show();
    struct Case {
        const char* name;
        QWidget* window;
        QLineEdit* box;
    };
    for (const Case& c :
         {Case{"the main window", &main, mainBox}, Case{"another window", &other, otherBox}}) {
        SCOPED_TRACE(c.name);
        c.window->activateWindow();
        // Focus is given only after the window is active, or setFocus would not make the box the
        // focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        c.box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.box);
        ShowHelpViewer(&main);
        const QPointer<QWidget> viewer = OpenHelpWindow();
        ASSERT_TRUE(viewer);
        // The viewer must become active and take focus away from the box, or the Escape below
        // would go to the box.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == viewer; }));
        ASSERT_NE(QApplication::focusWidget(), c.box);
        // Escape goes to whatever the viewer has focused, as a key press from the student would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(viewer.isNull());
        // If the viewer was not deleted, this removes it so it cannot spoil the next case;
        // deleting a null pointer does nothing.
        delete viewer.data();
        // Activation returns to the window the student left, and focus returns to that window's
        // box.
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window));
        EXPECT_EQ(QApplication::focusWidget(), c.box);
    }
}

// The calculator and Help are tool windows of the main window: the window system keeps each in
// front of it while it is open (a window transient for the main window's), even when the main
// window fills the screen and the student clicks in it.
TEST_F(PageWindows, TheCalculatorAndHelpStayInFrontOfTheMaximisedMainWindow) {
    main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ShowCalculator(&main);
    ShowHelpViewer(&main);
    const QPointer<QWidget> help = OpenHelpWindow();
    const QPointer<frmCalc> calculator = OpenCalculator();
    ASSERT_TRUE(help);
    ASSERT_TRUE(calculator);
    // Clicking into the maximised main window is what would raise it over a tool window that is
    // not transient for it.
    QTest::mouseClick(main.MdiArea()->viewport(), Qt::LeftButton);
    main.activateWindow();
    for (QWidget* tool : {help.data(), static_cast<QWidget*>(calculator.data())}) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        ASSERT_NE(tool->windowHandle(), nullptr);
        // Each tool's native window must name the main window's as its transient parent.
        EXPECT_EQ(tool->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_TRUE(tool->isVisible());
    }
    // The calculator is closed and the help deleted, and deferred deletes are delivered, so no
    // tool window is left for later tests.
    calculator->close();
    delete help.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every link a page shows, by its address as written.
QStringList Links(const QTextDocument& page) {
    // Each href is kept once, in the order first seen. A link split across several text fragments
    // repeats the same href in each.
    QStringList links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href)) {
                links << href;
            }
        }
    }
    return links;
}

// Matches a part of the address, so a folder name also finds relative links such as
// "../zavtext/index.htm".
bool LinksTo(const QTextDocument& page, const QString& folder) {
    const QStringList links = Links(page);
    return std::any_of(links.begin(), links.end(),
                       [&folder](const QString& link) { return link.contains(folder); });
}

QUrl DataPage(const char* page) {
    return QUrl::fromLocalFile(FindDataFile(DataFolder(), QString::fromLatin1(page)));
}

// Help during a test keeps the test's rules: it shows how to use the program, and the topic help
// (formulas with worked examples) and the text pages only as far as the test allows them. Outside
// a test, and in Test mode before the test, it shows everything.
TEST_F(PageWindows, HelpDuringATestShowsOnlyThePagesTheTestAllows) {
    const QUrl index = DataPage("zavhelp/index.htm");
    const QUrl topic = DataPage("zavhelp/bv.htm");
    const QUrl text = DataPage("zavtext/index.htm");
    struct Case {
        const char* name;
        RunMode mode;
        std::int16_t problem; // the problem on display; 0 before the first
        bool zavHelp;
        bool zavText;
        bool topicsOpen;
        bool textOpen;
    };
    // Practice opens everything. Test mode with problem 3 opens only what the test allows. Test
    // mode with problem 0 opens everything, since the test has not begun.
    const Case cases[] = {
        {"practice", RunMode::Practice, 3, false, false, true, true},
        {"a test allowing neither", RunMode::Test, 3, false, false, false, false},
        {"a test allowing ZavHelp", RunMode::Test, 3, true, false, true, false},
        {"a test allowing ZavText", RunMode::Test, 3, false, true, false, true},
        {"Test mode before the test", RunMode::Test, 0, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G().runMode = c.mode;
        G().ProblemNumber = c.problem;
        G().ZavHelpAllowed = c.zavHelp;
        G().ZavTextAllowed = c.zavText;
        // Dialogs from earlier cases are cleared, so each case is compared only with its own
        // messages.
        dialogs.Clear();
        ShowHelpViewer(&main);
        auto* viewer = qobject_cast<HelpViewer*>(OpenHelpWindow().data());
        ASSERT_NE(viewer, nullptr);
        PageBrowser* browser = viewer->Browser();
        // Whatever the rules, the viewer opens on the help index.
        ASSERT_EQ(browser->source(), index);
        const QString shown = browser->toPlainText();
        EXPECT_TRUE(shown.contains("Keyboard shortcuts")) << "how to use the program";
        EXPECT_EQ(shown.contains("Single cash flows"), c.topicsOpen) << "the list of topic pages";
        EXPECT_EQ(shown.contains("topic pages at the end"), c.topicsOpen);
        // The notice about closed pages appears when either the topic pages or the text pages are
        // closed.
        EXPECT_EQ(shown.contains("closed, as the test's preferences say"),
                  !c.topicsOpen || !c.textOpen);
        EXPECT_EQ(Links(*browser->document()).contains("scf.htm"), c.topicsOpen);
        EXPECT_EQ(Links(*browser->document()).contains("#topics"), c.topicsOpen);
        EXPECT_EQ(LinksTo(*browser->document(), "zavtext"), c.textOpen);

        // However a page is asked for, a closed one is not shown.
        std::vector<std::string> said;
        // Asking for a closed page directly leaves the browser where it was and shows a dialog
        // instead of the page.
        browser->setSource(topic);
        EXPECT_EQ(browser->source() == topic, c.topicsOpen);
        if (c.topicsOpen) {
            EXPECT_EQ(LinksTo(*browser->document(), "zavtext"), c.textOpen);
        } else {
            said.push_back("The topic help pages are closed during this test.");
        }
        browser->setSource(text);
        EXPECT_EQ(browser->source() == text, c.textOpen);
        if (c.textOpen) {
            EXPECT_TRUE(Links(*browser->document()).contains("../zavhelp/index.htm"))
                << "the help's own index is always open";
        } else {
            said.push_back("The text pages are closed during this test.");
        }
        // The expected messages are in request order: the topic page, then the text page.
        EXPECT_EQ(dialogs.Texts(), said);
        // The viewer is deleted, so the next case opens a new one under that case's rules.
        delete viewer;
    }
}

// A help window left open on a topic page shows the index, and nothing of the page is in its
// history, once the test that closes the topic pages has begun and help is asked for.
TEST_F(PageWindows, AnOpenHelpWindowKeepsTheRulesOfATestThatBegins) {
    // The viewer first opens in practice, where the topic page bv.htm is open.
    ShowHelpViewer(&main);
    auto* viewer = qobject_cast<HelpViewer*>(OpenHelpWindow().data());
    ASSERT_NE(viewer, nullptr);
    viewer->Browser()->setSource(DataPage("zavhelp/bv.htm"));
    G().runMode = RunMode::Test;
    G().ProblemNumber = 1;
    G().ZavHelpAllowed = G().ZavTextAllowed = false;
    // Asking for help after the test begins reuses the open window. It returns to the index and
    // clears the history, so Back cannot reach the closed page.
    ShowHelpViewer(&main);
    EXPECT_EQ(OpenHelpWindow().data(), viewer);
    EXPECT_EQ(viewer->Browser()->source(), DataPage("zavhelp/index.htm"));
    EXPECT_FALSE(viewer->BackButton()->isEnabled());
    EXPECT_FALSE(viewer->Browser()->toPlainText().contains("Single cash flows"));
    delete viewer;
}

// The page windows beside a test's problems keep its rules as well: a text page allowed in the
// test leads to no topic page the test closes.
TEST_F(PageWindows, APageWindowInATestLinksOnlyToPagesTheTestAllows) {
    G().runMode = RunMode::Test;
    G().ProblemNumber = 2;
    G().ZavHelpAllowed = false;
    G().ZavTextAllowed = true;
    frmWeb* page = NewPage();
    page->setZavText(true);
    page->setPage(PageAddress(Folders().ZavTextPath, "Text5b.htm"));
    page->Show();
    // The file name is compared in lowercase, since it was asked for as "Text5b.htm".
    ASSERT_TRUE(
        page->WebBrowser1()->source().toLocalFile().toLower().endsWith("zavtext/text5b.htm"));
    // Links to Help5.htm, a help page the test closes, are removed from the text page.
    EXPECT_FALSE(LinksTo(*page->WebBrowser1()->document(), "Help5.htm"));
    EXPECT_TRUE(LinksTo(*page->WebBrowser1()->document(), "htm")) << "its other links stay";
}

// The help window's page keeps a 10-pixel margin to the window's sides and bottom, however wide.
TEST(HelpViewerWindow, ThePageKeepsATenPixelMargin) {
    // A viewer on its own, without the main window, is enough to check its layout.
    HelpViewer viewer;
    viewer.show();
    for (const QSize size : {QSize(700, 500), QSize(1800, 900)}) {
        SCOPED_TRACE(size.width());
        viewer.resize(size);
        QCoreApplication::processEvents();
        const QRect page = viewer.Browser()->geometry();
        EXPECT_EQ(page.left(), 10);
        EXPECT_EQ(page.width(), viewer.width() - 20);
        // QRect::bottom is top + height - 1. In a window 500 high, the page must end at row 489,
        // which leaves rows 490 to 499 as the margin.
        EXPECT_EQ(page.bottom(), viewer.height() - 1 - 10);
        // Only a lower bound is set for the top, since the buttons may sit above the page.
        EXPECT_GE(page.top(), 10);
    }
}

TEST(HelpViewerWindow, BackAndForwardStepThroughThePagesSeen) {
    HelpViewer viewer;
    const QUrl index = QUrl::fromLocalFile(FindDataFile(DataFolder(), "zavhelp/index.htm"));
    const QUrl page = QUrl::fromLocalFile(FindDataFile(DataFolder(), "zavhelp/scf.htm"));
    // These guards stop the test early if the data files are missing, instead of failing on empty
    // addresses.
    ASSERT_FALSE(index.toLocalFile().isEmpty());
    ASSERT_FALSE(page.toLocalFile().isEmpty());
    viewer.Browser()->setSource(index);
    EXPECT_FALSE(viewer.BackButton()->isEnabled());
    viewer.Browser()->setSource(page);
    ASSERT_TRUE(viewer.BackButton()->isEnabled());
    viewer.BackButton()->click();
    EXPECT_EQ(viewer.Browser()->source(), index);
    EXPECT_TRUE(viewer.ForwardButton()->isEnabled());
    viewer.ForwardButton()->click();
    EXPECT_EQ(viewer.Browser()->source(), page);
    viewer.BackButton()->click();
    // Contents goes to the index from any point in the history.
    viewer.ContentsButton()->click();
    EXPECT_EQ(viewer.Browser()->source(), index);
}

} // namespace
} // namespace marovin::pagewindows_test
