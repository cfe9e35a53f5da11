/*
 * Exercises StreamServer and StreamConnection over both loopback TCP and a local socket file, with
 * a RawClient from the test support as the plain other end. Each test listens, hooks the server's
 * accepted signal to act on each new StreamConnection, then drives the client and checks what
 * crossed, when the connection finished and that the server deleted it afterwards. Further tests
 * cover abort, a StreamConnection on both ends, refusals to listen on a taken port or path, and
 * the 0600 mode of a local socket.
 */
#include "platform/stream_socket.h"

#include "support/raw_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using test::RawClient;

// A server of each kind, and a plain client of the same kind.
struct Kind {
    // Printed with every failure so the report shows which kind broke.
    const char* name;
    // Gets the per-test temporary folder; the loopback kind ignores it.
    std::function<bool(StreamServer&, const QString& folder)> listen;
    std::function<RawClient(const StreamServer&, const QString& folder)> connect;
};

// Loopback listens on port 0 so the system picks a free port, which the client reads back through
// server.port().
const Kind kKinds[] = {
    {"loopback", [](StreamServer& server, const QString&) { return server.listenLoopback(0); },
     [](const StreamServer& server, const QString&) { return RawClient::loopback(server.port()); }},
    {"local",
     [](StreamServer& server, const QString& folder) {
         // Server and client must build the same path; both use "s.sock" inside the same folder.
         return server.listenLocal(folder + QStringLiteral("/s.sock"));
     },
     [](const StreamServer&, const QString& folder) {
         return RawClient::local(folder + QStringLiteral("/s.sock"));
     }},
};

// More than any socket buffer holds: the rest must wait until the reader takes it.
QByteArray largeAnswer() {
    // Qt::Uninitialized skips zero filling, since the loop below writes every byte.
    QByteArray bytes(8 * 1024 * 1024, Qt::Uninitialized);
    // Cycles 'a' to 'w': i = 0 gives 'a', i = 22 gives 'w', i = 23 gives 'a' again, so a lost or
    // repeated chunk changes the bytes compared below.
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 23);
    return bytes;
}

TEST(StreamSocket, ALargeAnswerReachesTheReaderWholeAndThenTheEnd) {
    const QByteArray answer = largeAnswer();
    for (const Kind& kind : kKinds) {
        QTemporaryDir folder;
        StreamServer server;
        ASSERT_TRUE(kind.listen(server, folder.path())) << kind.name;
        // The lambda holds answer by reference; answer is declared before the loop and outlives
        // every server.
        QObject::connect(&server, &StreamServer::accepted, [&answer](StreamConnection* client) {
            client->send(answer);
            client->closeWhenSent();
        });
        RawClient client = kind.connect(server, folder.path());
        ASSERT_TRUE(client.connected()) << kind.name;
        // reply.ended is set only if the server closed after sending, which is what closeWhenSent
        // must do once all 8 MiB are out.
        const RawClient::Reply reply = client.readToEnd(std::chrono::seconds(30));
        EXPECT_TRUE(reply.ended) << kind.name;
        EXPECT_EQ(reply.bytes.size(), answer.size()) << kind.name;
        // A plain bool check, so a mismatch does not make gtest print two 8 MiB arrays.
        EXPECT_TRUE(reply.bytes == answer) << kind.name;
    }
}

TEST(StreamSocket, WhatArrivesCollectsAndThePeersEndFinishesTheConnection) {
    for (const Kind& kind : kKinds) {
        QTemporaryDir folder;
        StreamServer server;
        ASSERT_TRUE(kind.listen(server, folder.path())) << kind.name;
        // QPointer turns null once the connection is deleted, which is how the end of the test
        // sees the server let go of it.
        QPointer<StreamConnection> accepted;
        QObject::connect(&server, &StreamServer::accepted,
                         [&accepted](StreamConnection* client) { accepted = client; });
        QByteArray seen;
        {
            RawClient client = kind.connect(server, folder.path());
            ASSERT_TRUE(client.connected()) << kind.name;
            ASSERT_TRUE(client.send("one "));
            ASSERT_TRUE(client.send("two"));
            // Up to 200 rounds of 10 ms, about two seconds, until the two sends have arrived
            // together as "one two" in the accepted connection's input.
            for (int i = 0; i < 200 && (accepted.isNull() || accepted->input() != "one two"); ++i) {
                client.readToEnd(std::chrono::milliseconds(10));
            }
            ASSERT_FALSE(accepted.isNull()) << kind.name;
            // Copied while the client is still open, before the connection can end.
            seen = accepted->input();
            EXPECT_TRUE(accepted->isOpen()) << kind.name;
        }
        EXPECT_EQ(seen, "one two") << kind.name;
        // The client is gone: the connection ends, and the server lets go of it.
        QSignalSpy finished(accepted.data(), &StreamConnection::finished);
        EXPECT_TRUE(finished.wait(5000)) << kind.name;
        // Runs pending deleteLater calls now, so the null check below does not depend on when the
        // event loop gets to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(accepted.isNull()) << kind.name;
    }
}

TEST(StreamSocket, AnAbortedConnectionEndsWithoutWhatWasNotSent) {
    StreamServer server;
    ASSERT_TRUE(server.listenLoopback(0));
    QObject::connect(&server, &StreamServer::accepted, [](StreamConnection* client) {
        // After abort, the send adds nothing: the client sees the end with no bytes.
        client->abort();
        client->send("too late");
    });
    RawClient client = RawClient::loopback(server.port());
    ASSERT_TRUE(client.connected());
    const RawClient::Reply reply = client.readToEnd();
    EXPECT_TRUE(reply.ended);
    EXPECT_TRUE(reply.bytes.isEmpty());
}

TEST(StreamSocket, AConnectionToALocalListenerCarriesBothWays) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/echo.sock");
    StreamServer server;
    ASSERT_TRUE(server.listenLocal(path));
    QObject::connect(&server, &StreamServer::accepted, [](StreamConnection* client) {
        // The received signal may fire for part of a line; input() keeps what came so far, so the
        // reply waits for the newline and echoes it whole. Using client as context drops the
        // connection when it is deleted.
        QObject::connect(client, &StreamConnection::received, client, [client] {
            if (!client->input().endsWith('\n')) return;
            client->send("echo " + client->input());
            client->closeWhenSent();
        });
    });
    // connectLocal returns nullptr when it cannot connect, which the last tests rely on.
    const std::unique_ptr<StreamConnection> client = StreamConnection::connectLocal(path);
    ASSERT_NE(client, nullptr);
    QSignalSpy finished(client.get(), &StreamConnection::finished);
    client->send("hello\n");
    EXPECT_TRUE(finished.wait(5000));
    EXPECT_EQ(client->input(), "echo hello\n");
    EXPECT_FALSE(client->isOpen());
}

// Each case must fail, leave the server not listening and give a reason; the file that exists must
// keep its contents, so listening may not replace it.
TEST(StreamSocket, ListeningIsRefusedWhereItWouldTakeWhatIsNotFree) {
    QTemporaryDir folder;
    StreamServer taken;
    ASSERT_TRUE(taken.listenLoopback(0));
    const QString existing = folder.path() + QStringLiteral("/existing");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    struct Case {
        const char* what;
        std::function<bool(StreamServer&)> listen;
    };
    const Case cases[] = {
        {"a port in use", [&](StreamServer& s) { return s.listenLoopback(taken.port()); }},
        {"a file that exists", [&](StreamServer& s) { return s.listenLocal(existing); }},
        {"a missing folder",
         [&](StreamServer& s) { return s.listenLocal(folder.path() + QStringLiteral("/no/s")); }},
        {"a path too long for a socket",
         [&](StreamServer& s) {
             // A Linux local socket path fits in 108 bytes; 200 characters plus the folder do not.
             return s.listenLocal(folder.path() + QLatin1Char('/') + QString(200, QChar('x')));
         }},
    };
    for (const Case& c : cases) {
        StreamServer server;
        EXPECT_FALSE(c.listen(server)) << c.what;
        EXPECT_FALSE(server.isListening()) << c.what;
        EXPECT_FALSE(server.errorString().isEmpty()) << c.what;
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
    // Neither a plain file nor a missing path can be connected to.
    EXPECT_EQ(StreamConnection::connectLocal(existing), nullptr);
    EXPECT_EQ(StreamConnection::connectLocal(folder.path() + QStringLiteral("/none")), nullptr);
}

TEST(StreamSocket, OnlyThisUserMayUseALocalSocket) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/s.sock");
    // umask(0) so that a 0600 mode can only come from the server itself; the old mask is put back
    // at once.
    const mode_t old = ::umask(0);
    StreamServer server;
    const bool listening = server.listenLocal(path);
    ::umask(old);
    ASSERT_TRUE(listening);
    struct stat info;
    // lstat looks at the path itself, not at anything it links to.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    server.close();
    EXPECT_FALSE(server.isListening());
    EXPECT_EQ(StreamConnection::connectLocal(path), nullptr);
}

}  // namespace
}  // namespace qv
