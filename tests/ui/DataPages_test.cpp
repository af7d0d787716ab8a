// The data folder's pages: every page and anchor a template opens is there, every link between
// pages leads somewhere, and look-ups in the folder ignore case.
#include "core/CSubTopic.h"
#include "core/ProgramFolders.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/bonds/CBV.h"
#include "widgets/DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionMatchIterator>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace marovin::datapages_test {
namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool HasAnchor(const QString& path, const QString& anchor) {
    return ReadText(path).contains(QStringLiteral("name=\"%1\"").arg(anchor));
}

// Every page the data folder holds, by its full path.
QStringList AllPages() {
    QStringList pages;
    QDirIterator it(DataFolder(), {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        pages << it.next();
    }
    pages.sort();
    return pages;
}

// The first match of `pattern` in `html`, its tags dropped and its blanks run together.
QString TextOf(const QString& html, const QString& pattern) {
    const QRegularExpressionMatch match =
        QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption)
            .match(html);
    QString text = match.captured(1);
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
}

// The text of a page's section: from its anchor to the next anchor or the page's foot, tags
// dropped and blanks run together.
QString SectionText(const char* page, const char* anchor) {
    const QString html = ReadText(FindDataFile(DataFolder(), QString::fromLatin1(page)));
    return TextOf(html, QStringLiteral("name=\"%1\"></a>(.*?)(?:<a name=|<p class=\"nav\">)")
                            .arg(QString::fromLatin1(anchor)));
}

// A whole-dollar amount of a page, "$650,000", as a number.
long Dollars(const QString& text) {
    QString digits = text;
    return digits.remove(QRegularExpression(QStringLiteral("[^0-9]"))).toLong();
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
        dialogs.Clear();
        test::RecordingReferencePage help;
        test::RecordingReferencePage text;
        // Every sub-topic has a help page; a class without text pages says so and opens none.
        EXPECT_TRUE(problem->DisplayZavHelp(help)) << "template " << templateId;
        const bool textShown = problem->DisplayZavText(text);
        EXPECT_EQ(dialogs.Texts(), textShown
                                       ? std::vector<std::string>{}
                                       : std::vector<std::string>{"This option is not available"})
            << "template " << templateId;
        ExpectPageExists(templateId, help.page);
        if (textShown) {
            ExpectPageExists(templateId, text.page);
        } else {
            EXPECT_TRUE(text.calls.empty()) << "template " << templateId;
        }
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
    const QStringList pages = AllPages();
    int links = 0;
    for (const QString& page : pages) {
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
                path.isEmpty() ? page
                               : QDir::cleanPath(QFileInfo(page).absolutePath() + '/' + path);
            const bool exists = QFileInfo(target).isFile();
            EXPECT_TRUE(exists);
            if (exists && hash >= 0) {
                EXPECT_TRUE(HasAnchor(target, link.mid(hash + 1)));
            }
        }
    }
    EXPECT_GE(pages.size(), 7);
    EXPECT_GT(links, 0);
}

// A page is shown from its body; what stands in its head (title, style) never shows. A page whose
// </head><body> went missing keeps its whole text in the head and shows blank. So each page
// opens and closes its head before its body, holds nothing to read in the head, and, loaded into
// a browser as the page windows load it, takes its title from the head and shows its heading.
TEST_F(DataPages, EveryPageHasAHeadThenABodyThatShows) {
    const auto tag = [](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    const QRegularExpression marks[] = {tag("<head[\\s>]"), tag("</head\\s*>"), tag("<body[\\s>]"),
                                        tag("</body\\s*>")};
    // What a head may hold: the title, the style sheet and meta lines.
    const QRegularExpression headItems(
        QStringLiteral("<title>.*</title>|<style[^>]*>.*</style>|<meta[^>]*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
            QRegularExpression::InvertedGreedinessOption);

    const QStringList pages = AllPages();
    EXPECT_GE(pages.size(), 40);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = ReadText(page);
        qsizetype at[4] = {-1, -1, -1, -1};
        for (int m = 0; m < 4; ++m) {
            QRegularExpressionMatchIterator it = marks[m].globalMatch(html);
            if (it.hasNext()) {
                at[m] = it.next().capturedStart();
            }
            EXPECT_GE(at[m], 0) << "missing: " << marks[m].pattern().toStdString();
            EXPECT_FALSE(it.hasNext()) << "twice: " << marks[m].pattern().toStdString();
        }
        const bool ordered = at[0] >= 0 && at[0] < at[1] && at[1] < at[2] && at[2] < at[3];
        EXPECT_TRUE(ordered) << "<head>, </head>, <body>, </body> at " << at[0] << ", " << at[1]
                             << ", " << at[2] << ", " << at[3];
        if (ordered) {
            QString head = html.mid(at[0], at[1] - at[0]);
            head.remove(marks[0]).remove(headItems);
            EXPECT_TRUE(head.trimmed().isEmpty())
                << "in the head: " << head.trimmed().left(80).toStdString();
        }

        const QString title = TextOf(html, QStringLiteral("<title>(.*?)</title>"));
        const QString heading = TextOf(html, QStringLiteral("<h1[^>]*>(.*?)</h1>"));
        ASSERT_FALSE(title.isEmpty());
        ASSERT_FALSE(heading.isEmpty());
        QTextBrowser browser;
        browser.setSource(QUrl::fromLocalFile(page));
        EXPECT_EQ(browser.documentTitle(), title);
        const QString shown = browser.toPlainText().simplified();
        EXPECT_TRUE(shown.contains(heading)) << "shows: " << shown.left(80).toStdString();
    }
}

TEST_F(DataPages, LookupIgnoresCaseAndKeepsTheAnchor) {
    EXPECT_EQ(FindDataFile(DataFolder(), QStringLiteral("ZAVHELP/Scf.HTM#fvs1")),
              DataFolder() + QStringLiteral("zavhelp/scf.htm#fvs1"));
    EXPECT_TRUE(FindDataFile(DataFolder(), QStringLiteral("zavhelp/nosuch.htm")).isEmpty());
    EXPECT_TRUE(FindDataFile(DataFolder(), QStringLiteral("nosuch/scf.htm")).isEmpty());
}

// The pages and the start-up pictures are the program's own word on what it does: they name no
// topic the program does not offer (a topic offers a problem when the factory serves one of
// its sub-topics), and the start-up pictures' topic line names offered topics only.
TEST_F(DataPages, ThePagesAndTheStartPicturesNameOnlyTheTopicsOnOffer) {
    QStringList offered;
    QStringList notOffered;
    for (const CatalogueList& list : CSubTopic::TopicLists()) {
        bool served = false;
        for (const CatalogueEntry& e : list.subTopics) {
            served = served || GetClassFromTemplate(e.id) != nullptr;
        }
        const QString title =
            QString::fromLatin1(list.header.data(), static_cast<qsizetype>(list.header.size()));
        (served ? offered : notOffered) << title;
    }
    ASSERT_FALSE(offered.isEmpty());
    for (const char* page : {"intro/intro.htm", "zavhelp/index.htm", "zavtext/index.htm"}) {
        const QString text = ReadText(FindDataFile(DataFolder(), QString::fromLatin1(page)));
        ASSERT_FALSE(text.isEmpty()) << page;
        for (const QString& title : notOffered) {
            EXPECT_FALSE(text.contains(title, Qt::CaseInsensitive))
                << page << " names " << title.toStdString();
        }
    }
    const QRegularExpression topicLine(QStringLiteral(">([^<]*\u00b7[^<]*)</text>"));
    for (const char* picture : {":/title/title.svg", ":/title/splash.svg"}) {
        SCOPED_TRACE(picture);
        const QString svg = ReadText(QString::fromLatin1(picture));
        int lines = 0;
        for (QRegularExpressionMatchIterator it = topicLine.globalMatch(svg); it.hasNext();
             ++lines) {
            const QRegularExpressionMatch line = it.next();
            for (const QString& item : line.captured(1).split(QChar(0x00b7))) {
                const QString topic = item.trimmed();
                EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [&topic](const QString& t) {
                    return t.contains(topic, Qt::CaseInsensitive);
                })) << topic.toStdString();
            }
        }
        EXPECT_GT(lines, 0);
    }
}

// Promises the pages once made that the program does not keep.
TEST_F(DataPages, ThePagesPromiseNothingTheProgramDoesNotDo) {
    struct Claim {
        const char* page;
        const char* words;
        const char* why;
    };
    const Claim claims[] = {
        {"intro/intro.htm", "not marked", "every answer is marked as it is clicked, in a test too"},
        {"intro/intro.htm", "which ones", "the test summary gives counts and a score"},
        {"intro/intro.htm", "test can be saved", "no problem file is opened or saved in a test"},
        {"intro/intro.htm", "any one of its variables",
         "the worksheet solves for the value the problem asks for"},
        {"zavhelp/index.htm", "variable to solve for",
         "the worksheet solves for the value the problem asks for"},
        {"zavhelp/index.htm", "Practitioner Applications", "no window offers that command"},
        {"zavhelp/index.htm", "time line", "ZavAide shows the question and the formula"},
        {"intro/intro.htm", "red question mark", "the unsolved box shows a ? in the text colour"},
        {"zavhelp/index.htm", "red question mark", "the unsolved box shows a ? in the text colour"},
        {"intro/intro.htm", "tools beside every problem", "some problems lack a worksheet or text"},
        {"zavhelp/index.htm", "Exit</b>: ends Marovin",
         "in a run of problems Exit ends the run, not the program"},
        {"zavhelp/Help7.htm", "weighted average maturity",
         "the pool problems give the term the mortgages were issued with"},
        {"zavhelp/Help8.htm", "in $ million with three",
         "the sequential-pay cash flows are shown to two decimals"},
    };
    for (const Claim& c : claims) {
        const QString text = ReadText(FindDataFile(DataFolder(), QString::fromLatin1(c.page)));
        ASSERT_FALSE(text.isEmpty()) << c.page;
        EXPECT_FALSE(text.contains(QString::fromLatin1(c.words), Qt::CaseInsensitive))
            << c.page << ": " << c.why;
    }
}

// The introduction and the help name every mode the mode window offers, Reference included, and
// say what Practitioner mode leaves out and that a review still shows its problems.
TEST_F(DataPages, TheIntroductionAndHelpNameEveryModeAndWhatPractitionerModeShows) {
    for (const char* page : {"intro/intro.htm", "zavhelp/index.htm"}) {
        SCOPED_TRACE(page);
        const QString html = ReadText(FindDataFile(DataFolder(), QString::fromLatin1(page)));
        ASSERT_FALSE(html.isEmpty());
        for (const char* mode : {"Practice", "Test", "Practitioner", "Reference"}) {
            EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b>").arg(QString::fromLatin1(mode))))
                << mode;
        }
        const QString text = TextOf(html, QStringLiteral("<body>(.*)</body>"));
        EXPECT_TRUE(text.contains(QStringLiteral("shows no question and no Problem view")));
        EXPECT_TRUE(html.simplified().contains(QStringLiteral("File &gt; Review")));
    }
}

// The bond between coupon dates, as the help and text pages work it: a $47.50 coupon, 8 years
// and 65 days to maturity, 10.60%. The program's own procedures reach the figures the pages
// print: $940.52 clean, $30.35 accrued and $970.87 full.
TEST_F(DataPages, TheBondPagesWorkTheirExampleBetweenCouponsAsTheAnswersDo) {
    const float coupon = 47.50f;
    const float fraction = CBV::CalcPeriodFraction(65);
    const float clean = CBV::CalcCleanPrice(8, 10.60f, coupon, 1000, fraction);
    const float accrued = CBV::CalcAccruedInterest(coupon, CBV::CalcDaysSinceCoupon(65));
    const float full = CBV::CalcFullPrice(8, 10.60f, coupon, 1000, fraction);
    EXPECT_NEAR(clean, 940.52, 1e-3);
    EXPECT_NEAR(accrued, 30.35, 1e-3);
    EXPECT_NEAR(full, 970.87, 1e-3);
    const auto money = [](float value) { return QStringLiteral("$%1").arg(value, 0, 'f', 2); };

    struct Worked {
        const char* page;
        const char* section;
        float answer;
    };
    const Worked worked[] = {
        {"zavhelp/bv1.htm", "bv5", clean},       {"zavhelp/bv1.htm", "ai1", accrued},
        {"zavhelp/bv1.htm", "ai2", full},        {"zavtext/bv1.htm", "between", full},
        {"zavtext/bv1.htm", "accrued", accrued}, {"zavtext/bv1.htm", "full", clean},
    };
    for (const Worked& w : worked) {
        SCOPED_TRACE(testing::Message() << w.page << "#" << w.section);
        const QString section = SectionText(w.page, w.section);
        ASSERT_FALSE(section.isEmpty());
        EXPECT_TRUE(section.contains(QStringLiteral("8 years and 65 days")) ||
                    section.contains(QStringLiteral("above")))
            << "the section works the page's bond";
        EXPECT_TRUE(section.contains(money(w.answer))) << section.toStdString();
    }
    // No page teaches the price that leaves the coming coupon out.
    for (const char* page : {"zavhelp/bv1.htm", "zavtext/bv1.htm"}) {
        const QString text = ReadText(FindDataFile(DataFolder(), QString::fromLatin1(page)));
        for (const char* old : {"926.61", "956.96", "leaving that coupon out"}) {
            EXPECT_FALSE(text.contains(QString::fromLatin1(old))) << page << ": " << old;
        }
    }
}

// The corporation of the financial-statement help adds up as the problems' statements do: the
// current assets are its cash, securities, receivables, inventory and other current assets, and
// the liabilities and equity come to the total assets.
TEST_F(DataPages, TheStatementHelpsCorporationAddsUp) {
    const QString html = ReadText(FindDataFile(DataFolder(), QStringLiteral("zavhelp/fsa.htm")));
    const QString example = TextOf(html, QStringLiteral("<p>The examples on this page(.*?)</p>"));
    ASSERT_FALSE(example.isEmpty());
    std::map<QString, long> item;
    const QRegularExpression amount(QStringLiteral("([a-z' -]+?)(?: of)? (\\$[0-9,]+)"));
    for (QRegularExpressionMatchIterator it = amount.globalMatch(example); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        item[m.captured(1).trimmed().remove(
            QRegularExpression(QStringLiteral("^(and|on its "
                                              "balance sheet) ")))] = Dollars(m.captured(2));
    }
    for (const char* name : {"cash", "marketable securities", "receivables", "inventory",
                             "other current assets", "current assets", "current liabilities",
                             "long-term debt", "shareholders' equity", "total assets"}) {
        EXPECT_TRUE(item.count(QString::fromLatin1(name)))
            << name << " in " << example.toStdString();
    }
    EXPECT_EQ(item[QStringLiteral("cash")] + item[QStringLiteral("marketable securities")] +
                  item[QStringLiteral("receivables")] + item[QStringLiteral("inventory")] +
                  item[QStringLiteral("other current assets")],
              item[QStringLiteral("current assets")]);
    EXPECT_EQ(item[QStringLiteral("current liabilities")] + item[QStringLiteral("long-term debt")] +
                  item[QStringLiteral("shareholders' equity")],
              item[QStringLiteral("total assets")]);
}

} // namespace
} // namespace marovin::datapages_test
