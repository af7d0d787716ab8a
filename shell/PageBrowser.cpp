/*
 * Decides which of the program's local pages may be shown during a test and rewrites each page so
 * that it links only to open ones. PagesOpenNow reads the run's globals, KindOf sorts a URL by its
 * folder, IsPageOpen combines the two, and WithoutClosedLinks edits the HTML text. PageBrowser
 * calls its scope function afresh on every load and every navigation, so a test that begins or
 * ends takes effect at the next page without rebuilding the browser. Every HTML resource passes
 * through WithoutClosedLinks, and doSetSource refuses a closed page with a message box.
 */
#include "shell/PageBrowser.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace marovin {
namespace page_browser {
namespace {

enum class PageKind { Other, HelpIndex, TopicPage, TextPage };

// The path is lowered first, so "/ZavHelp/Index.htm" counts as the help index. The text folder is
// tested before the help folder, so a path holding both names is a text page.
PageKind KindOf(const QUrl& page) {
    if (!page.isLocalFile()) {
        return PageKind::Other;
    }
    const QString path = page.toLocalFile().toLower();
    if (path.contains(QStringLiteral("/zavtext/"))) {
        return PageKind::TextPage;
    }
    if (path.contains(QStringLiteral("/zavhelp/"))) {
        return path.endsWith(QStringLiteral("/zavhelp/index.htm")) ? PageKind::HelpIndex
                                                                   : PageKind::TopicPage;
    }
    return PageKind::Other;
}

// `text` with every match of `pattern` replaced by what `with` makes of it.
QString ReplaceEach(const QString& text, const QRegularExpression& pattern,
                    const std::function<QString(const QRegularExpressionMatch&)>& with) {
    // `done` marks the end of the previous match; the text between matches is copied unchanged,
    // and the tail after the last match is added after the loop.
    QString out;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(done, match.capturedStart() - done);
        out += with(match);
        done = match.capturedEnd();
    }
    out += QStringView(text).mid(done);
    return out;
}

// What the help index says above everything else while pages are closed.
QString ClosedPagesNote(const PageScope& scope) {
    // Only reached when at least one kind is closed (WithoutClosedLinks returns early otherwise),
    // so in the last branch the text pages are the closed ones.
    const QString closed = !scope.topicPages && !scope.textPages
                               ? QStringLiteral("the topic help and the text pages are")
                           : !scope.topicPages ? QStringLiteral("the topic help pages are")
                                               : QStringLiteral("the text pages are");
    return QStringLiteral(
               "\n<p class=\"tip\">During this test the help shows how to use Marovin; ") +
           closed + QStringLiteral(" closed, as the test's preferences say.</p>\n");
}

} // namespace
} // namespace page_browser

PageScope PagesOpenNow() {
    const Globals& g = G();
    // A test is taken from its first problem to its summary; the run counts its problems from 1.
    if (g.runMode == RunMode::Test && g.ProblemNumber > 0) {
        return {g.ZavHelpAllowed, g.ZavTextAllowed};
    }
    return {};
}

bool IsPageOpen(const QUrl& page, const PageScope& scope) {
    switch (page_browser::KindOf(page)) {
    case page_browser::PageKind::TopicPage:
        return scope.topicPages;
    case page_browser::PageKind::TextPage:
        return scope.textPages;
    // The help index and every non-local or unrelated page are never closed.
    default:
        return true;
    }
}

QString WithoutClosedLinks(const QString& html, const QUrl& page, const PageScope& scope) {
    // Nothing is closed, so the page is returned untouched.
    if (scope.topicPages && scope.textPages) {
        return html;
    }
    const bool helpIndex = page_browser::KindOf(page) == page_browser::PageKind::HelpIndex;
    const bool noTopics = helpIndex && !scope.topicPages;
    const auto open = [&](const QString& href) {
        // A relative href is resolved against the page, so "#topics" becomes the page itself with
        // fragment "topics", and "../zavtext/a.htm" is classified as a text page.
        const QUrl target = page.resolved(QUrl(href));
        if (noTopics && target.fragment() == QLatin1String("topics")) {
            return false; // the list of topic pages is left out
        }
        return IsPageOpen(target, scope);
    };
    QString out = html;
    if (noTopics) {
        // Nothing speaks of them: the clause that points at them goes with the list.
        static const QRegularExpression pointer(
            QStringLiteral(";\\s*the <a href=\"#topics\">[^<]*</a>[^.<]*"));
        // Removes text such as "; the <a href="#topics">topic list</a> below", up to the next full
        // stop or tag.
        out.remove(pointer);
        // The index ends with its list of topic pages.
        const qsizetype from = out.indexOf(QStringLiteral("<a name=\"topics\">"));
        const qsizetype to = out.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
        if (from >= 0 && to > from) {
            out.remove(from, to - from);
        }
    }
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">(.*?)</a>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // A row of links, its entries between " | ": a closed page's entry goes with its bar.
    static const QRegularExpression row(QStringLiteral("(<p class=\"nav\">)(.*?)(</p>)"),
                                        QRegularExpression::DotMatchesEverythingOption);
    // An entry without a link is kept. For example, "<a href="a.htm">A</a> | <a
    // href="closed.htm">B</a> | C" becomes "<a href="a.htm">A</a> | C".
    out = page_browser::ReplaceEach(out, row, [&](const QRegularExpressionMatch& m) {
        QStringList kept;
        for (const QString& entry : m.captured(2).split(QLatin1Char('|'))) {
            const QRegularExpressionMatch target = link.match(entry);
            if (!target.hasMatch() || open(target.captured(1))) {
                kept << entry.trimmed();
            }
        }
        return m.captured(1) + kept.join(QStringLiteral(" | ")) + m.captured(3);
    });
    // Any other link to a closed page keeps its words.
    out = page_browser::ReplaceEach(out, link, [&](const QRegularExpressionMatch& m) {
        return open(m.captured(1)) ? m.captured(0) : m.captured(2);
    });
    if (helpIndex) {
        // The note goes straight after the first </h1>, which is five characters long.
        const qsizetype heading = out.indexOf(QStringLiteral("</h1>"), 0, Qt::CaseInsensitive);
        if (heading >= 0) {
            out.insert(heading + 5, page_browser::ClosedPagesNote(scope));
        }
    }
    return out;
}

PageBrowser::PageBrowser(QWidget* parent) : QTextBrowser(parent) {}

bool PageBrowser::ShowsClosedPage() const {
    // With no source there is no page on display, so nothing counts as closed.
    return !source().isEmpty() && !IsPageOpen(source(), Scope());
}

QVariant PageBrowser::loadResource(int type, const QUrl& name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    const PageScope scope = Scope();
    // Images and other non-HTML resources pass through unchanged.
    if (type != QTextDocument::HtmlResource || (scope.topicPages && scope.textPages)) {
        return resource;
    }
    // The resource may arrive as raw bytes, which are read as UTF-8, or as a string.
    const QString html = resource.typeId() == QMetaType::QByteArray
                             ? QString::fromUtf8(resource.toByteArray())
                             : resource.toString();
    return WithoutClosedLinks(html, name, scope);
}

void PageBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const PageScope scope = Scope();
    // This also covers requests the rewritten links cannot stop, such as a history entry recorded
    // before the test. Returning early leaves the current page and history as they were.
    if (!IsPageOpen(name, scope)) {
        MsgBox(page_browser::KindOf(name) == page_browser::PageKind::TextPage
                   ? "The text pages are closed during this test."
                   : "The topic help pages are closed during this test.",
               MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

} // namespace marovin
