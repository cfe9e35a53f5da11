/*
 * Tests the local site server that serves the built pages. The checks cover how respond maps raw
 * request heads to status lines and bodies, which requests are refused, listening on loopback only
 * after an address is asked for, a head that arrives in pieces or never ends, and openSitePage
 * through a recording launcher. They also check the built pages against the version text and the
 * bank's statement files, and check that openHelpFile asks for Help.CHM in the application's
 * folder.
 */
#include "exam/version.h"
#include "info/info_actions.h"
#include "info/site_server.h"

#include "platform/launcher.h"
#include "support/raw_client.h"
#include "support/recording_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace qv {
namespace {

const QString kBuiltSite = QStringLiteral(QV_BINARY_DIR "/src/app/site");
const QString kBankSource = QStringLiteral(QV_SOURCE_DIR "/data/bank");

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text up to the first CRLF. With no CRLF, indexOf gives -1 and left(-1) returns the whole reply.
QByteArray statusLine(const QByteArray& reply) {
    return reply.left(reply.indexOf("\r\n"));
}

// With no blank line, indexOf gives -1, so mid(3) drops only the first three bytes and the body
// checks then fail.
QByteArray body(const QByteArray& reply) {
    return reply.mid(reply.indexOf("\r\n\r\n") + 4);
}

TEST(SitePages, EachMenuPathIsAShippedHtmlPage) {
    // The paths the help menu, the About box and the answers window open.
    const QStringList paths{"/tovo/ksdg.asp", "/tovo/bsyt.asp", "/tovo/bszt.asp", "/tovo/soft.asp",
                            "/tovo/"};
    // respond handles a raw request head with no socket, so these checks need no network.
    SiteServer server(kBuiltSite);
    for (const QString& path : paths) {
        // The menu uses .asp paths, while the pages on disk are .html files that cannot be
        // requested by their own names (see the next test).
        const QByteArray reply = server.respond("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: x");
        EXPECT_EQ(statusLine(reply), "HTTP/1.0 200 OK") << path.toStdString();
        EXPECT_TRUE(reply.contains("\r\nContent-Type: text/html; charset=utf-8\r\n"));
        EXPECT_TRUE(body(reply).startsWith("<!DOCTYPE html>")) << path.toStdString();
        EXPECT_TRUE(body(reply).contains("</html>")) << path.toStdString();
    }
}

// The footer of every page names the program's version, the one the programs report.
TEST(SitePages, EveryFooterCarriesTheProgramsVersion) {
    // Built from kVersionText, so the check follows the version the programs report.
    const QByteArray footer = QStringLiteral("<footer>Quorvane上机考试系统 %1 ·")
                                  .arg(QString::fromLatin1(kVersionText))
                                  .toUtf8();
    for (const char* page : {"index", "ksdg", "bsyt", "bszt", "soft"}) {
        EXPECT_TRUE(fileText(kBuiltSite + QStringLiteral("/tovo/") + QString::fromLatin1(page) +
                             QStringLiteral(".html"))
                        .contains(footer))
            << page;
    }
}

TEST(SitePages, NothingOutsideTheShippedPagesIsServed) {
    SiteServer server(kBuiltSite);
    struct Case {
        QByteArray request;
        QByteArray status;
    };
    // A query string is ignored. Paths outside /tovo/, a path without its trailing slash, plain or
    // encoded dot-dot, and index.html by name all give 404. POST gives 405, and a line without an
    // HTTP version or an empty request gives 400.
    const Case cases[] = {
        {"GET /tovo/index.html HTTP/1.1", "HTTP/1.0 404 Not Found"},
        {"GET /tovo/../../CMakeCache.txt HTTP/1.1", "HTTP/1.0 404 Not Found"},
        {"GET /tovo/%2e%2e/soft.asp HTTP/1.1", "HTTP/1.0 404 Not Found"},
        {"GET /tovo HTTP/1.1", "HTTP/1.0 404 Not Found"},
        {"GET / HTTP/1.1", "HTTP/1.0 404 Not Found"},
        {"GET /tovo/ksdg.asp?id=3 HTTP/1.1", "HTTP/1.0 200 OK"},
        {"POST /tovo/ HTTP/1.1", "HTTP/1.0 405 Method Not Allowed"},
        {"GET /tovo/", "HTTP/1.0 400 Bad Request"},
        {"", "HTTP/1.0 400 Bad Request"},
    };
    for (const Case& c : cases) {
        const QByteArray reply = server.respond(c.request);
        EXPECT_EQ(statusLine(reply), c.status) << c.request.toStdString();
        // Error replies carry an HTML content type too.
        EXPECT_TRUE(reply.contains("Content-Type: text/html")) << c.request.toStdString();
    }
    // HEAD answers with the headers only.
    const QByteArray head = server.respond("HEAD /tovo/ HTTP/1.1");
    EXPECT_EQ(statusLine(head), "HTTP/1.0 200 OK");
    EXPECT_TRUE(body(head).isEmpty());
    // A site folder without its pages answers 404 rather than failing.
    SiteServer empty(QDir::tempPath() + QStringLiteral("/no-such-site"));
    EXPECT_EQ(statusLine(empty.respond("GET /tovo/ HTTP/1.1")), "HTTP/1.0 404 Not Found");
}

TEST(SitePages, ServesOverLoopbackOnlyOnceAsked) {
    SiteServer server(kBuiltSite);
    // Constructing the server does not listen; address starts listening, and the URL carries the
    // port it got.
    EXPECT_FALSE(server.isListening());
    const QString url = server.address(QStringLiteral("/tovo/bszt.asp"));
    ASSERT_TRUE(server.isListening());
    EXPECT_EQ(url, QStringLiteral("http://127.0.0.1:%1/tovo/bszt.asp").arg(server.port()));

    test::RawClient client = test::RawClient::loopback(server.port());
    ASSERT_TRUE(client.connected());
    // The request arrives in two pieces, as a slow client would send it: the first alone gets
    // no answer.
    ASSERT_TRUE(client.send("GET /tovo/bszt.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    // No reply within 200 ms and the connection still open: the server waits for the blank line
    // that ends the head.
    const test::RawClient::Reply early = client.readToEnd(std::chrono::milliseconds(200));
    EXPECT_TRUE(early.bytes.isEmpty());
    EXPECT_FALSE(early.ended);
    ASSERT_TRUE(client.send("\r\n"));
    const test::RawClient::Reply reply = client.readToEnd();
    EXPECT_TRUE(reply.ended);
    EXPECT_EQ(statusLine(reply.bytes), "HTTP/1.0 200 OK");
    // The body must equal the page file's bytes exactly.
    EXPECT_EQ(body(reply.bytes), fileText(kBuiltSite + QStringLiteral("/tovo/bszt.html")));
}

// A request head that never ends is cut off at its limit, and the client is told so.
TEST(SitePages, AnEndlessRequestHeadIsRefused) {
    SiteServer server(kBuiltSite);
    ASSERT_FALSE(server.address(QStringLiteral("/tovo/")).isEmpty());
    test::RawClient client = test::RawClient::loopback(server.port());
    ASSERT_TRUE(client.connected());
    // 200 KiB with no blank line goes past the head limit, so the server answers 431 and closes
    // instead of waiting.
    ASSERT_TRUE(client.send("GET /tovo/ HTTP/1.1\r\n" + QByteArray(200 * 1024, 'x')));
    const test::RawClient::Reply reply = client.readToEnd();
    EXPECT_TRUE(reply.ended);
    EXPECT_EQ(statusLine(reply.bytes), "HTTP/1.0 431 Request Header Fields Too Large");
}

TEST(SitePages, OpeningAPageTwiceStartsTheBrowserTwice) {
    ScopedRecordingLauncher launcher;
    launcher.launcher.succeed = false;  // a failing browser changes nothing
    openSitePage(QStringLiteral("/tovo/soft.asp"));
    openSitePage(QStringLiteral("/tovo/soft.asp"));
    ASSERT_EQ(launcher.launcher.urls.size(), 2);
    // Both calls start the browser with the same URL, so the second call does not get the site a
    // new port.
    EXPECT_EQ(launcher.launcher.urls[0], launcher.launcher.urls[1]);
    EXPECT_TRUE(launcher.launcher.urls[0].startsWith(QStringLiteral("http://127.0.0.1:")));
    EXPECT_TRUE(launcher.launcher.urls[0].endsWith(QStringLiteral("/tovo/soft.asp")));
}

TEST(SitePages, PastComputerPapersCarryEveryStatementOfTheBank) {
    const QString page =
        QString::fromUtf8(fileText(kBuiltSite + QStringLiteral("/tovo/soft.html")));
    ASSERT_FALSE(page.isEmpty());
    // Every 题面.txt under the bank source, at any depth.
    QDirIterator it(kBankSource, {QStringLiteral("题面.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int statements = 0;
    while (it.hasNext()) {
        const QString statement = QString::fromUtf8(fileText(it.next()));
        // Only the first line of each statement is looked for on the page.
        const QString firstLine = statement.section(QChar('\n'), 0, 0).trimmed();
        QString escaped = firstLine.toHtmlEscaped();
        // The page writes double quotes as they are, so the escaped form is turned back before
        // searching.
        escaped.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        EXPECT_TRUE(page.contains(escaped)) << it.filePath().toStdString();
        ++statements;
    }
    EXPECT_GT(statements, 0);
    // Only statements: no form text of an answer file.
    EXPECT_FALSE(page.contains(QStringLiteral("Begin VB.")));
    // A figure's markup line is not shown as text.
    EXPECT_FALSE(page.contains(QStringLiteral("[图 ")));
}

TEST(HelpFile, IsACompiledHelpFileOpenedFromTheProgramFolder) {
    // The file beside the built app must be more than a stub and start with the ITSF signature of
    // compiled help.
    const QByteArray chm = fileText(QStringLiteral(QV_BINARY_DIR "/src/app/Help.CHM"));
    ASSERT_GT(chm.size(), 1000);
    EXPECT_TRUE(chm.startsWith("ITSF"));

    ScopedRecordingLauncher launcher;
    openHelpFile();
    ASSERT_EQ(launcher.launcher.files.size(), 1);
    EXPECT_EQ(launcher.launcher.files[0],
              QCoreApplication::applicationDirPath() + QStringLiteral("/Help.CHM"));
}

}  // namespace
}  // namespace qv
