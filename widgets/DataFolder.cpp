/*
 * Finds the program's data folder, either from the MAROVIN_DATA_DIR override or beside the
 * executable, and resolves relative names inside it without regard to case. FindDataFile walks the
 * name one component at a time through real directory listings, so the path it returns has the
 * case found on disk.
 */
#include "widgets/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace marovin {

QString DataFolder() {
    const QString overridden = qEnvironmentVariable("MAROVIN_DATA_DIR");
    if (!overridden.isEmpty()) {
        return QDir(overridden).absolutePath() + '/';
    }
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/marovin"))
               .absolutePath() +
           '/';
}

QString FindDataFile(const QString& folder, const QString& relative) {
    QString path = relative;
    QString anchor;
    // The anchor keeps its '#', so "zavhelp/SCF.htm#fvs1" looks up "zavhelp/SCF.htm" and "#fvs1"
    // is appended to the result.
    if (const qsizetype hash = path.indexOf('#'); hash >= 0) {
        anchor = path.mid(hash);
        path.truncate(hash);
    }
    QDir dir(folder);
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        // Only the last component may match a file; the earlier ones must match folders, and "."
        // and ".." never match.
        const QStringList entries =
            dir.entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
        QString match;
        for (const QString& entry : entries) {
            // The first entry that matches ignoring case wins when several names differ only in
            // case.
            if (entry.compare(parts[i], Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty()) {
            return {};
        }
        if (last) {
            return dir.absoluteFilePath(match) + anchor;
        }
        dir.cd(match);
    }
    // Reached only when the name has no components, for example "" or "/", which gives an empty
    // result.
    return {};
}

} // namespace marovin
