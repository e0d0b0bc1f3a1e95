// The tests' own X display keeps what programs leave on it when they end: a
// display that started afresh whenever its last program left would drop a
// window manager that reached it meanwhile.
#include "XServer.h"
#include "support/Patience.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

using nv::test::XServer;

namespace {

QProcessEnvironment on(const XServer& x)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    return env;
}

QByteArray xprop(const XServer& x, const QStringList& arguments)
{
    QProcess p;
    p.setProcessEnvironment(on(x));
    p.start(QStringLiteral("xprop"), arguments);
    return p.waitForFinished(nv::test::patient(10000)) ? p.readAllStandardOutput() : QByteArray();
}

} // namespace

TEST(XServerTest, WhatAProgramLeftOnTheDisplayStaysAfterItEnds)
{
    if (!XServer::available() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs Xvfb, xdotool and xprop";
    XServer x;
    ASSERT_TRUE(x.started());
    // The only program on the display marks it and leaves.
    xprop(x, {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("NV_MARK"), QStringLiteral("8s"),
              QStringLiteral("-set"), QStringLiteral("NV_MARK"), QStringLiteral("here")});
    EXPECT_TRUE(xprop(x, {QStringLiteral("-root"), QStringLiteral("NV_MARK")}).contains("\"here\""));
}
