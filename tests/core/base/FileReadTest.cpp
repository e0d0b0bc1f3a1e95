#include "core/base/FileRead.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nv;

TEST(FileReadTest, ReadsWholeFilesUpToTheCap)
{
    test::TempDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray big(200 * 1024, 'x');
    EXPECT_EQ(FileRead::capped(write(QStringLiteral("big"), big), big.size()), big) << "beyond one chunk, at the cap";
    EXPECT_FALSE(FileRead::capped(write(QStringLiteral("over"), big), big.size() - 1));
    EXPECT_EQ(FileRead::capped(write(QStringLiteral("empty"), {}), 10), QByteArray());
    EXPECT_FALSE(FileRead::capped(dir.path() + QStringLiteral("/missing"), 10));
    EXPECT_FALSE(FileRead::capped(dir.path(), 10)) << "a folder is no file";
}
