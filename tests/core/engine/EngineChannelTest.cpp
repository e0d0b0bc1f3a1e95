/*
 * Exercises the app's side of the loopback HTTP exchange with the engine: parsing a reply, undoing
 * chunked coding, finding which user owns the server end of a connection, and the whole get call.
 * The parser tests feed literal bytes. The later ones talk to a SimEngine over real sockets and,
 * where ownership matters, keep a FakeTcpTable alive around the call so that its callback supplies
 * the rows. A get that fails returns nullopt and hands its reason to a callback, which the tests
 * collect in a list.
 */
#include "core/engine/EngineChannel.h"
#include "support/FakeTcpTable.h"
#include "support/SimEngine.h"

#include <QElapsedTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace nv;
using EngineChannel::Refusal;
using EngineChannel::Reply;
using EngineChannel::TCPRow;

namespace {

constexpr quint32 kLoopback = 0x7f000001;

// A socket connected to the stand-in, closed with the object.
struct Connection {
    // A constructor can't return an error, so a failed connect shows only as localPort staying 0.
    explicit Connection(quint16 port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(kLoopback);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            // The kernel picks the client port during connect. addr held the server's address
            // until here; getsockname overwrites it with the local one, whose port then identifies
            // this connection in the table.
            socklen_t len = sizeof addr;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
            localPort = ntohs(addr.sin_port);
        }
    }
    ~Connection() { ::close(fd); }
    int fd = -1;
    quint16 localPort = 0;
};

// The row as the server's socket has it: the server port is local and the client port foreign. The
// 4 is the state that counts as established; a row with state 1 is passed over in the matching
// test.
TCPRow serverRow(quint16 serverPort, quint16 clientPort, quint32 uid)
{
    return TCPRow{serverPort, clientPort, kLoopback, kLoopback, true, 4, uid};
}

QString pingUrl(const QString& token)
{
    return QStringLiteral("http://www.youtube.com/__norvale/ping?fmt=json&t=") + token;
}

} // namespace

TEST(EngineChannelTest, ParsesStatusHeadersAndBody)
{
    // The input is untidy on purpose. Two spaces stand before the status, names come in mixed case
    // with blanks around them, and one line has no colon and is skipped. The second x-one replaces
    // the first, so two headers remain out of four lines.
    const auto reply = EngineChannel::parse(
        "HTTP/1.1  200 OK\r\nContent-Type: application/json\r\n X-One :\ta \r\nno colon here\r\nx-one: b\r\n\r\n{\"ok\":true}");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->headers.value("content-type"), "application/json");
    EXPECT_EQ(reply->headers.value("x-one"), "b");
    EXPECT_EQ(reply->headers.size(), 2);
    EXPECT_EQ(reply->body, "{\"ok\":true}");

    // Without the blank line the head is incomplete and there is no reply at all. A complete head
    // with an unreadable or absent status still gives a reply, with status 0, so a caller must
    // look at the status too.
    EXPECT_EQ(EngineChannel::parse("HTTP/1.1 200 OK\r\nContent-Type: x\r\n"), std::nullopt);
    EXPECT_EQ(EngineChannel::parse("HTTP/1.1 abc\r\n\r\n")->status, 0);
    EXPECT_EQ(EngineChannel::parse("HTTP/1.1\r\n\r\nbody")->status, 0);
}

TEST(EngineChannelTest, UndoesChunkedCoding)
{
    // parse undoes the coding itself, and the coding's name is matched whatever its case.
    const auto reply = EngineChannel::parse("HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "hello");

    // Sizes are hexadecimal and anything after a semicolon is ignored: 1a is 26, the whole
    // alphabet. Decoding ends at a size of 0, so trailers never reach the output, and an
    // unreadable or negative size ends it with what was gathered so far.
    const struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"1a;name=value\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n", "abcdefghijklmnopqrstuvwxyz"},
        {"3\r\nabc\r\n2\r\nde\r\n0\r\ntrailer: x\r\n\r\n", "abcde"},
        {"A\r\nabc", "abc"},             // a size past the data takes what arrived
        {"3\r\nabcXY4\r\nwxyz", "abcwxyz"}, // the closing CR LF is skipped untested
        {"zz\r\nabc\r\n", ""},
        {"-3\r\nabc\r\n", ""},
        {" 3 \r\nabc\r\n0\r\n\r\n", "abc"},
        {"3\r\nabc", "abc"},
        {"no line end", ""},
        {"ffffffffffffffff\r\nab", ""}, // too large to read: stop
        {"7fffffffffffffff\r\nab", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        // In "3, abcXY4, wxyz" three bytes are taken, X and Y are passed over as if they were the
        // line end, and 4 is read as the next size. The last case is the largest signed 64-bit
        // number: adding it to a read position would overflow, so the length must be limited by
        // the bytes that remain.
        EXPECT_EQ(EngineChannel::dechunk(c.in), c.out);
    }
}

TEST(EngineChannelTest, MatchesOnlyTheServerEndOfThisConnection)
{
    // Each row after the first departs from it in a single respect, apart from the last, so a
    // dropped condition shows up as that row's own uid in the result.
    const QList<TCPRow> rows = {
        serverRow(8080, 50000, 0),
        TCPRow{8080, 50000, kLoopback, kLoopback, true, 1, 7},       // not established
        TCPRow{50000, 8080, kLoopback, kLoopback, true, 4, 8},       // our own end
        TCPRow{8080, 50001, kLoopback, kLoopback, true, 4, 9},       // another client
        TCPRow{8080, 50000, 0x0a000001, kLoopback, true, 4, 10},     // not loopback
        TCPRow{8080, 50000, 0, 0, false, 4, 11},                     // IPv6: no address test
    };
    EXPECT_EQ(EngineChannel::serverUIDs(rows, 8080, 50000), (QList<quint32>{0, 11}));
}

TEST(EngineChannelTest, ReadsBsdTableRecords)
{
    // An xinpgen header of 24 bytes, then records of 472 bytes and one of 500.
    const auto record = [](quint16 local, quint16 foreign, bool ipv4, quint32 uid, qint32 state, int length) {
        // The buffer is never shorter than 472 bytes, even when the length field claims less. That
        // allows a record whose stated length is too small while its bytes are all there.
        QByteArray r(std::max(length, 472), '\0');
        // Length, uid and state are in host order, ports and addresses in network order. The
        // unaligned writers are used because a byte array promises no alignment at these offsets.
        qToUnaligned<quint32>(quint32(length), r.data());
        qToBigEndian<quint16>(foreign, r.data() + 20);
        qToBigEndian<quint16>(local, r.data() + 22);
        r[96] = ipv4 ? 1 : 2;
        // Addresses are filled in for both kinds of record, yet the expected IPv6 row has zeros:
        // the parser must take them only when byte 96 marks IPv4.
        qToBigEndian<quint32>(kLoopback, r.data() + 112);
        qToBigEndian<quint32>(kLoopback, r.data() + 128);
        qToUnaligned<quint32>(uid, r.data() + 252);
        qToUnaligned<qint32>(state, r.data() + 292);
        return r;
    };
    QByteArray header(24, '\0');
    qToUnaligned<quint32>(24, header.data());
    // The third record claims 100 bytes, below the 472 a record needs. It is not reported, and
    // neither is the complete one behind it.
    const QByteArray table = header + record(8080, 50000, true, 0, 4, 472) + record(8080, 50001, false, 501, 4, 500)
        + record(1, 2, true, 3, 4, 100) + record(5, 6, true, 7, 4, 472);
    EXPECT_EQ(EngineChannel::parseTCPTable(table),
              (QList<TCPRow>{{8080, 50000, kLoopback, kLoopback, true, 4, 0}, {8080, 50001, 0, 0, false, 4, 501}}));

    EXPECT_TRUE(EngineChannel::parseTCPTable(header.left(20)).isEmpty());
    // A record cut short is not read.
    EXPECT_EQ(EngineChannel::parseTCPTable(header + record(8080, 50000, true, 0, 4, 472).left(471)).size(), 0);
    // A header length below 4 reads nothing.
    QByteArray badHeader = header + record(8080, 50000, true, 0, 4, 472);
    qToUnaligned<quint32>(2, badHeader.data());
    EXPECT_TRUE(EngineChannel::parseTCPTable(badHeader).isEmpty());
}

TEST(EngineChannelTest, OwnerCheckTrustsRootAndOnlyASystemEngineUser)
{
    test::SimEngine engine;
    ASSERT_TRUE(engine.started());
    const quint16 port = engine->port();
    Connection c(port);
    ASSERT_NE(c.localPort, 0);

    // The fake lives for one call only, so each check sees just the owner it was given. The row
    // uses the real client port, because the channel has only the descriptor to learn it from.
    const auto check = [&](quint32 owner, std::optional<quint32> engineUID) {
        test::FakeTcpTable table([&](int) { return QList<TCPRow>{serverRow(port, c.localPort, owner)}; });
        return EngineChannel::connectedToEngine(c.fd, port, engineUID);
    };
    // Without an engine user only uid 0 passes. A failed check still carries the uid it found,
    // which a refusal can then name.
    EXPECT_EQ(check(0, std::nullopt), (EngineChannel::OwnerCheck{true, 0u}));
    EXPECT_EQ(check(501, std::nullopt), (EngineChannel::OwnerCheck{false, 501u}));
    EXPECT_EQ(check(300, EngineChannel::trustedEngineUID(300)), (EngineChannel::OwnerCheck{true, 300u}));
    // An engine user outside the system range is nobody we trust.
    EXPECT_EQ(EngineChannel::trustedEngineUID(600), std::nullopt);
    // Root needs no entry of its own, since uid 0 is accepted even when this value is nullopt.
    EXPECT_EQ(EngineChannel::trustedEngineUID(0), std::nullopt);
    EXPECT_EQ(check(600, EngineChannel::trustedEngineUID(600)), (EngineChannel::OwnerCheck{false, 600u}));

    // Root and a stranger on the same connection: the stranger is named.
    test::FakeTcpTable mixed([&](int) {
        return QList<TCPRow>{serverRow(port, c.localPort, 0), serverRow(port, c.localPort, 501)};
    });
    EXPECT_EQ(EngineChannel::connectedToEngine(c.fd, port, std::nullopt), (EngineChannel::OwnerCheck{false, 501u}));
}

TEST(EngineChannelTest, OwnerCheckLooksThreeTimesFiveMillisecondsApart)
{
    test::SimEngine engine;
    const quint16 port = engine->port();
    Connection c(port);

    {
        test::FakeTcpTable late([&](int look) -> std::optional<QList<TCPRow>> {
            if (look == 0)
                return std::nullopt; // a failed read counts as empty
            if (look == 1)
                return QList<TCPRow>{};
            return QList<TCPRow>{serverRow(port, c.localPort, 0)};
        });
        // Three looks have two pauses between them, so at least 2 x 5 = 10 ms must pass. No upper
        // bound is tested, as a busy machine may sleep longer.
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(EngineChannel::connectedToEngine(c.fd, port, std::nullopt).ok);
        EXPECT_GE(timer.elapsed(), 10);
        EXPECT_EQ(late.looks(), 3);
    }
    {
        test::FakeTcpTable never([](int) { return QList<TCPRow>{}; });
        // No matching row leaves the uid empty, which keeps "owner unknown" apart from "owned by
        // somebody else".
        EXPECT_EQ(EngineChannel::connectedToEngine(c.fd, port, std::nullopt), (EngineChannel::OwnerCheck{false, std::nullopt}));
        EXPECT_EQ(never.looks(), 3);
    }
    {
        test::FakeTcpTable atOnce([&](int) { return QList<TCPRow>{serverRow(port, c.localPort, 0)}; });
        EngineChannel::connectedToEngine(c.fd, port, std::nullopt);
        // A match ends the search, so the usual case pays for no pause.
        EXPECT_EQ(atOnce.looks(), 1);
    }
}

TEST(EngineChannelTest, OwnerCheckReadsTheRealTable)
{
    // The stand-in runs as this process's user: the real table must say so.
    test::SimEngine engine;
    Connection c(engine->port());
    const auto check = EngineChannel::connectedToEngine(c.fd, engine->port(), std::nullopt);
    EXPECT_EQ(check.uid, ::getuid());
    // The result depends on who runs the tests: under root the same connection passes.
    EXPECT_EQ(check.ok, ::getuid() == 0);
}

TEST(EngineChannelTest, AStrangerOnThePortHearsNothing)
{
    test::SimEngine engine;
    // get opens its own socket, so its client port can't be known beforehand and a fixed row would
    // not match. The fake therefore starts from the real table and sets the owner.
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 501));
    QList<Refusal> refusals;
    const auto reply = EngineChannel::get(pingUrl(engine->token()), "www.youtube.com", engine->port(), 5, true,
                                          [&](const Refusal& r) { refusals.append(r); });
    EXPECT_EQ(reply, std::nullopt);
    EXPECT_EQ(refusals, QList<Refusal>{Refusal::notRoot(501)});
    ASSERT_TRUE(engine->waitForConnections(1, 5000));
    // One connection that carried zero bytes: the owner is checked before anything is written, so
    // the token in the URL is not sent.
    EXPECT_EQ(engine->received(), QList<QByteArray>{QByteArray()});
    EXPECT_TRUE(engine->requests().isEmpty());
}

TEST(EngineChannelTest, SendsOneGetAndReadsTheAnswer)
{
    test::SimEngine engine;
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
    for (const bool chunked : {false, true}) {
        // The count of one below has to hold for the second round too, so the first round's
        // request must go.
        engine->clearRequests();
        engine->setChunked(chunked);
        const auto reply = EngineChannel::get(pingUrl(engine->token()), "www.youtube.com", engine->port(), 5, true);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, "{\"ok\":true,\"version\":45}");
        ASSERT_EQ(engine->received().size(), 1);
        EXPECT_EQ(engine->received().first(),
                  "GET " + pingUrl(engine->token()).toUtf8()
                      + " HTTP/1.1\r\nHost: www.youtube.com\r\nUser-Agent: Norvale-app\r\nAccept: application/json\r\n"
                        "Connection: close\r\n\r\n");
    }
}

TEST(EngineChannelTest, NothingListeningIsNoConnection)
{
    quint16 port;
    {
        test::SimEngine gone;
        port = gone->port();
    }
    QList<Refusal> refusals;
    EXPECT_EQ(EngineChannel::get(pingUrl("x"), "www.youtube.com", port, 2, false, [&](const Refusal& r) { refusals.append(r); }),
              std::nullopt);
    EXPECT_EQ(refusals, QList<Refusal>{Refusal::noConnection()});
}

TEST(EngineChannelTest, AnswersThatNeverEndOrNeverStopAreDropped)
{
    test::SimEngine engine;
    QList<Refusal> refusals;
    const auto report = [&](const Refusal& r) { refusals.append(r); };

    // Closed before the blank line.
    engine->setRawWriter([](int fd) { ::send(fd, "HTTP/1.1 200 OK\r\n", 17, MSG_NOSIGNAL); });
    // The 17 bytes stop after the status line's own line end, so the blank line that closes the
    // head never arrives.
    EXPECT_EQ(EngineChannel::get(pingUrl("x"), "h", engine->port(), 2, false, report), std::nullopt);
    EXPECT_EQ(refusals.takeLast(), Refusal::badReply());

    // Far more than any engine answer.
    engine->setRawWriter([](int fd) {
        const QByteArray head = "HTTP/1.1 200 OK\r\n\r\n";
        ::send(fd, head.constData(), size_t(head.size()), MSG_NOSIGNAL);
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 6; ++i) {
            // The client hangs up before all 6 MiB are through. MSG_NOSIGNAL turns that into a
            // failed send; otherwise SIGPIPE could end the whole test process.
            if (::send(fd, block.constData(), size_t(block.size()), MSG_NOSIGNAL) <= 0)
                break;
        }
    });
    EXPECT_EQ(EngineChannel::get(pingUrl("x"), "h", engine->port(), 2, false, report), std::nullopt);
    EXPECT_EQ(refusals.takeLast(), Refusal::badReply());

    // A byte every half second never trips the per-wait timeout, but the whole
    // request ends at twice the timeout.
    engine->setRawWriter([](int fd) {
        ::send(fd, "HTTP/1.1 200 OK\r\n\r\n", 19, MSG_NOSIGNAL);
        // Twelve bytes half a second apart take 6 s, well past the 2 s that a timeout of 1 allows.
        for (int i = 0; i < 12; ++i) {
            if (::send(fd, "x", 1, MSG_NOSIGNAL) <= 0)
                break;
            ::usleep(500'000);
        }
    });
    QElapsedTimer timer;
    timer.start();
    const auto trickled = EngineChannel::get(pingUrl("x"), "h", engine->port(), 1, false, report);
    EXPECT_LT(timer.elapsed(), 3500);
    // Running out of time after a complete head is no refusal: the part of the body that came is
    // returned. Bytes sent at 0, 0.5, 1, 1.5 and 2 s make at most 5.
    ASSERT_TRUE(trickled);
    EXPECT_LE(trickled->body.size(), 5);
}
