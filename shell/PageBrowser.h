#pragma once

// The browser of the program's own pages (the help, ZavHelp and ZavText pages), which keeps a
// test's rules: while a test is taken, the topic help pages (the formulas with worked examples)
// open only when the test allows ZavHelp, and the text pages only when it allows ZavText. A page
// shows no link to a page that is closed: the entry goes from its row of links and any other link
// keeps only its words, and the help index leaves out its list of topic pages. A page that is
// closed is never shown, whichever way it is asked for.

#include <QTextBrowser>

#include <functional>

namespace marovin {

// Which of the program's pages are open.
struct PageScope {
    bool topicPages = true;
    bool textPages = true;

    bool operator==(const PageScope&) const = default;
};

// What the program allows now: everything but during a test, and then what the test allows.
PageScope PagesOpenNow();

// Whether a page (a local file of the program's pages) is open in `scope`. The help index and
// any page outside the help and text folders always are.
bool IsPageOpen(const QUrl& page, const PageScope& scope);

// `html`, the text of `page`, without the links to pages that `scope` closes.
QString WithoutClosedLinks(const QString& html, const QUrl& page, const PageScope& scope);

class PageBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit PageBrowser(QWidget* parent = nullptr);

    // PagesOpenNow unless replaced.
    void SetScope(std::function<PageScope()> scope) { m_scope = std::move(scope); }
    PageScope Scope() const { return m_scope(); }
    // Whether the page on display is one the scope closes now.
    bool ShowsClosedPage() const;

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    std::function<PageScope()> m_scope = PagesOpenNow;
};

} // namespace marovin
