#include "shell/Program.h"

#include "core/Globals.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "widgets/FileDialogs.h"

#include <QAction>
#include <QSettings>

namespace marovin {
namespace {

class NoFileDialogs : public FileDialogs {
public:
    std::optional<FileChoice> ShowSave(QWidget*, const QString&, bool) override { return {}; }
    std::optional<FileChoice> ShowOpen(QWidget*) override { return {}; }
};

// The whole program, started offscreen and left through File > Exit.
TEST(ProgramSmoke, ExitThroughTheFileMenuLeavesNoTemporaryFile) {
    test::TempFolder folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(folder.path().string()));
    RecordingDialogs dialogs;
    ScopedDialogs guard(dialogs);
    NoFileDialogs files;
    {
        Program program(files);
        program.StartWithoutSplash();
        ASSERT_NE(program.Title(), nullptr);
        EXPECT_EQ(program.Main().ActiveChild(), program.Title());

        // A run of problems registers its temporary problem file.
        Globals& g = G();
        g.TempProblemFile.SetFileList(&g.TempFileList);
        g.TempProblemFile.OpenFileTempSave();
        ASSERT_TRUE(g.TempProblemFile.IsFileOpen());

        dialogs.Answer(MsgResult::Yes);
        program.Main().MenuItem(6)->trigger();
        EXPECT_NE(std::find(dialogs.Texts().begin(), dialogs.Texts().end(),
                            "Do you want to exit Marovin?"),
                  dialogs.Texts().end());
        g.TempProblemFile.ResetFile();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "only the settings are left";
}

} // namespace
} // namespace marovin
