#include "platform/LoadTables.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

using namespace nv::platform;

namespace {

QList<LoadTables::Table> tables()
{
    QList<LoadTables::Table> all;
    LoadTables::forEach([](const LoadTables::Table& t, void* list) { static_cast<QList<LoadTables::Table>*>(list)->append(t); },
                        &all);
    return all;
}

QByteArray digest(const LoadTables::Table& t)
{
    return QCryptographicHash::hash(QByteArrayView(static_cast<const char*>(t.start), qsizetype(t.bytes)),
                                    QCryptographicHash::Sha256);
}

// How many of the table's whole pages this process has in memory now, read from its own page map.
int residentPages(const LoadTables::Table& t)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(t.start);
    const std::uintptr_t first = (start + page - 1) / page, last = (start + t.bytes) / page;
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || !map.seek(qint64(first * 8)))
        return -1;
    int present = 0;
    for (std::uintptr_t i = first; i < last; ++i) {
        quint64 entry = 0;
        if (map.read(reinterpret_cast<char*>(&entry), 8) != 8)
            return -1;
        present += int(entry >> 63);
    }
    return present;
}

} // namespace

TEST(LoadTablesTest, TheLoadersTablesLeaveMemoryAndReadBackUnchanged)
{
    const QList<LoadTables::Table> before = tables();
    // The test program itself (no name) and the libraries it links, Qt's among them.
    bool own = false, qt = false;
    for (const LoadTables::Table& t : before) {
        own = own || !*t.object;
        qt = qt || QByteArray(t.object).contains("libQt6Core");
    }
    ASSERT_TRUE(own) << "the program's own relocation list was not found";
    ASSERT_TRUE(qt) << "Qt Core's relocation list was not found";

    QList<QByteArray> digests;
    int resident = 0;
    for (const LoadTables::Table& t : before) {
        digests.append(digest(t)); // reading every page makes it resident
        resident += residentPages(t);
    }
    ASSERT_GT(resident, 0) << "the page map shows no page of any table";
    const std::size_t given = LoadTables::release();
    EXPECT_GT(given, 0u);

    for (const LoadTables::Table& t : before)
        EXPECT_EQ(residentPages(t), 0) << (*t.object ? t.object : "the program") << " kept its table's pages";
    // Whatever reads them later finds them as the loader left them.
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(digest(before[i]), digests[i]) << (*before[i].object ? before[i].object : "the program");
    EXPECT_EQ(tables().size(), before.size());

    // A library loaded afterwards still links against them: the icon plugin
    // is loaded only to write this picture.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(QImageWriter(&file, "ico").write(picture)) << "no icon plugin to load";
    file.seek(0);
    const QImage back = QImageReader(&file, "ico").read();
    EXPECT_EQ(back.pixelColor(8, 8), QColor(Qt::red));
}
