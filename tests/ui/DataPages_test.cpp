// The data folder's pages: every page and anchor a template opens is there, every link between
// pages leads somewhere, and look-ups in the folder ignore case.
#include "core/ProgramFolders.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdint>
#include <string>
#include <vector>

namespace marovin {
namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool HasAnchor(const QString& path, const QString& anchor) {
    return ReadText(path).contains(QStringLiteral("name=\"%1\"").arg(anchor));
}

class DataPages : public test::MarovinTest {
protected:
    DataPages() : m_saved(Folders()) {
        Folders().ZavHelpPath = (DataFolder() + QStringLiteral("zavhelp/")).toStdString();
        Folders().ZavTextPath = (DataFolder() + QStringLiteral("zavtext/")).toStdString();
    }
    ~DataPages() override { Folders() = m_saved; }

    // The address a template gave, "file://" + folder + "page#anchor": the file is there and
    // holds the anchor.
    static void ExpectPageExists(std::int16_t id, const std::string& address) {
        SCOPED_TRACE(testing::Message() << "template " << id << ": " << address);
        const QString prefix = QStringLiteral("file://") + DataFolder();
        const QString page = QString::fromStdString(address);
        ASSERT_TRUE(page.startsWith(prefix));
        const QString relative = page.mid(prefix.size());
        const QString found = FindDataFile(DataFolder(), relative);
        ASSERT_FALSE(found.isEmpty());
        const qsizetype hash = relative.indexOf('#');
        if (hash >= 0) {
            const QString anchor = relative.mid(hash + 1);
            EXPECT_TRUE(HasAnchor(found.left(found.indexOf('#')), anchor))
                << "#" << anchor.toStdString();
        }
    }

private:
    ProgramFolders m_saved;
};

TEST_F(DataPages, EveryTemplateHelpAndTextPageExists) {
    int served = 0;
    for (const std::int16_t templateId : ServedTemplateIds()) {
        const auto problem = GetClassFromTemplate(templateId);
        ASSERT_NE(problem, nullptr) << templateId;
        ++served;
        problem->setTemplateId(templateId);
        const std::size_t shownBefore = dialogs.Shown().size();
        test::RecordingReferencePage help;
        test::RecordingReferencePage text;
        problem->DisplayZavHelp(help);
        problem->DisplayZavText(text);
        EXPECT_EQ(dialogs.Shown().size(), shownBefore) << "template " << templateId;
        ExpectPageExists(templateId, help.page);
        ExpectPageExists(templateId, text.page);
    }
    EXPECT_GT(served, 0);
}

TEST_F(DataPages, StartPagesExistAndEveryLinkLeadsSomewhere) {
    for (const char* start : {"intro/intro.htm", "zavtext/index.htm", "zavhelp/index.htm"}) {
        EXPECT_FALSE(FindDataFile(DataFolder(), QString::fromLatin1(start)).isEmpty()) << start;
    }

    const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression external(QStringLiteral("^[a-z][a-z0-9+.-]*:"),
                                      QRegularExpression::CaseInsensitiveOption);
    int pages = 0;
    int links = 0;
    QDirIterator it(DataFolder(), {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        ++pages;
        const QString text = ReadText(page);
        for (auto match = href.globalMatch(text); match.hasNext();) {
            const QString link = match.next().captured(1);
            if (external.match(link).hasMatch()) {
                continue;
            }
            ++links;
            SCOPED_TRACE((page + QStringLiteral(" -> ") + link).toStdString());
            const qsizetype hash = link.indexOf('#');
            const QString path = hash >= 0 ? link.left(hash) : link;
            const QString target =
                path.isEmpty() ? page : QDir::cleanPath(QFileInfo(page).absolutePath() + '/' + path);
            const bool exists = QFileInfo(target).isFile();
            EXPECT_TRUE(exists);
            if (exists && hash >= 0) {
                EXPECT_TRUE(HasAnchor(target, link.mid(hash + 1)));
            }
        }
    }
    EXPECT_GE(pages, 7);
    EXPECT_GT(links, 0);
}

TEST_F(DataPages, LookupIgnoresCaseAndKeepsTheAnchor) {
    EXPECT_EQ(FindDataFile(DataFolder(), QStringLiteral("ZAVHELP/Scf.HTM#fvs1")),
              DataFolder() + QStringLiteral("zavhelp/scf.htm#fvs1"));
    EXPECT_TRUE(FindDataFile(DataFolder(), QStringLiteral("zavhelp/nosuch.htm")).isEmpty());
    EXPECT_TRUE(FindDataFile(DataFolder(), QStringLiteral("nosuch/scf.htm")).isEmpty());
}

} // namespace
} // namespace marovin
