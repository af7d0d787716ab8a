#pragma once

// The file dialogs of the file commands, behind an interface so that window tests answer them
// from a script. Problem files carry the extension ".zav".

#include <QString>

#include <optional>

class QWidget;

namespace marovin {

struct FileChoice {
    QString Filename;  // full path
    QString FileTitle; // name without the folder
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A save dialog. `mustExist` for Append (the file and folder must exist); otherwise the
    // dialog asks before an existing file is replaced. Empty when the student cancels.
    virtual std::optional<FileChoice> ShowSave(QWidget* parent, const QString& title,
                                               bool mustExist) = 0;
    // An open dialog for an existing file, titled with what the file is opened for. Empty when
    // the student cancels.
    virtual std::optional<FileChoice> ShowOpen(QWidget* parent, const QString& title) = 0;
};

// Where a file dialog opens: the folder of the file last chosen in one (kept in the settings),
// or the user's documents folder the first time and whenever that folder has gone. The
// program's own folder is no place for the student's files: an installed program cannot write
// there.
QString FileDialogFolder();
// Remembers the folder of a file the student chose in a dialog.
void RememberFileDialogFolder(const QString& chosenFile);

// The desktop's own dialogs, filtered to Marovin files and text files, adding "zav" to a name
// typed without an extension, opening in FileDialogFolder.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<FileChoice> ShowSave(QWidget* parent, const QString& title,
                                       bool mustExist) override;
    std::optional<FileChoice> ShowOpen(QWidget* parent, const QString& title) override;
};

} // namespace marovin
