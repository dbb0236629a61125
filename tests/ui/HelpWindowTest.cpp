/*
 * Tests the help window and the help pages shipped with the program. The window tests call
 * HelpWindow::showHelp and followLink and check the page shown, the Back and Contents buttons, the
 * language and the messages reported. The page tests read the shipped help folder directly,
 * without the window, to check files, encoding, titles, links, anchors and reachability in English
 * and German. HelpTest starts each test in English, and after each one deletes the shared window,
 * clears any help folder a test set and returns to English, so no test inherits another's window,
 * folder or language. A MessageRecorder collects every message shown, and the tests compare them
 * as "title: text" strings.
 */
#include "ui/HelpWindow.h"
#include "collection/CollectionModel.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "support/WindowKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace vuvovo {
namespace {

// Switches the language and lets the windows take the change, as the event loop would.
void switchLanguage(const QString& mode) {
    setLanguage(mode);
    // Posted language-change events are delivered here, so the windows have retranslated before
    // the caller's next check runs.
    QCoreApplication::sendPostedEvents();
}

// The topics every language must have.
const char* const kPages[] = {"index", "keys",      "rpn",     "algebraic", "complex",
                              "bases", "constants", "options", "errors"};

// The page checks read this tree directly, so a folder set with HelpWindow::setHelpFolder does not
// affect them.
QString shippedHelp() {
    return shippedDataFolder() + QStringLiteral("/Help");
}

// Returns an empty string when the file cannot be opened, and then leaves valid untouched. When
// valid is given, it is set false if any byte sequence failed to decode as UTF-8.
QString readUtf8(const QString& path, bool* valid = nullptr) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(f.readAll());
    if (valid) *valid = !decode.hasError();
    return text;
}

// Every href and src of a page whose target is a local file that does not exist, or an anchor
// that its page does not define.
QStringList brokenLinks(const QString& page) {
    // Only double-quoted href and src values are captured, so a single-quoted or unquoted
    // attribute is not checked.
    static const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    QStringList broken;
    // Relative targets resolve against the page's own folder. For example, "b.html#there" in
    // /t/a.html becomes /t/b.html with the fragment "there".
    const QUrl base = QUrl::fromLocalFile(page);
    const QString text = readUtf8(page);
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        const QUrl url = base.resolved(QUrl(target));
        if (!url.isLocalFile()) continue; // web addresses are not the help's own
        const QString file = url.toLocalFile();
        // A target that exists but is a folder also counts as broken.
        if (!QFileInfo(file).isFile()) {
            broken << target;
            continue;
        }
        if (url.hasFragment()) {
            // The fragment is escaped so that characters such as '.' match literally. The anchor
            // must appear as a double-quoted id or name in the target file.
            const QString f = QRegularExpression::escape(url.fragment());
            const QRegularExpression anchor(QStringLiteral("(?:id|name)\\s*=\\s*\"%1\"").arg(f));
            if (!anchor.match(readUtf8(file)).hasMatch()) broken << target;
        }
    }
    return broken;
}

QString languageFolder(const char* lang) {
    return shippedHelp() + QLatin1Char('/') + QLatin1String(lang);
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { switchLanguage(QStringLiteral("Eng")); }
    void TearDown() override {
        // current() is the one shared window. Deleting it makes the next showHelp build a fresh
        // window in the next test.
        delete HelpWindow::current();
        HelpWindow::setHelpFolder({});
        switchLanguage(QStringLiteral("Eng"));
    }
    // Both sides of each comparison are canonical, so a ".." or a symlink in a path makes no
    // difference. A file that does not exist gives an empty string.
    static QString shown(HelpWindow* w) {
        return QFileInfo(w->browser()->source().toLocalFile()).canonicalFilePath();
    }
    static QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
    // "title: text" of each message shown.
    std::vector<QString> messages() const {
        std::vector<QString> out;
        for (const auto& m : recorder_.messages)
            out.push_back(m.title + QStringLiteral(": ") + m.text);
        return out;
    }
    // Records from the fixture's construction on, so it also catches messages raised in SetUp.
    MessageRecorder recorder_;
};

TEST_F(HelpTest, OpensTheContentsPageOfTheCurrentLanguage) {
    const struct {
        const char* lang;
        const char* folder;
        const char* contents; // the caption of the window's Contents button
    } cases[] = {{"Eng", "en", "Contents"}, {"Deu", "de", "Inhalt"}, {"Eng", "en", "Contents"}};
    HelpWindow* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        switchLanguage(QLatin1String(c.lang));
        HelpWindow::showHelp(nullptr);
        HelpWindow* w = HelpWindow::current();
        ASSERT_NE(w, nullptr);
        if (!first) first = w;
        // All three showHelp calls must reuse one window rather than open a new one per language.
        EXPECT_EQ(w, first) << "one shared window";
        EXPECT_EQ(w->objectName(), QStringLiteral("HelpWindow"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(shown(w), canonical(languageFolder(c.folder) + QStringLiteral("/index.html")));
        EXPECT_FALSE(w->browser()->documentTitle().isEmpty());
        EXPECT_EQ(w->windowTitle(), w->browser()->documentTitle());
        EXPECT_TRUE(w->browser()->toPlainText().contains(QLatin1String("Vuvovo")));
        EXPECT_EQ(child<QToolButton>(w, "HelpContents")->text(), QLatin1String(c.contents));
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(HelpTest, FollowsLinksBetweenPagesAndBack) {
    HelpWindow::showHelp(nullptr);
    HelpWindow* w = HelpWindow::current();
    ASSERT_NE(w, nullptr);
    auto* back = child<QToolButton>(w, "HelpBack");
    auto* contents = child<QToolButton>(w, "HelpContents");
    const QString index = canonical(languageFolder("en") + QStringLiteral("/index.html"));
    // On the first page there is no history, so Back starts disabled.
    EXPECT_FALSE(back->isEnabled());

    // The signal is emitted as a click on a link would emit it, without needing the link's place
    // on the page.
    emit w->browser()->anchorClicked(QUrl(QStringLiteral("keys.html")));
    EXPECT_EQ(shown(w), canonical(languageFolder("en") + QStringLiteral("/keys.html")));
    EXPECT_TRUE(w->browser()->toPlainText().contains(QLatin1String("Keyboard")));
    EXPECT_TRUE(back->isEnabled());

    emit w->browser()->anchorClicked(QUrl(QStringLiteral("errors.html")));
    EXPECT_EQ(shown(w), canonical(languageFolder("en") + QStringLiteral("/errors.html")));
    // Back goes one step, from errors to keys. Contents then goes to the index whatever the
    // history holds.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(shown(w), canonical(languageFolder("en") + QStringLiteral("/keys.html")));
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(shown(w), index);
    EXPECT_TRUE(messages().empty());
}

TEST_F(HelpTest, OnlyTheHelpsOwnPagesOpenInside) {
    HelpWindow::showHelp(nullptr);
    HelpWindow* w = HelpWindow::current();
    ASSERT_NE(w, nullptr);
    const QString index = shown(w);
    QTemporaryDir outside;
    QFile page(outside.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>outside</body></html>");
    page.close();

    // A web address, a mail link, an existing outside file, a missing outside file, and a relative
    // path that climbs from the language folder out of the help to the same outside page. The
    // "../" is needed because the index lies one level below the help folder.
    const QUrl links[] = {
        QUrl(QStringLiteral("https://example.org/")),
        QUrl(QStringLiteral("mailto:someone@example.org")),
        QUrl::fromLocalFile(page.fileName()),
        QUrl::fromLocalFile(outside.filePath(QStringLiteral("missing.html"))),
        QUrl(QStringLiteral("../") + QDir(shippedHelp()).relativeFilePath(page.fileName())),
    };
    for (const QUrl& link : links) {
        // Each of these is refused without any message; the test checks this after the loop.
        EXPECT_FALSE(w->followLink(link)) << link.toString().toStdString();
        EXPECT_EQ(shown(w), index) << link.toString().toStdString();
    }
    EXPECT_TRUE(messages().empty());

    // A page missing from the help is reported, and the window stays where it was.
    EXPECT_FALSE(w->followLink(QUrl(QStringLiteral("nothere.html"))));
    EXPECT_EQ(shown(w), index);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains(QLatin1String("nothere.html")));
}

TEST_F(HelpTest, MissingHelpFolderIsReportedNotShownEmpty) {
    QTemporaryDir empty;
    // The folder named here is never created, so each language's contents page is missing.
    HelpWindow::setHelpFolder(empty.filePath(QStringLiteral("Help")));
    for (const char* lang : {"Eng", "Deu"}) {
        switchLanguage(QLatin1String(lang));
        HelpWindow::showHelp(nullptr);
        EXPECT_EQ(HelpWindow::current(), nullptr);
    }
    // There is one message per language, each naming that language's contents page.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[0].contains(QLatin1String("en/index.html")));
    EXPECT_TRUE(messages()[1].contains(QLatin1String("de/index.html")));
}

TEST_F(HelpTest, AContentsPageThatCannotBeReadIsReportedWithItsReason) {
    QTemporaryDir dir;
    HelpWindow::setHelpFolder(dir.filePath(QStringLiteral("Help")));
    // A folder where the page should be: it exists, and reading it fails.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Help/en/index.html"))));
    HelpWindow::showHelp(nullptr);
    EXPECT_EQ(HelpWindow::current(), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains(QLatin1String("en/index.html")));
    // The reason is compared with the C library's own text for EISDIR, so the check holds whatever
    // that wording is.
    EXPECT_TRUE(messages()[0].contains(QString::fromLocal8Bit(std::strerror(EISDIR))))
        << messages()[0].toStdString();
}

TEST_F(HelpTest, LinkCheckFindsABrokenLink) {
    // The check below would pass on anything if it could not see a broken link.
    QTemporaryDir dir;
    QFile a(dir.filePath(QStringLiteral("a.html"))), b(dir.filePath(QStringLiteral("b.html")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    // Five links: two good, a missing file, a missing anchor, and a web address that the check
    // skips. The expected list keeps the page's order.
    a.write("<a href=\"b.html\">ok</a> <a href=\"b.html#there\">ok</a> <a href=\"c.html\">no</a>"
            " <a href=\"b.html#nowhere\">no</a> <a href=\"https://example.org\">web</a>");
    b.write("<h2 id=\"there\">x</h2>");
    a.close();
    b.close();
    EXPECT_EQ(brokenLinks(a.fileName()),
              QStringList({QStringLiteral("c.html"), QStringLiteral("b.html#nowhere")}));
}

// For each language, every topic page must exist, be valid UTF-8, declare its charset, carry a
// non-empty title and be linked from the contents. Then every page in the folder, listed or not,
// must have working links and a page of the same name in the other language.
TEST_F(HelpTest, EveryPageExistsInBothLanguagesWithWorkingLinks) {
    for (const char* lang : {"en", "de"}) {
        SCOPED_TRACE(lang);
        const QDir dir(languageFolder(lang));
        const QString index = readUtf8(dir.filePath(QStringLiteral("index.html")));
        for (const char* name : kPages) {
            const QString file = dir.filePath(QLatin1String(name) + QStringLiteral(".html"));
            SCOPED_TRACE(name);
            ASSERT_TRUE(QFileInfo(file).isFile());
            bool utf8 = false;
            const QString text = readUtf8(file, &utf8);
            EXPECT_TRUE(utf8);
            EXPECT_TRUE(text.contains(QLatin1String("<meta charset=\"utf-8\">")));
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
            // The contents page need not link to itself.
            if (QLatin1String(name) != QLatin1String("index")) {
                EXPECT_TRUE(
                    index.contains(QStringLiteral("href=\"%1.html\"").arg(QLatin1String(name))))
                    << "not in the contents";
            }
        }
        // Every page of the folder, the known ones and any added later.
        for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            EXPECT_EQ(brokenLinks(dir.filePath(file)), QStringList()) << file.toStdString();
            EXPECT_TRUE(
                QFileInfo(
                    QDir(languageFolder(lang == std::string("en") ? "de" : "en")).filePath(file))
                    .isFile())
                << file.toStdString() << " has no counterpart in the other language";
        }
    }
}

// The pages reachable from the contents page by the help's own links.
QStringList reachablePages(const QDir& dir) {
    // Stopping at '#' and ':' keeps web and mail links out. A link with a fragment still counts
    // its page, because "keys.html#x" captures "keys.html".
    static const QRegularExpression link(QStringLiteral("href\\s*=\\s*\"([^\"#:]+\\.html)"));
    QStringList seen{QStringLiteral("index.html")};
    // seen grows during the loop and size() is re-read on each pass, so new pages are scanned in
    // turn. The contains check ends cycles, and missing files are never added.
    for (int i = 0; i < seen.size(); ++i)
        for (auto it = link.globalMatch(readUtf8(dir.filePath(seen[i]))); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (!seen.contains(target) && QFileInfo(dir.filePath(target)).isFile()) seen << target;
        }
    return seen;
}

TEST_F(HelpTest, EveryWindowHasItsPlaceInBothLanguages) {
    // Each window of the collection and each of the calculator's own windows is described on a
    // page reachable from the contents, at an anchor named after its form.
    QStringList forms = {QStringLiteral("FormRechner"), QStringLiteral("FormOptionen"),
                         QStringLiteral("FormUnits"),   QStringLiteral("FormMatrize"),
                         QStringLiteral("FormDetNxN"),  QStringLiteral("FormSkinEinstellungen"),
                         QStringLiteral("FormTipps"),   QStringLiteral("MDIFormMain")};
    for (const TreeRow& row : collectionTree())
        if (!row.formName.empty())
            forms << QString::fromUtf8(row.formName.data(), qsizetype(row.formName.size()));
    for (const char* lang : {"en", "de"}) {
        SCOPED_TRACE(lang);
        const QDir dir(languageFolder(lang));
        QString all;
        // The text of all reachable pages is joined, so a form's anchor may be on any of them. A
        // page not reachable from the contents does not count.
        for (const QString& page : reachablePages(dir))
            all += readUtf8(dir.filePath(page));
        for (const QString& form : forms)
            EXPECT_TRUE(all.contains(QStringLiteral("id=\"%1\"").arg(form)))
                << form.toStdString() << " has no anchor on a page of the contents";
    }
}

TEST_F(HelpTest, ErrorsPageNamesEveryErrorNumber) {
    for (const char* lang : {"en", "de"}) {
        const QString text = readUtf8(languageFolder(lang) + QStringLiteral("/errors.html"));
        // Each number must appear in exactly this table-cell form, with the number in bold.
        for (int number : {5, 6, 11, 13})
            EXPECT_TRUE(text.contains(QStringLiteral("<td><b>%1</b></td>").arg(number)))
                << lang << " " << number;
    }
}

} // namespace
} // namespace vuvovo
