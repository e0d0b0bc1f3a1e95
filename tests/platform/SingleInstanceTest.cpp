#include "platform/SingleInstance.h"
#include "support/Patience.h"

#include "core/base/Descriptor.h"
#include "support/LogLines.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QtConcurrent>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

using nv::platform::SingleInstance;

namespace {

// The environment variable as the test found it, once the test ends.
class KeptVariable {
public:
    explicit KeptVariable(const char* name) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    ~KeptVariable()
    {
        if (m_had)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_value;
};


// A claim's place of the test's own while it lives: the folder in place of
// /tmp, which the claim's folder of this user lies in.
class OwnClaim {
public:
    OwnClaim() { qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(m_base.path())); }
    const nv::test::TempDir& base() const { return m_base; }
    QString folder() const { return m_base.filePath(QStringLiteral("norvale-") + QString::number(::getuid())); }

private:
    KeptVariable m_kept{"NORVALE_CLAIM_DIR"};
    nv::test::TempDir m_base;
};

} // namespace

TEST(SingleInstanceTest, ReadsOnlyWellFormedCappedMessages)
{
    const QStringList args{QStringLiteral("norvale://wallet"), QStringLiteral("--login-item")};
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode(args)), args);
    EXPECT_EQ(SingleInstance::decode("[]\n"), QStringList());

    const QByteArray tooMany = SingleInstance::encode(QStringList(SingleInstance::kMaxArguments + 1, QStringLiteral("a")));
    const QByteArray tooLong = SingleInstance::encode({QString(SingleInstance::kMaxArgumentLength + 1, u'x')});
    for (const QByteArray& bad : {QByteArray("[\"a\"]"), QByteArray("{\"a\":1}\n"), QByteArray("[1]\n"),
                                  QByteArray("[\"a\", null]\n"), QByteArray("not json\n"), tooMany, tooLong,
                                  QByteArray(SingleInstance::kMaxMessageBytes + 1, '\n')})
        EXPECT_FALSE(SingleInstance::decode(bad)) << bad.left(40).constData();
}

TEST(SingleInstanceTest, ALaterLaunchHandsItsArgumentsToTheRunningCopy)
{
    const OwnClaim claim;

    {
        // Nobody listens yet: the launch takes the claim, and lets go of it as it ends.
        SingleInstance alone(QStringLiteral("norvale-test"));
        EXPECT_EQ(alone.handOver({QStringLiteral("x")}, 500), SingleInstance::HandOver::noneRunning);
        SingleInstance beside(QStringLiteral("norvale-test"));
        EXPECT_FALSE(beside.listen()) << "a copy beside the claim's holder never listens";
    }
    SingleInstance first(QStringLiteral("norvale-test"));
    EXPECT_TRUE(first.socketPath().startsWith(claim.folder() + u'/'));
    SingleInstance second(QStringLiteral("norvale-test"));
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::received);

    // The later launch blocks, so it runs off this thread while the first copy answers.
    auto handed = QtConcurrent::run([&] { return second.handOver({QStringLiteral("norvale://today")}); });
    ASSERT_TRUE(received.wait(5000));
    handed.waitForFinished();
    EXPECT_EQ(handed.result(), SingleInstance::HandOver::taken);
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList{QStringLiteral("norvale://today")});

    // A malformed message is dropped without a word back and nothing reaches the application.
    auto junk = QtConcurrent::run([path = first.socketPath()] {
        QLocalSocket s;
        s.connectToServer(path);
        s.waitForConnected(nv::test::patient(2000));
        s.write("{\"not\":\"a list\"}\n");
        s.waitForBytesWritten(nv::test::patient(2000));
        s.waitForReadyRead(nv::test::patient(1000));
        return s.readAll();
    });
    ASSERT_TRUE(nv::test::waitUntil([&] { return junk.isFinished(); }, 5000));
    EXPECT_TRUE(junk.result().isEmpty());
    EXPECT_EQ(received.size(), 1);

    // A socket left behind by a copy that died is taken over.
    SingleInstance third(QStringLiteral("norvale-stale"));
    {
        QFile stale(third.socketPath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(third.handOver({}, 500), SingleInstance::HandOver::noneRunning);
    EXPECT_TRUE(third.listen());
}

TEST(SingleInstanceTest, TellsTheUserAtTheOtherEnd)
{
    const OwnClaim claim;
    SingleInstance server(QStringLiteral("norvale-peer"));
    ASSERT_TRUE(server.listen());
    QLocalSocket socket;
    socket.connectToServer(server.socketPath());
    ASSERT_TRUE(socket.waitForConnected(nv::test::patient(2000)));
    EXPECT_EQ(nv::platform::peerUid(socket.socketDescriptor()), uint(::getuid()));
    EXPECT_FALSE(nv::platform::peerUid(-1));
}

TEST(SingleInstanceTest, ThePlacedAskIsAnsweredWithTheShownFamilies)
{
    const OwnClaim claim;
    SingleInstance program(QStringLiteral("norvale-widgets-test"));
    // Nobody listening: no answer at all.
    EXPECT_EQ(SingleInstance::askPlaced(program.socketPath(), 300), std::nullopt);
    ASSERT_TRUE(program.listen());
    QSignalSpy received(&program, &SingleInstance::received);
    const auto ask = [&]() -> std::optional<QStringList> {
        auto asked = QtConcurrent::run([path = program.socketPath()] { return SingleInstance::askPlaced(path, 2000); });
        if (!nv::test::waitUntil([&] { return asked.isFinished(); }, 5000))
            return std::nullopt;
        return asked.result();
    };
    EXPECT_EQ(ask(), QStringList()) << "no one set to answer: nothing placed";
    program.setPlacedAsk([] { return QStringList{QStringLiteral("small"), QStringLiteral("medium")}; });
    EXPECT_EQ(ask(), (QStringList{QStringLiteral("small"), QStringLiteral("medium")}));
    EXPECT_EQ(received.size(), 0) << "the ask is no hand-over";
}

// An address over the caps is refused with a word back, so the launch can say
// why; the running copy goes on taking what fits.
TEST(SingleInstanceTest, AnOverLongAddressIsRefusedAndTheCopyStaysResponsive)
{
    const OwnClaim claim;
    SingleInstance running(QStringLiteral("norvale-long"));
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::received);
    const auto handOver = [&](const QStringList& arguments) {
        auto handed = QtConcurrent::run([&running, arguments] {
            return SingleInstance::handOverTo(running.socketPath(), arguments, 3000);
        });
        EXPECT_TRUE(nv::test::waitUntil([&] { return handed.isFinished(); }, 10000));
        return handed.result();
    };
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"a 70,000-character address", {QStringLiteral("norvale://today#") + QString(70000, u'A')}},
        {"an argument over its cap", {QStringLiteral("--demo") + QString(5000, u'x')}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handOver(c.arguments), SingleInstance::HandOver::tooLong) << c.name;
        EXPECT_EQ(handOver({QStringLiteral("norvale://wallet")}), SingleInstance::HandOver::taken) << c.name;
    }
    EXPECT_EQ(received.size(), 2) << "only what fits reaches the application";
}

// Two copies started together: the one that took the claim is still starting
// (not yet listening); the other waits for it and hands over.
TEST(SingleInstanceTest, ALaunchBesideACopyStillStartingWaitsAndHandsOver)
{
    const OwnClaim claim;
    SingleInstance starting(QStringLiteral("norvale-race"));
    ASSERT_EQ(starting.handOver({}, 500), SingleInstance::HandOver::noneRunning);
    SingleInstance later(QStringLiteral("norvale-race"));
    auto handed = QtConcurrent::run([&later] { return later.handOver({QStringLiteral("norvale://today")}, 5000); });
    QTest::qWait(300);
    EXPECT_FALSE(handed.isFinished()) << "the later launch waits rather than giving up";
    QSignalSpy received(&starting, &SingleInstance::received);
    ASSERT_TRUE(starting.listen());
    ASSERT_TRUE(received.wait(5000));
    handed.waitForFinished();
    EXPECT_EQ(handed.result(), SingleInstance::HandOver::taken);

    // A claim whose holder ended passes to the next launch.
    SingleInstance* gone = new SingleInstance(QStringLiteral("norvale-gone"));
    ASSERT_EQ(gone->handOver({}, 500), SingleInstance::HandOver::noneRunning);
    SingleInstance next(QStringLiteral("norvale-gone"));
    auto nextHanded = QtConcurrent::run([&next] { return next.handOver({}, 5000); });
    QTest::qWait(200);
    delete gone;
    nextHanded.waitForFinished();
    EXPECT_EQ(nextHanded.result(), SingleInstance::HandOver::noneRunning);
    EXPECT_TRUE(next.listen());
}

namespace {

bool isSocket(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

ino_t inodeAt(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// The claim lies in one fixed folder of this user's alone, whatever runtime
// folder or temporary folder the launch's environment names.
TEST(SingleInstanceTest, TheClaimLiesInOneFolderWhateverTheLaunchsEnvironment)
{
    const KeptVariable runtime("XDG_RUNTIME_DIR"), tmp("TMPDIR");
    const QString socket = QStringLiteral("/norvale-private-") + QString::number(::getuid());
    const nv::test::TempDir elsewhere;
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
    {
        const OwnClaim claim;
        const struct {
            const char* name;
            QByteArray runtime, tmp;
        } launches[] = {
            {"a runtime folder of its own", QFile::encodeName(elsewhere.path()), {}},
            {"no runtime folder, a temporary folder of its own", {}, QFile::encodeName(elsewhere.path())},
            {"a relative runtime folder", "run", {}},
        };
        for (const auto& l : launches) {
            SCOPED_TRACE(l.name);
            for (const auto& [name, value] : {std::pair("XDG_RUNTIME_DIR", l.runtime), std::pair("TMPDIR", l.tmp)}) {
                if (value.isEmpty())
                    qunsetenv(name);
                else
                    qputenv(name, value);
            }
            SingleInstance instance(QStringLiteral("norvale-private"));
            EXPECT_EQ(instance.socketPath(), claim.folder() + socket);
            EXPECT_EQ(QFileInfo(claim.folder()).permissions() & 0x0077, 0);
            EXPECT_TRUE(instance.listen());
        }
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("run"))) << "nothing made in the working folder";
    }
}

// Whatever another user, a link or a file holds at the fixed folder's place,
// nothing is made in it or through it and the log says why; the claim then
// lies in a folder only this user can write (the runtime folder, else the
// cache folder), so one copy still runs: a later launch hands over to it. The
// person's own folder there that others may enter is closed to them and used.
TEST(SingleInstanceTest, TheClaimMovesToAFolderOfThisUsersAloneWhenItsPlaceIsTaken)
{
    const KeptVariable runtime("XDG_RUNTIME_DIR"), cache("XDG_CACHE_HOME");
    const QString socket = QStringLiteral("/norvale-private-") + QString::number(::getuid());
    const nv::test::TempDir own;
    ASSERT_EQ(::chmod(QFile::encodeName(own.path()).constData(), 0700), 0);
    const QString runtimeFolder = own.filePath("run"), cacheFolder = own.filePath("cache");
    ASSERT_TRUE(QDir().mkdir(runtimeFolder) && ::chmod(QFile::encodeName(runtimeFolder).constData(), 0700) == 0);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder));
    enum class Lands { fixed, runtime, cache };
    const struct {
        const char* name;
        std::function<bool(const nv::test::TempDir&, const QString&)> plant;
        const char* said;
        Lands lands;
    } cases[] = {
        {"a link to a folder others may enter", [](const nv::test::TempDir& dir, const QString& at) {
             return QDir().mkdir(dir.filePath("open")) && QFile::link(dir.filePath("open"), at);
         }, "(it is a link, never followed)", Lands::runtime},
        {"a link to nowhere", [](const nv::test::TempDir& dir, const QString& at) {
             return QFile::link(dir.filePath("open"), at);
         }, "(it is a link, never followed)", Lands::runtime},
        {"a file", [](const nv::test::TempDir& dir, const QString& at) {
             return !dir.write(QFileInfo(at).fileName(), "not a folder").isEmpty();
         }, "(it is not a folder)", Lands::runtime},
        {"a FIFO", [](const nv::test::TempDir&, const QString& at) {
             return ::mkfifo(QFile::encodeName(at).constData(), 0666) == 0;
         }, "(it is not a folder)", Lands::cache},
        // Only root can make these for another user here.
        {"another user's folder, for them alone", [](const nv::test::TempDir&, const QString& at) {
             return ::geteuid() == 0 && QDir().mkdir(at) && ::chmod(QFile::encodeName(at).constData(), 0700) == 0
                 && ::chown(QFile::encodeName(at).constData(), 65534, 65534) == 0;
         }, "(it belongs to another user, uid 65534)", Lands::runtime},
        {"another user's folder open to all", [](const nv::test::TempDir&, const QString& at) {
             return ::geteuid() == 0 && QDir().mkdir(at) && ::chown(QFile::encodeName(at).constData(), 65534, 65534) == 0
                 && ::chmod(QFile::encodeName(at).constData(), 0777) == 0;
         }, "(it belongs to another user, uid 65534)", Lands::cache},
        {"the person's own folder others may enter", [](const nv::test::TempDir&, const QString& at) {
             return QDir().mkdir(at) && ::chmod(QFile::encodeName(at).constData(), 0755) == 0;
         }, "was open to others (mode 0755); made it 0700", Lands::fixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OwnClaim claim;
        if (!c.plant(claim.base(), claim.folder())) {
            EXPECT_NE(::geteuid(), 0u);
            continue;
        }
        // Without a runtime folder the cache folder takes it.
        if (c.lands == Lands::cache)
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
        const QString folder = c.lands == Lands::fixed ? claim.folder()
            : c.lands == Lands::runtime                ? runtimeFolder + QStringLiteral("/norvale")
                                                       : cacheFolder + QStringLiteral("/norvale-claim");
        const QString expected = folder + socket;
        const nv::test::LogLines log("nv.instance");
        auto running = std::make_unique<SingleInstance>(QStringLiteral("norvale-private"));
        EXPECT_EQ(running->socketPath(), expected);
        ASSERT_TRUE(running->listen());
        EXPECT_EQ(QFileInfo(QFileInfo(expected).path()).permissions() & 0x0077, 0);
        QSignalSpy received(running.get(), &SingleInstance::received);
        auto handed = QtConcurrent::run([] {
            return SingleInstance(QStringLiteral("norvale-private")).handOver({QStringLiteral("norvale://today")}, 5000);
        });
        ASSERT_TRUE(nv::test::waitUntil([&] { return handed.isFinished(); }, 10000));
        EXPECT_EQ(handed.result(), SingleInstance::HandOver::taken);
        EXPECT_EQ(received.count(), 1);
        running.reset();
        if (c.lands != Lands::fixed) {
            EXPECT_TRUE(QDir(claim.base().filePath("open")).isEmpty());
            EXPECT_TRUE(QDir(claim.folder()).isEmpty());
        }
        EXPECT_TRUE(log.lines().join(u'\n').contains(QLatin1String(c.said))) << log.lines().join(u'\n').toStdString();
        QDir(runtimeFolder + QStringLiteral("/norvale")).removeRecursively();
        QDir(cacheFolder).removeRecursively();
    }
}

// A temporary folder with no room for one more folder: the log says so, as
// making the folder said, and the claim lies in the runtime folder.
TEST(SingleInstanceTest, AFullTemporaryFolderSaysSoAndTheClaimMoves)
{
    const KeptVariable runtime("XDG_RUNTIME_DIR"), kept("NORVALE_CLAIM_DIR");
    const nv::test::TempDir own;
    ASSERT_EQ(::chmod(QFile::encodeName(own.path()).constData(), 0700), 0);
    const nv::test::SmallDisk full(own.filePath("tmp"), 64, -1, -1, 1);
    if (!full.mounted())
        GTEST_SKIP() << full.why().toStdString();
    qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(full.folder()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.path()));
    const nv::test::LogLines log("nv.instance");
    SingleInstance instance(QStringLiteral("norvale-private"));
    EXPECT_EQ(instance.socketPath(), own.filePath("norvale/norvale-private-") + QString::number(::getuid()));
    EXPECT_TRUE(instance.listen());
    EXPECT_TRUE(log.lines().join(u'\n').contains(QLatin1String("(it cannot be made: No space left on device)")))
        << log.lines().join(u'\n').toStdString();
}

// A fixed folder whose socket's path would not fit a socket's address gives way too.
TEST(SingleInstanceTest, AClaimPlaceTooLongForASocketGivesWay)
{
    const KeptVariable runtime("XDG_RUNTIME_DIR"), kept("NORVALE_CLAIM_DIR");
    const nv::test::TempDir own;
    ASSERT_EQ(::chmod(QFile::encodeName(own.path()).constData(), 0700), 0);
    const QString deep = own.filePath(QString(100, u'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(deep));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.path()));
    const nv::test::LogLines log("nv.instance");
    SingleInstance instance(QStringLiteral("norvale-private"));
    EXPECT_EQ(instance.socketPath(), own.filePath("norvale/norvale-private-") + QString::number(::getuid()));
    EXPECT_TRUE(instance.listen());
    EXPECT_TRUE(log.lines().join(u'\n').contains(QLatin1String("gives a socket path too long to use")));
}

// A cleaner of old files takes the socket and the lock of the running copy:
// it makes them again, and a later launch hands over to it. A socket that is
// not its own, found where its own was, it leaves alone, also as it ends.
TEST(SingleInstanceTest, ARunningCopyMakesItsClaimAgainButLeavesAnothersSocket)
{
    const OwnClaim claim;
    auto running = std::make_unique<SingleInstance>(QStringLiteral("norvale-again"));
    ASSERT_TRUE(running->listen());
    const QString path = running->socketPath();
    const QString lock = path + QStringLiteral(".lock");

    ASSERT_TRUE(QFile::remove(path) && QFile::remove(lock));
    ASSERT_TRUE(nv::test::waitUntil([&] { return isSocket(path) && QFileInfo::exists(lock); }));
    QSignalSpy received(running.get(), &SingleInstance::received);
    auto handed = QtConcurrent::run([] {
        SingleInstance later(QStringLiteral("norvale-again"));
        return later.handOver({QStringLiteral("norvale://today")});
    });
    ASSERT_TRUE(received.wait(5000));
    handed.waitForFinished();
    EXPECT_EQ(handed.result(), SingleInstance::HandOver::taken);

    ASSERT_TRUE(QFile::remove(path) && QFile::remove(lock));
    nv::Descriptor other(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(other.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const ino_t others = inodeAt(path);
    // The lock comes back first; by then the socket has been looked at too.
    ASSERT_TRUE(nv::test::waitUntil([&] { return QFileInfo::exists(lock); }));
    EXPECT_EQ(inodeAt(path), others);
    running.reset();
    EXPECT_EQ(inodeAt(path), others);
}
