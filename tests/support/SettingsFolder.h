#pragma once

// The program's settings (window places, student details) kept in a test's own folder, so no test
// reads the user's settings or leaves its own for the next.

#include <QSettings>
#include <QString>

#include <filesystem>

namespace marovin::test {

inline void KeepSettingsIn(const std::filesystem::path& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(folder.string()));
}

} // namespace marovin::test
