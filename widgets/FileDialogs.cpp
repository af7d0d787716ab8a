/*
 * Runs the desktop's open and save dialogs through one shared setup that applies the filter, the
 * "zav" default suffix and the starting folder. When the student accepts, it stores the chosen
 * file's folder in the settings, so the next dialog opens there. FileDialogFolder and
 * RememberFileDialogFolder read and write the same settings key.
 */
#include "widgets/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace marovin {
namespace file_dialogs {
namespace {

const QString kFilter = QStringLiteral("Marovin files (*.zav);;Text files (*.txt)");
const QString kFolderKey = QStringLiteral("Files/folder");

// Each call builds a fresh QSettings with the same organisation and application names, so reads
// and writes reach the same store.
QSettings Settings() {
    return QSettings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
}

std::optional<FileChoice> Run(QFileDialog& dialog) {
    dialog.setNameFilter(kFilter);
    dialog.setDefaultSuffix(QStringLiteral("zav"));
    dialog.setDirectory(FileDialogFolder());
    // A cancel, or an accept with no file selected, returns empty and leaves the remembered folder
    // as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Only the first selected file is used; both callers set single-file modes.
    const QString path = dialog.selectedFiles().front();
    RememberFileDialogFolder(path);
    return FileChoice{path, QFileInfo(path).fileName()};
}

} // namespace
} // namespace file_dialogs

QString FileDialogFolder() {
    const QString last = file_dialogs::Settings().value(file_dialogs::kFolderKey).toString();
    // A remembered folder that has since gone, or is now a file, falls through to the documents
    // folder and then to the home folder.
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberFileDialogFolder(const QString& chosenFile) {
    if (chosenFile.isEmpty()) {
        return;
    }
    // Stores the folder, not the file: choosing "/home/a/x.zav" remembers "/home/a".
    file_dialogs::Settings().setValue(file_dialogs::kFolderKey,
                                      QFileInfo(chosenFile).absolutePath());
}

std::optional<FileChoice> QtFileDialogs::ShowSave(QWidget* parent, const QString& title,
                                                  bool mustExist) {
    QFileDialog dialog(parent, title);
    if (mustExist) {
        // Appending needs a file that is there already.
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    return file_dialogs::Run(dialog);
}

std::optional<FileChoice> QtFileDialogs::ShowOpen(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return file_dialogs::Run(dialog);
}

} // namespace marovin
