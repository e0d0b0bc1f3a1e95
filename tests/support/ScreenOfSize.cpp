/*
 * Runs the current test again in a child process whose offscreen platform has one screen of the
 * wanted size, because Qt sets its platform up once, at application start. The size also travels
 * in an environment variable, which givenScreen() reads, so the test can tell the rerun from the
 * first run.
 */
#include "support/ScreenOfSize.h"
#include "Patience.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv::test {

namespace {
const char* const kGiven = "NV_TEST_SCREEN";
} // namespace

std::optional<QSize> givenScreen()
{
    // An unset variable splits into one empty part and gives nothing; "800x600" gives two parts
    // and a size.
    const QStringList wh = qEnvironmentVariable(kGiven).split(u'x');
    if (wh.size() != 2)
        return std::nullopt;
    return QSize(wh[0].toInt(), wh[1].toInt());
}

Rerun rerunOnScreen(QSize size)
{
    Rerun out;
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QJsonObject screen{{"name", "small"}, {"x", 0}, {"y", 0}, {"width", size.width()}, {"height", size.height()},
                       {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}};
    QFile file(config);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson()) < 0) {
        out.output = QStringLiteral("could not write ") + config;
        return out;
    }
    // Closing flushes the file, so the child reads it whole.
    file.close();
    // This is null outside a running test, so call it only from within one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QString::fromLatin1(kGiven), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test->test_suite_name()),
                                                             QLatin1String(test->name()))});
    const bool ended = child.waitForFinished(nv::test::patient(240000));
    out.output = QString::fromLocal8Bit(child.readAll());
    // Exit code 0 is not enough: a skipped test or a filter that matches nothing also exits with
    // 0, but then the summary counts 0 tests passed.
    out.passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                 && out.output.contains(QStringLiteral("[  PASSED  ] 1 test"));
    return out;
}

} // namespace nv::test
