#include "core/base/Prefs.h"
#include "core/today/NVReopenBrowsers.h"
#include "platform/RunningApps.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::NVReopenBrowsers;

namespace {

const QDateTime T = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

Running at(const char* id, std::optional<qint64> secondsFromT)
{
    return {QString::fromLatin1(id), secondsFromT ? std::optional<QDateTime>(T.addSecs(*secondsFromT)) : std::nullopt};
}

} // namespace

TEST(NVReopenBrowsersTest, OffersBrowsersStartedBeforeTheMomentInTheTablesOrder)
{
    // Firefox and Chrome from before; a browser outside the table never counts.
    const QList<Running> running{at("org.mozilla.firefox", -60), at("com.example.Other", -60),
                                 at("com.google.Chrome", -5), at("com.brave.Browser", +5)};
    EXPECT_EQ(atInstall(running, T), QStringList({"com.google.Chrome", "org.mozilla.firefox"}));
    // No launch moment counts as before any moment.
    EXPECT_EQ(atInstall({at("com.vivaldi.Vivaldi", std::nullopt)}, T), QStringList({"com.vivaldi.Vivaldi"}));

    const QStringList pending{"com.google.Chrome", "org.mozilla.firefox", "com.example.Gone"};
    // Chrome has an old and a new instance: still pending. Firefox was started again.
    const QList<Running> now{at("com.google.Chrome", +30), at("com.google.Chrome", -30), at("org.mozilla.firefox", +30)};
    EXPECT_EQ(stillToReopen(pending, now, T), QStringList({"com.google.Chrome"}));

    EXPECT_EQ(name(QStringLiteral("org.mozilla.firefox")), u"Firefox");
    EXPECT_EQ(name(QStringLiteral("com.example.Other")), u"com.example.Other");
    // Arc has no Linux build, so it is never offered here.
    EXPECT_EQ(name(QStringLiteral("company.thebrowser.Browser")), u"company.thebrowser.Browser");
}

namespace {

// Two small "browsers" the test starts: one quits on SIGTERM, one ignores it.
// Their program names carry this test's process id, so a suite running beside
// this one neither finds nor kills them.
struct FakeBrowsers {
    const QString fakeName = QStringLiteral("nvfb%1").arg(QCoreApplication::applicationPid());
    const QString stubbornName = QStringLiteral("nvst%1").arg(QCoreApplication::applicationPid());
    test::TempDir dir;
    platform::ProcRunningApps apps{QStringLiteral("/proc"), {dir.filePath(QStringLiteral("applications"))}};
    QList<QProcess*> started;

    FakeBrowsers()
    {
        program(fakeName, "trap 'exit 0' TERM");
        program(stubbornName, "trap '' TERM");
        platform::RunningApps::setShared(&apps);
        useTable({{QStringLiteral("org.example.fake"), QStringLiteral("Fake"), {fakeName}, {fakeName + ".desktop"}},
                  {QStringLiteral("org.example.stubborn"), QStringLiteral("Stubborn"), {stubbornName},
                   {stubbornName + ".desktop"}}});
    }
    ~FakeBrowsers()
    {
        for (const auto& p : apps.list())
            if (p.name == fakeName || p.name == stubbornName)
                ::kill(pid_t(p.pid), SIGKILL);
        for (QProcess* p : started) {
            p->waitForFinished(2000);
            delete p;
        }
        useTable({});
        platform::RunningApps::setShared(nullptr);
    }
    void program(const QString& name, const char* trap)
    {
        const QString path = dir.write(name, QByteArray("#!/bin/sh\n") + trap + "\nwhile :; do sleep 0.05; done\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        dir.write(QStringLiteral("applications/%1.desktop").arg(name),
                  "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + path.toUtf8() + " %U\n");
    }
    void start(const QString& name)
    {
        auto* p = new QProcess;
        p->start(dir.filePath(name), {});
        ASSERT_TRUE(p->waitForStarted());
        started << p;
    }
    int instances(const QString& id) const
    {
        int n = 0;
        for (const Running& r : runningNow())
            n += r.id == id;
        return n;
    }
    QList<Running> of(const QString& id) const
    {
        QList<Running> out;
        for (const Running& r : runningNow())
            if (r.id == id)
                out << r;
        return out;
    }
};

} // namespace

TEST(NVReopenBrowsersTest, ARealBrowserProcessIsFoundAskedToQuitAndStartedAgain)
{
    FakeBrowsers fake;
    fake.start(fake.fakeName);
    fake.start(fake.stubbornName);
    const QString fakeId = QStringLiteral("org.example.fake"), stubbornId = QStringLiteral("org.example.stubborn");
    ASSERT_TRUE(nv::test::waitUntil([&] { return fake.instances(fakeId) == 1 && fake.instances(stubbornId) == 1; }, 5000));
    QTest::qWait(50);

    // The setup finishes now: both ran from before.
    const QDateTime since = QDateTime::currentDateTimeUtc();
    noteInstall(since);
    EXPECT_EQ(Prefs::shared().list(kPendingKey), QJsonArray({fakeId, stubbornId}));
    const auto first = next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, fakeId);
    EXPECT_EQ(first->second, u"Fake");

    // Asked to quit, it goes, and its desktop entry starts it again.
    reopen(fakeId, {80, 50});
    ASSERT_TRUE(nv::test::waitUntil(
        [&] {
            const auto now = fake.of(fakeId);
            return now.size() == 1 && now.first().launched && *now.first().launched > since;
        },
        10000));
    // Restarted, it drops out of the offer, and the stored list follows.
    const auto second = next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->first, stubbornId);
    EXPECT_EQ(Prefs::shared().list(kPendingKey), QJsonArray({stubbornId}));

    // One that will not quit within the wait is never started a second time.
    reopen(stubbornId, {4, 50});
    QTest::qWait(600);
    EXPECT_EQ(fake.instances(stubbornId), 1);
    EXPECT_EQ(next()->first, stubbornId);

    // Quit by hand: gone from the offer, the keys stay with an empty list.
    for (const auto& p : fake.apps.list())
        if (p.name == fake.stubbornName)
            ::kill(pid_t(p.pid), SIGKILL);
    ASSERT_TRUE(nv::test::waitUntil([&] { return fake.instances(stubbornId) == 0; }, 5000));
    EXPECT_FALSE(next());
    EXPECT_EQ(Prefs::shared().list(kPendingKey), QJsonArray());
    EXPECT_TRUE(Prefs::shared().contains(kSinceKey));

    // Nothing running of that browser: nothing happens.
    reopen(stubbornId, {4, 50});
    QTest::qWait(300);
    EXPECT_EQ(fake.instances(stubbornId), 0);
}
