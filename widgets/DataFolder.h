#pragma once

// The program's data folder: the introduction, help and text pages and the aide pictures. It is
// found relative to the executable, "../share/marovin/" from the folder that holds it, which
// holds both in the build tree and after `cmake --install`. Folders are lower case (intro/,
// zavhelp/, zavtext/, zavaide/) and every look-up ignores case.

#include <QString>

namespace marovin {

// The data folder, ending with "/". MAROVIN_DATA_DIR, where set, names another one.
QString DataFolder();

// The file a relative name ("zavhelp/SCF.htm") names inside `folder`, matched without regard to
// case, one path component at a time; empty when there is none. An anchor ("#fvs1") is kept off
// the look-up and put back on the result.
QString FindDataFile(const QString& folder, const QString& relative);

} // namespace marovin
