/*
 * Serves the site shipped with the program over HTTP/1.0 on the loopback address. One instance,
 * made on first use, starts listening lazily, on the preferred port if free and otherwise on any
 * port the system picks. Each connection collects input until the request head ends with a blank
 * line, gets exactly one reply and is closed once sent; a timer aborts clients that stall. respond
 * accepts only GET and HEAD, drops any query, and answers from the fixed page list or with 404.
 */
#include "site_server.h"

#include "platform/stream_socket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace qv {
namespace {

// The address stays the same from run to run when this port is free.
constexpr quint16 kPreferredPort = 38708;
// A head still unterminated past 16 KiB gets 431 instead of more waiting.
constexpr qsizetype kMaxRequestHead = 16 * 1024;
// The idle timeout is ten seconds from acceptance, whether or not data is still arriving.
constexpr int kIdleTimeoutMs = 10000;

// Content-Length always gives the body size, even when withBody is false, so a HEAD reply states
// the length a GET would send.
QByteArray reply(const QByteArray& status, const QByteArray& body, bool withBody) {
    QByteArray out = "HTTP/1.0 " + status + "\r\n";
    out += "Content-Type: text/html; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Cache-Control: no-cache\r\nConnection: close\r\n\r\n";
    if (withBody) out += body;
    return out;
}

// Every error page links back to the site's start page.
QByteArray errorPage(const QByteArray& status) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + status +
           "</title></head><body><h1>" + status +
           "</h1><p><a href=\"/tovo/\">返回首页</a></p></body></html>\n";
}

}  // namespace

const std::vector<SitePage>& sitePages() {
    static const std::vector<SitePage> pages{
        {QStringLiteral("/tovo/"), QStringLiteral("tovo/index.html")},
        {QStringLiteral("/tovo/ksdg.asp"), QStringLiteral("tovo/ksdg.html")},
        {QStringLiteral("/tovo/bsyt.asp"), QStringLiteral("tovo/bsyt.html")},
        {QStringLiteral("/tovo/bszt.asp"), QStringLiteral("tovo/bszt.html")},
        {QStringLiteral("/tovo/soft.asp"), QStringLiteral("tovo/soft.html")},
    };
    return pages;
}

QString defaultSiteRoot() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/site");
}

SiteServer::SiteServer(const QString& siteRoot, QObject* parent)
    : QObject(parent), root_(siteRoot) {}

SiteServer::~SiteServer() = default;

SiteServer& SiteServer::instance() {
    // Made once on first call and parented to the application object, so it is deleted with the
    // application rather than at static destruction.
    static SiteServer* server = new SiteServer(defaultSiteRoot(), QCoreApplication::instance());
    return *server;
}

bool SiteServer::isListening() const {
    return server_ != nullptr && server_->isListening();
}

// Returns 0 whenever the server is not listening.
quint16 SiteServer::port() const {
    return isListening() ? server_->port() : 0;
}

QString SiteServer::address(const QString& path) {
    if (!ensureStarted()) return QString();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

bool SiteServer::ensureStarted() {
    if (isListening()) return true;
    // The StreamServer and its connection are made once; after a failed listen the same object is
    // retried on the next call.
    if (server_ == nullptr) {
        server_ = new StreamServer(this);
        connect(server_, &StreamServer::accepted, this, &SiteServer::serve);
    }
    // Port 0 asks the system for any free port, so the address can change when 38708 is busy.
    return server_->listenLoopback(kPreferredPort) || server_->listenLoopback(0);
}

void SiteServer::serve(StreamConnection* client) {
    // received can fire several times per request; each time readRequest rescans all input
    // gathered so far.
    connect(client, &StreamConnection::received, this, [this, client] { readRequest(client); });
    // A client that never finishes its request does not keep the socket forever.
    QTimer::singleShot(kIdleTimeoutMs, client, &StreamConnection::abort);
}

void SiteServer::readRequest(StreamConnection* client) {
    const QByteArray& head = client->input();
    const qsizetype end = head.indexOf("\r\n\r\n");
    // The head is incomplete but still within the limit, so this waits for more data.
    if (end < 0 && head.size() <= kMaxRequestHead) return;
    client->send(end < 0 ? reply("431 Request Header Fields Too Large",
                                 errorPage("431 Request Header Fields Too Large"), true)
                         : respond(head.left(end)));
    client->closeWhenSent();
}

QByteArray SiteServer::respond(const QByteArray& requestHead) const {
    const qsizetype lineEnd = requestHead.indexOf("\r\n");
    const QByteArray requestLine = lineEnd < 0 ? requestHead : requestHead.left(lineEnd);
    const QList<QByteArray> parts = requestLine.split(' ');
    // For example, "GET /tovo/ HTTP/1.1" splits into three parts. A doubled space or a missing
    // version changes the count and gets 400.
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/")) {
        return reply("400 Bad Request", errorPage("400 Bad Request"), true);
    }
    const bool head = parts[0] == "HEAD";
    if (parts[0] != "GET" && !head) {
        return reply("405 Method Not Allowed", errorPage("405 Method Not Allowed"), true);
    }
    QByteArray target = parts[1];
    const qsizetype query = target.indexOf('?');
    // For example, "/tovo/ksdg.asp?id=3" is compared as "/tovo/ksdg.asp".
    if (query >= 0) target.truncate(query);
    // Only the fixed list answers, so no request can reach a file outside the site.
    for (const SitePage& page : sitePages()) {
        if (page.path.toUtf8() != target) continue;
        QFile file(QDir(root_).filePath(page.file));
        // A listed page whose file cannot be opened falls through to 404.
        if (!file.open(QIODevice::ReadOnly)) break;
        return reply("200 OK", file.readAll(), !head);
    }
    // Unlike 400 and 405, which always carry their page, the 404 body is left out for HEAD.
    return reply("404 Not Found", errorPage("404 Not Found"), !head);
}

}  // namespace qv
