/*
 * Checks how ProcTcpTable turns the kernel's TCP table text into TcpRow values. Two tests hand
 * fixed text to parse(), with a flag for IPv6; the others go through read(), against the live
 * table and against a directory that does not exist.
 */
#include "platform/TcpTable.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using nv::platform::ProcTcpTable;
using nv::platform::TcpRow;

namespace {
const QByteArray header = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
} // namespace

TEST(TcpTableTest, ReadsIpv4RowsInHostOrderWithBsdStates)
{
    // Address bytes stand reversed in the text, so 0100007F becomes 0x7f000001, while port 1F90 is
    // plain hex for 8080. State 01 comes out as 4 and 0A as 1; the heading and the garbage line
    // give no row.
    const QByteArray text = header
        + "   0: 0100007F:1F90 0100007F:C350 01 00000000:00000000 00:00000000 00000000     0        0 1 1 0\n"
          "   1: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000   501        0 2 1 0\n"
          "   2: garbage\n";
    const QList<TcpRow> rows = ProcTcpTable::parse(text, false);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (TcpRow{8080, 50000, 0x7f000001, 0x7f000001, true, 4, 0}));
    EXPECT_EQ(rows[1], (TcpRow{22, 0, 0, 0, true, 1, 501}));
}

TEST(TcpTableTest, Ipv6RowsCountAsIpv4OnlyWhenMapped)
{
    // The word FFFF0000 marks the first address as mapped, so its last word is read as 127.0.0.1.
    // The second is ::1, which must give zero addresses and false but keep its ports and uid.
    const QByteArray text = header
        + "   0: 0000000000000000FFFF00000100007F:1F90 0000000000000000FFFF00000100007F:C350 01 00000000:00000000 00:00000000 00000000  1000        0 1\n"
          "   1: 00000000000000000000000001000000:1F90 00000000000000000000000001000000:C351 01 00000000:00000000 00:00000000 00000000   600        0 2\n";
    const QList<TcpRow> rows = ProcTcpTable::parse(text, true);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (TcpRow{8080, 50000, 0x7f000001, 0x7f000001, true, 4, 1000}));
    EXPECT_EQ(rows[1], (TcpRow{8080, 50001, 0, 0, false, 4, 600}));
}

TEST(TcpTableTest, TheRealTableShowsOurOwnListener)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, so the kernel picks a free one and getsockname tells which.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const quint16 port = ntohs(addr.sin_port);

    // Read before the close, since the row lasts only while the socket listens.
    const auto rows = ProcTcpTable().read();
    ::close(fd);
    ASSERT_TRUE(rows.has_value());
    const auto it = std::find_if(rows->begin(), rows->end(), [&](const TcpRow& r) { return r.localPort == port; });
    ASSERT_NE(it, rows->end());
    EXPECT_EQ(it->uid, ::getuid());
    EXPECT_EQ(it->state, 1); // LISTEN
    EXPECT_EQ(it->localAddr, 0x7f000001u);
}

TEST(TcpTableTest, AMissingProcGivesNothing)
{
    EXPECT_EQ(ProcTcpTable(QStringLiteral("/nonexistent")).read(), std::nullopt);
}
