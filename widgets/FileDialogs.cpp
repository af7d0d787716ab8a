#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace marovin {
namespace {

const QString kFilter = QStringLiteral("Marovin files (*.zav);;Text files (*.txt)");

std::optional<FileChoice> Run(QFileDialog& dialog) {
    dialog.setNameFilter(kFilter);
    dialog.setDefaultSuffix(QStringLiteral("zav"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().front();
    return FileChoice{path, QFileInfo(path).fileName()};
}

} // namespace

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
    return Run(dialog);
}

std::optional<FileChoice> QtFileDialogs::ShowOpen(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

} // namespace marovin
