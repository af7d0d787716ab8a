// The file dialogs open in the student's documents folder the first time, then in the folder of
// the file last chosen, also after the program has been started again; never in the program's
// own folder.

#include "widgets/FileDialogs.h"

#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/TextWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace marovin::filedialogs_test {
namespace {

class FileDialogFolders : public test::MarovinTest {
protected:
    FileDialogFolders() {
        test::KeepSettingsIn(folder.path() / "settings");
        // The documents folder as the desktop names it in the user's folder list.
        std::filesystem::create_directories(folder.path() / "config");
        std::ofstream(folder.path() / "config" / "user-dirs.dirs")
            << "XDG_DOCUMENTS_DIR=\"" << Path("My Documents").toStdString() << "\"\n";
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Path("config").toLocal8Bit());
        QDir().mkpath(Path("My Documents"));
    }
    ~FileDialogFolders() override {
        if (m_oldConfig.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        }
    }

    QString Path(const char* relative) const {
        return QString::fromStdString((folder.path() / relative).string());
    }
    QString NewFile(const char* relative) const {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    // Answers the next file dialog: notes the folder it shows, then chooses `file`.
    void Answer(const QString& file) {
        QTimer::singleShot(0, [this, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            dialog->selectFile(file);
            // The dialog's own Open or Save.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
    }

    test::TempFolder folder;
    QString opened;
    QString title;

private:
    QByteArray m_oldConfig;
};

TEST_F(FileDialogFolders, FirstTheDocumentsFolderThenTheFolderLastUsed) {
    {
        QtFileDialogs files;
        const QString first = NewFile("work/first.zav");
        Answer(first);
        const std::optional<FileChoice> review = files.ShowOpen(nullptr, QString());
        EXPECT_EQ(opened, Path("My Documents"));
        EXPECT_EQ(title, "Open") << "without a title of its own, the dialog's standard one";
        ASSERT_TRUE(review);
        EXPECT_EQ(review->Filename, first);
        EXPECT_EQ(review->FileTitle, "first.zav");

        Answer(Path("other/new.zav"));
        QDir().mkpath(Path("other"));
        const std::optional<FileChoice> saved =
            files.ShowSave(nullptr, QStringLiteral("Save to a New File"), false);
        EXPECT_EQ(opened, Path("work"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Filename, Path("other/new.zav"));
    }
    // The program started again: the settings keep the folder.
    QtFileDialogs files;
    const QString appended = NewFile("other/old.zav");
    Answer(appended);
    files.ShowSave(nullptr, QStringLiteral("Append Save to a File That Already Exists"), true);
    EXPECT_EQ(opened, Path("other"));

    // A folder that has gone gives the documents folder again.
    QDir(Path("other")).removeRecursively();
    Answer(NewFile("My Documents/kept.zav"));
    files.ShowOpen(nullptr, QString());
    EXPECT_EQ(opened, Path("My Documents"));
}

TEST_F(FileDialogFolders, SavingATextOpensWhereTheLastFileWent) {
    QtFileDialogs files;
    Answer(NewFile("texts/earlier.txt"));
    files.ShowOpen(nullptr, QString());
    TextWindow window(QStringLiteral("Problems"), QByteArray("1. A question\r\n"));
    Answer(Path("texts/problems.txt"));
    EXPECT_TRUE(window.SaveAs());
    EXPECT_EQ(opened, Path("texts"));
    EXPECT_TRUE(QFile::exists(Path("texts/problems.txt")));
}

} // namespace
} // namespace marovin::filedialogs_test
