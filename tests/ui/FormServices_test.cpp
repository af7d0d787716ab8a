/*
 * Checks small form services: caption lookups over the shared window registry, the order of the
 * file-state refresh, border and caption sizes per frame style with the notices for unsupported
 * styles, a tiled background's grid and the version text. Each test starts and ends with an empty
 * registry.
 */
#include "widgets/FormServices.h"

#include "support/MarovinTest.h"
#include "widgets/frmDialog.h"

#include <QWidget>

#include <memory>

namespace marovin::formservices_test {
namespace {

class FormServicesUi : public test::MarovinTest {
protected:
    // The registry is one shared instance, so clearing it at both ends keeps one test's windows
    // out of the next test's lookups.
    FormServicesUi() { WindowRegistry::Instance().Clear(); }
    ~FormServicesUi() override { WindowRegistry::Instance().Clear(); }

    // The caller owns the window; resetting the returned pointer destroys it, and the test below
    // expects that to drop it from Loaded().
    std::unique_ptr<QWidget> Window(const QString& caption) {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(caption);
        WindowRegistry::Instance().Register(w.get());
        return w;
    }
};

TEST_F(FormServicesUi, IsFormOpenLooksAtEveryLoadedWindowButTheMainWindow) {
    auto main = Window("Marovin");
    auto problem = Window("Problem");
    auto help = Window("ZavHelp");
    // A minimized window still counts as open.
    help->showMinimized();
    EXPECT_TRUE(IsFormOpen("ZavHelp"));
    EXPECT_TRUE(IsFormOpen("Problem"));
    EXPECT_FALSE(IsFormOpen("Marovin"));
    EXPECT_FALSE(IsFormOpen("zavhelp")) << "captions compare exactly";
    help.reset(); // unloaded
    EXPECT_FALSE(IsFormOpen("ZavHelp"));
    // Loaded() keeps registration order, so with ZavHelp gone, Problem sits second after the main
    // window.
    ASSERT_EQ(WindowRegistry::Instance().Loaded().size(), 2u);
    EXPECT_EQ(WindowRegistry::Instance().Loaded()[1], problem.get());
}

TEST_F(FormServicesUi, RefreshFileStateUpdatesTheStatusBarThenTheMenu) {
    struct Recorder : FileStateView {
        std::vector<std::string> calls;
        void StatBarInitialize() override { calls.push_back("StatBarInitialize"); }
        void InitMenu() override { calls.push_back("InitMenu"); }
    } main;
    RefreshFileState(main);
    EXPECT_EQ(main.calls, (std::vector<std::string>{"StatBarInitialize", "InitMenu"}));
}

TEST_F(FormServicesUi, FrameSizes) {
    EXPECT_EQ(BorderHeight(BorderStyle::None), 0);
    EXPECT_EQ(BorderHeight(BorderStyle::FixedDialog), BorderHeight(BorderStyle::FixedSingle));
    EXPECT_GE(BorderHeight(BorderStyle::Sizable), BorderHeight(BorderStyle::FixedSingle));
    EXPECT_EQ(BorderWidth(BorderStyle::FixedDialog), BorderWidth(BorderStyle::FixedSingle));
    EXPECT_GT(CaptionHeight(), 0);
    // The supported styles above raise no message.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FormServicesUi, AnUnsupportedFrameIsReportedAndTakenAsSizable) {
    std::vector<QString> notices;
    ScopedZavMsgBoxPresenter presenter(
        [&notices](const QString& title, const QString& message, std::int16_t, std::int16_t) {
            notices.push_back(title + ": " + message);
            return kZavResultOk;
        });
    // The height query for this style reports error 11 through the presenter; the width query
    // below reports error 10, recorded as a shown message.
    EXPECT_EQ(BorderHeight(BorderStyle::FixedToolWindow), BorderHeight(BorderStyle::Sizable));
    EXPECT_EQ(notices, (std::vector<QString>{"Error: Encountered Error #11"}));
    EXPECT_EQ(BorderWidth(BorderStyle::SizableToolWindow), BorderWidth(BorderStyle::Sizable));
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Encountered Error #10", "Error",
                                                      MsgButtons::Ok, MsgIcon::None}}));
}

TEST_F(FormServicesUi, TiledBackgroundCoversTheArea) {
    QPixmap tile(90, 52); // 1350 x 780 twips
    tile.fill(Qt::gray);
    TiledBackground background(tile, 11520, 15360);
    // 15360 twips over 1350-twip tiles rounds up to 12 columns and 11520 over 780 rounds up to 15
    // rows, giving 12 × 15 = 180 tiles.
    EXPECT_EQ(background.Grid().Count(), 180);
    EXPECT_EQ(background.width(), 12 * 90);
    EXPECT_EQ(background.height(), 15 * 52);
}

TEST_F(FormServicesUi, VersionText) {
    EXPECT_EQ(VersionText(), "Version 2.0.0");
}

} // namespace
} // namespace marovin::formservices_test
