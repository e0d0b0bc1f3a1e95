// The tests run under gtest: a Qt Test check (QVERIFY, QCOMPARE, QTRY_*) that
// fails there only returns from the test, which gtest then counts as passed.
#include "support/TestFolders.h"
#include "support/Patience.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

TEST(TestSourcesTest, NoTestChecksWithQtTestsMacros)
{
    const QRegularExpression qtCheck(QStringLiteral(R"(\b(QVERIFY|QCOMPARE|QTRY_[A-Z_]+|QFAIL|QSKIP|QEXPECT_FAIL)\s*\()"));
    QStringList found;
    int read = 0;
    QDirIterator it(nv::TestFolders::source(QStringLiteral("tests")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(qtCheck))
                found << QStringLiteral("%1:%2: %3").arg(it.fileName()).arg(i + 1).arg(lines[i].trimmed());
    }
    EXPECT_GT(read, 0) << "the tests' sources were not found";
    EXPECT_EQ(found.join(u'\n').toStdString(), "")
        << "use EXPECT_*/ASSERT_* and ASSERT_TRUE(nv::test::waitUntil(...)) instead";
}
