/*
 * Runs Feedback against a local HTTP stub, a closed port, a fake mail opener and real files in a
 * temporary folder. A submission is checked first, then goes to the mail program when no endpoint
 * is set, or is posted to the server. What the server could not take for now waits in memory and
 * in a JSON queue file, which is read when a Feedback is built and worked off by retryQueued. The
 * tests therefore write the file before make, and compare the queue in memory with the one on disk
 * after each step.
 */
#include "core/support/Feedback.h"
#include "support/Patience.h"

#include "core/base/SaveTrouble.h"
#include "core/crypto/Crypto.h"
#include "support/FakeUrlOpener.h"
#include "support/HttpStub.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace nv;

namespace {

const QString kPath = QStringLiteral("/norvale/feedback");

// Holds the setup apart from the Feedback built on it, so a test can write files or change the
// endpoint first, and can call make again to play a restart on the same folder. With no endpoint,
// submissions go to the mail program.
struct Desk {
    explicit Desk(const QString& endpoint = {})
    {
        Feedback::Setup s;
        s.endpoint = endpoint;
        s.queueFile = dir.filePath("support/feedback-queue.json");
        s.deviceIdFile = dir.filePath("device-id");
        // The line break is part of the case: the engine is reported as "54", without it.
        s.engineVersionFile = dir.write("version", "54\n");
        s.supportAddress = "help@example.org";
        s.appVersion = "1.2.3";
        s.buildNumber = "77";
        s.system = "Debian GNU/Linux 12";
        // Well under the 10 seconds that submit and retry wait, so a request that times out still
        // gets its answer within the wait.
        s.timeoutMs = 3000;
        setup = s;
    }
    Feedback& make()
    {
        // The new Feedback is built, and reads the queue file, before the old one is destroyed. A
        // reference from an earlier make is dead after this line.
        feedback = std::make_unique<Feedback>(setup);
        return *feedback;
    }
    // Turns the callback into a return value by waiting for it. Call make first. If no answer
    // comes, the test is marked failed and a default Answer is returned, so the caller goes on.
    Feedback::Answer submit(Feedback::Kind kind, const QString& domain, const QString& text, const QString& email = {})
    {
        std::optional<Feedback::Answer> answer;
        feedback->submit(kind, domain, text, email, [&](const Feedback::Answer& a) { answer = a; });
        EXPECT_TRUE(nv::test::waitUntil([&] { return answer.has_value(); }, 10000));
        return answer.value_or(Feedback::Answer{});
    }
    QJsonArray queueFile() const
    {
        // Text that is not a JSON array reads as an empty one, so a size of 0 does not prove that
        // the file is gone. Tests that need to know ask QFile::exists.
        return QJsonDocument::fromJson(dir.read("support/feedback-queue.json")).array();
    }
    void retry()
    {
        bool done = false;
        feedback->retryQueued([&] { done = true; });
        EXPECT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    }

    test::TempDir dir;
    Feedback::Setup setup;
    std::unique_ptr<Feedback> feedback;
};

// An item the queue reader accepts, with domain and email left out because they are optional. The
// created time of 1.5 is exact in binary, so it comes back from JSON equal to what went in.
Feedback::Item item(const QString& id)
{
    Feedback::Item i;
    i.id = id;
    i.type = "improvement";
    i.text = "Make it calmer";
    i.app = "1";
    i.build = "1";
    i.engine = "54";
    i.macos = "x";
    i.install = "0123456789abcdef";
    i.created = 1.5;
    return i;
}

// Every post answers 503, so each submit queues its item.
struct HttpStubFor503 {
    HttpStubFor503()
    {
        server.handle(kPath, [](const QByteArray&) { return test::HttpStub::Answer{503, {}}; });
    }
    QString url() { return server.url(kPath); }
    test::HttpStub server;
};

} // namespace

TEST(FeedbackTest, InputIsCheckedBeforeAnythingLeaves)
{
    struct Case {
        Feedback::Kind kind;
        QString domain, text, email;
        bool ok;
        QString message;
    };
    const QString mail = "Opened in your mail program — press Send there.";
    // Length is counted after trimming: "  \n ab \n" is 2 characters and fails, "abc" is 3 and
    // passes. The upper limit is inclusive, so 2000 passes and 2001 does not. A site needs no
    // text, and an email of spaces counts as none.
    const QList<Case> cases{
        {Feedback::Kind::improvement, {}, "ab", {}, false, "Write at least 3 characters."},
        {Feedback::Kind::improvement, {}, "  \n ab \n", {}, false, "Write at least 3 characters."},
        {Feedback::Kind::improvement, {}, "abc", {}, true, mail},
        {Feedback::Kind::site, "not a site", "", {}, false, "Enter a site like example.com."},
        {Feedback::Kind::site, "https://www.Example.com/x", "", {}, true, mail},
        {Feedback::Kind::improvement, {}, QString(2000, 'a'), {}, true, mail},
        {Feedback::Kind::improvement, {}, QString(2001, 'a'), {}, false, "Please keep it under 2000 characters."},
        {Feedback::Kind::improvement, {}, "abc", "me@example", false, "That email address doesn't look right."},
        {Feedback::Kind::improvement, {}, "abc", " me@example.org ", true, mail},
        {Feedback::Kind::improvement, {}, "abc", "   ", true, mail},
    };
    test::FakeUrlOpener opener;
    Desk d;
    d.make();
    for (const Case& c : cases) {
        const Feedback::Answer a = d.submit(c.kind, c.domain, c.text, c.email);
        EXPECT_EQ(a.ok, c.ok) << c.text.left(20).toStdString() << " " << c.email.toStdString();
        EXPECT_EQ(a.message, c.message) << c.text.left(20).toStdString();
    }
    // The five rows marked true: "abc", the site address, the 2000 characters, the padded email
    // and the blank one.
    EXPECT_EQ(opener.opened.size(), 5) << "only accepted items reach the mail program";
    EXPECT_FALSE(QFile::exists(d.setup.queueFile)) << "a build without an address never queues";
}

TEST(FeedbackTest, WithoutAnAddressTheSiteGoesToTheMailProgram)
{
    test::FakeUrlOpener opener;
    Desk d;
    d.make();
    // Nothing on this computer took the mail: it is not called opened.
    opener.succeeds = false;
    const Feedback::Answer unopened = d.submit(Feedback::Kind::site, "WWW.Reddit.com", "It eats my evenings");
    EXPECT_FALSE(unopened.ok);
    EXPECT_EQ(unopened.message, "No mail program opened, so nothing was sent. What you wrote is still here.");
    opener.succeeds = true;
    // Cleared so that the count below covers the second submission alone, whatever the failed one
    // left here.
    opener.opened.clear();
    EXPECT_TRUE(d.submit(Feedback::Kind::site, "WWW.Reddit.com", "It eats my evenings").ok);
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl url = opener.opened[0];
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "help@example.org");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Norvale — block reddit.com for everyone");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith("Site: reddit.com\n\nIt eats my evenings\n\n—\n")) << body.toStdString();
    const QString install = Feedback::installID(d.setup.deviceIdFile);
    EXPECT_TRUE(body.endsWith("app 1.2.3 (77) · engine v54 · Debian GNU/Linux 12 · install " + install)) << body.toStdString();
}

TEST(FeedbackTest, TheInstallIdIsAnAnonymousDigestOfTheDeviceId)
{
    test::TempDir dir;
    const QString missing = dir.filePath("device-id");
    const QString fromUnknown = Feedback::installID(missing);
    // With no device id file the word "unknown" is hashed in its place, so every computer without
    // one shares this install id.
    EXPECT_EQ(fromUnknown, QString::fromLatin1(crypto::sha256("norvale-feedback:unknown").toHex().left(16)));
    const QString made = Feedback::installID(dir.write("device-id", "  DEVICE-42\n"));
    // The id is trimmed before hashing, so spaces or a line break in the file do not change the
    // result. 16 hex digits are the first 8 bytes of the digest.
    EXPECT_EQ(made, QString::fromLatin1(crypto::sha256("norvale-feedback:DEVICE-42").toHex().left(16)));
    EXPECT_EQ(made.size(), 16);
    EXPECT_EQ(made, made.toLower());
    EXPECT_FALSE(made.contains("DEVICE"));
}

TEST(FeedbackTest, TheServersAnswerDecidesWhatThePersonReadsAndWhatWaits)
{
    struct Case {
        int status;
        QByteArray body;
        bool ok;
        QString message;
        int queued;
    };
    // A success shows the server's message, or a standard line when the body is empty. A 4xx is a
    // refusal: it is reported and not queued. A 503 is queued and still counts as ok, because the
    // person has nothing more to do, and the server's own "down" is not shown.
    const QList<Case> cases{
        {201, R"({"message":"Got it, thanks."})", true, "Got it, thanks.", 0},
        {200, "", true, "Thank you — sent.", 0},
        {429, R"({"error":"Slow down."})", false, "Slow down.", 0},
        {404, "<html>nope</html>", false, "The server didn't accept it (HTTP 404).", 0},
        {503, R"({"message":"down"})", true,
         "No connection right now, so it is saved. It is sent by itself within 1 hour of a connection.", 1},
    };
    for (const Case& c : cases) {
        test::HttpStub server;
        server.set(kPath, {c.status, c.body});
        Desk d(server.url(kPath));
        d.make();
        const Feedback::Answer a = d.submit(Feedback::Kind::site, "news.example.org", " because ", "  ");
        EXPECT_EQ(a.ok, c.ok) << c.status;
        EXPECT_EQ(a.message, c.message) << c.status;
        EXPECT_EQ(d.feedback->queued().size(), c.queued) << c.status;
        EXPECT_EQ(d.queueFile().size(), c.queued) << c.status;
        EXPECT_FALSE(d.feedback->sending());

        // One post per submission: the queued 503 is not tried again straight away.
        ASSERT_EQ(server.bodies().size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(server.bodies()[0]).object();
        EXPECT_EQ(sent.value("type").toString(), "site");
        EXPECT_EQ(sent.value("domain").toString(), "news.example.org");
        EXPECT_EQ(sent.value("text").toString(), "because");
        EXPECT_FALSE(sent.contains("email")) << "an address of spaces is left out";
        EXPECT_EQ(sent.value("engine").toString(), "54");
        EXPECT_EQ(sent.value("install").toString().size(), 16);
        const QByteArray head = server.requests()[0];
        EXPECT_TRUE(head.startsWith("POST /norvale/feedback"));
        // Header names are case-insensitive, so the head is lowered before looking for this one.
        EXPECT_TRUE(head.toLower().contains("content-type: application/json"));
        EXPECT_TRUE(head.contains("User-Agent: Norvale/1.2.3"));
    }
}

TEST(FeedbackTest, NoConnectionQueuesTheNewestFiftyAndTheyLoadAgain)
{
    // A port nothing listens on: the request fails in transport.
    quint16 closed = 0;
    {
        // Listening without a port number makes the system pick a free one. The probe closes at
        // the end of the block, which leaves a port that refuses connections.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closed = probe.serverPort();
    }
    Desk d(QStringLiteral("http://127.0.0.1:%1/norvale/feedback").arg(closed));
    QJsonArray fifty;
    // The ids run from "0" to "49", oldest first. The submission below makes 51, so "0" is dropped
    // and "1" becomes the first.
    for (int i = 0; i < Feedback::kMaxQueued; ++i)
        fifty.append(item(QString::number(i)).toJson());
    d.dir.write("support/feedback-queue.json", QJsonDocument(fifty).toJson());
    Feedback& f = d.make();
    ASSERT_EQ(f.queued().size(), 50);

    const Feedback::Answer a = d.submit(Feedback::Kind::improvement, {}, "Fewer pop-ups please");
    EXPECT_TRUE(a.ok);
    ASSERT_EQ(f.queued().size(), 50);
    EXPECT_EQ(f.queued().first().id, "1") << "the oldest went";
    EXPECT_EQ(f.queued().last().text, "Fewer pop-ups please");
    EXPECT_EQ(d.queueFile().size(), 50);
    EXPECT_EQ(item("x"), Feedback::Item::fromJson(item("x").toJson()));
    const QFileDevice::Permissions mode = QFileInfo(d.setup.queueFile).permissions();
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Masks out everything but the group and other bits, which must all be clear.
    EXPECT_EQ(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions()) << "addresses and free text are for the person only";
}

TEST(FeedbackTest, WhatWaitedOfflineIsSentWholeAfterARestart)
{
    // Each up to the limit as a person counts it, however many UTF-16 units it takes.
    const QStringList texts{QStringLiteral("हिं").repeated(1000), QStringLiteral("😀").repeated(1500), QString(2000, u'a')};
    quint16 closed = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closed = probe.serverPort();
    }
    Desk d(QStringLiteral("http://127.0.0.1:%1/norvale/feedback").arg(closed));
    d.make();
    // The Hindi syllable takes three UTF-16 units, so 1000 of them are 3000 units, and 1500 emoji
    // of two units are 3000 as well. Both are over 2000 by units yet accepted, because the limit
    // counts characters as a reader sees them.
    for (const QString& text : texts) {
        const Feedback::Answer a = d.submit(Feedback::Kind::improvement, {}, text);
        EXPECT_TRUE(a.ok);
        EXPECT_TRUE(a.message.startsWith("No connection right now, so it is saved.")) << a.message.toStdString();
    }
    const Feedback::Answer tooLong = d.submit(Feedback::Kind::improvement, {}, QStringLiteral("😀").repeated(2001));
    EXPECT_EQ(tooLong.message, "Please keep it under 2000 characters.");

    // Quit, and start again once the connection is back.
    test::HttpStub server;
    server.handle(kPath, [](const QByteArray&) { return test::HttpStub::Answer{200, {}}; });
    d.setup.endpoint = server.url(kPath);
    // The second Feedback knows only what the first left on disk, so finding 3 items shows that
    // each was saved without a clean shutdown step.
    Feedback& again = d.make();
    ASSERT_EQ(again.queued().size(), 3);
    // The reader must count as submit does. If it counted UTF-16 units, it would take the two long
    // texts for spoilt and the file would be set aside.
    EXPECT_TRUE(QDir(d.dir.filePath("support")).entryList({"feedback-queue.json.unreadable-*"}).isEmpty());
    d.retry();
    QStringList received;
    for (const QByteArray& body : server.bodies())
        received << QJsonDocument::fromJson(body).object().value("text").toString();
    // Both lists are sorted, so this checks that each text arrived once and whole, not in which
    // order.
    QStringList sent = texts;
    sent.sort();
    received.sort();
    EXPECT_EQ(received, sent) << "each once, whole";
    EXPECT_TRUE(again.queued().isEmpty());
}

TEST(FeedbackTest, ASpoiltQueueFileKeepsItsGoodItemsAndIsMovedAsideBeforeTheNextSave)
{
    // The 503 is what forces a save: the new item is queued, and the queue has to be written over
    // the spoilt file.
    HttpStubFor503 server;
    Desk d(server.url());
    const QString file = "support/feedback-queue.json";
    // Four entries, two of them good: the second lacks the required keys and the third is not an
    // object. One bad entry must not cost its neighbours.
    QByteArray text = QJsonDocument(QJsonArray{item("a").toJson(), QJsonObject{{"id", "no-other-keys"}}, 7,
                                               item("b").toJson()})
                          .toJson();
    d.dir.write(file, text);
    Feedback& f = d.make();
    ASSERT_EQ(f.queued().size(), 2);
    EXPECT_EQ(f.queued().first().id, "a");
    EXPECT_EQ(f.queued().last().id, "b");

    EXPECT_TRUE(d.submit(Feedback::Kind::improvement, {}, "A third idea").ok);
    EXPECT_EQ(d.queueFile().size(), 3) << "the good items and the new one";
    const QStringList aside = QDir(d.dir.filePath("support")).entryList({"feedback-queue.json.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(d.dir.read("support/" + aside.first()), text) << "the spoilt file is kept whole";

    // A file that is not a list at all: nothing loads, and it is still not overwritten.
    Desk e(server.url());
    e.dir.write(file, "[{\"id\":");
    EXPECT_TRUE(e.make().queued().isEmpty());
    EXPECT_TRUE(e.submit(Feedback::Kind::improvement, {}, "Fresh start").ok);
    EXPECT_EQ(QDir(e.dir.filePath("support")).entryList({"feedback-queue.json.unreadable-*"}).size(), 1);
    EXPECT_EQ(e.queueFile().size(), 1);
}

// An older copy left the queue and a spoilt copy set aside beside it open to
// others: both are the person's alone once the program starts, with the
// queue there or not.
TEST(FeedbackTest, WhatAnOlderCopyLeftOpenToOthersIsMadePrivateAtStart)
{
    for (const bool queueThere : {true, false}) {
        SCOPED_TRACE(queueThere ? "beside the queue" : "with no queue");
        Desk d;
        QStringList files{d.dir.write("support/feedback-queue.json.unreadable-1767268800", "[{\"id\":")};
        if (queueThere)
            files << d.dir.write("support/feedback-queue.json", QJsonDocument(QJsonArray{item("a").toJson()}).toJson());
        // Opened up explicitly, so the test does not depend on the mode the files were created
        // with.
        for (const QString& f : files)
            ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0644), 0);
        // Building the Feedback is enough to tighten the modes; nothing is submitted or saved
        // here.
        d.make();
        for (const QString& f : files) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0);
            // st_mode also carries the file type, so only the permission bits are compared.
            EXPECT_EQ(st.st_mode & 0777, 0600u) << f.toStdString();
        }
        EXPECT_EQ(d.dir.read("support/feedback-queue.json.unreadable-1767268800"), "[{\"id\":") << "kept as it was";
    }
}

TEST(FeedbackTest, AResendPassDropsWhatWasTakenOrRefusedAndKeepsTheRest)
{
    test::HttpStub server;
    // Each item's answer by its id; the one written during the pass finds no server.
    server.handle(kPath, [](const QByteArray& body) {
        const QString id = QJsonDocument::fromJson(body).object().value("id").toString();
        // 200 and 400 both settle an item, as taken or refused, so "a" and "c" leave the queue.
        // 500, 408 and 429 may pass, so "b", "d" and "e" stay. A 429 is treated differently on a
        // fresh submission, which is refused and not queued.
        const int status = id == "a" ? 200 : id == "b" ? 500 : id == "c" ? 400 : id == "d" ? 408 : id == "e" ? 429 : 502;
        return test::HttpStub::Answer{status, {}};
    });
    Desk d(server.url(kPath));
    d.dir.write("support/feedback-queue.json",
                QJsonDocument(QJsonArray{item("a").toJson(), item("b").toJson(), item("c").toJson(), item("d").toJson(),
                                         item("e").toJson()})
                    .toJson());
    Feedback& f = d.make();

    bool done = false;
    f.retryQueued([&] { done = true; });
    // The pass is under way as soon as retryQueued returns, which is what the second call below
    // runs into.
    EXPECT_TRUE(f.sending());
    int calls = 0;
    f.retryQueued([&] { ++calls; });
    // Checked without waiting: the second call's callback has already run by the time it returns.
    EXPECT_EQ(calls, 1) << "a second pass while one runs returns at once";
    // Submitted during the pass and not delivered: it must outlive the pass.
    std::optional<Feedback::Answer> late;
    f.submit(Feedback::Kind::improvement, {}, "Late idea", {}, [&](const Feedback::Answer& a) { late = a; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return done && late; }, 10000));
    EXPECT_FALSE(f.sending());
    QStringList ids;
    for (const auto& i : f.queued())
        ids << i.id;
    // The late item's id is made by submit and not known here, so it is taken off the end and
    // recognised by its text instead.
    ids.removeLast();
    EXPECT_EQ(ids, QStringList({"b", "d", "e"})) << "server errors, time-outs and too-many-requests wait for the next pass";
    EXPECT_EQ(f.queued().last().text, "Late idea");
    // "b", "d", "e" and the late idea. A pass that wrote back only the items it started with would
    // lose the last one.
    EXPECT_EQ(d.queueFile().size(), 4);

    // Everything taken: the file goes.
    server.handle(kPath, [](const QByteArray&) { return test::HttpStub::Answer{200, {}}; });
    d.retry();
    EXPECT_TRUE(f.queued().isEmpty());
    EXPECT_FALSE(QFile::exists(d.setup.queueFile));
    const qsizetype posts = server.requests().size();
    d.retry();
    // The callback still comes for an empty queue, or the retry above would have failed its wait.
    EXPECT_EQ(server.requests().size(), posts) << "an empty queue sends nothing";
}

// The pass took an item while the disk was full: the file still holds it, and
// it would go out again at the next start. The queue is written once there is room.
TEST(FeedbackTest, AQueueTheFullDiskKeptStaleIsWrittenOnceThereIsRoom)
{
    test::HttpStub server;
    server.handle(kPath, [](const QByteArray& body) {
        return test::HttpStub::Answer{QJsonDocument::fromJson(body).object().value("id") == "a" ? 200 : 500, {}};
    });
    Desk d(server.url(kPath));
    // Set up before the queue file is written, so that the file lies on the small disk. Where the
    // disk cannot be mounted, the test is skipped.
    test::SmallDisk disk(d.dir.filePath("support"));
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    d.dir.write("support/feedback-queue.json", QJsonDocument(QJsonArray{item("a").toJson(), item("b").toJson()}).toJson());
    Feedback& f = d.make();
    // Filled only after make has read both items, so the save at the end of the pass is the write
    // that fails.
    ASSERT_TRUE(disk.fill());
    d.retry();
    // Memory and disk now differ: "a" was taken and is gone from the queue, but the file still
    // lists it.
    ASSERT_EQ(f.queued().size(), 1);
    EXPECT_EQ(d.queueFile().size(), 2) << "the old file stays whole";
    EXPECT_TRUE(SaveTrouble::shared().owes(&f));

    disk.free();
    // Nothing calls the desk here. The overdue write has to happen by itself while the test waits,
    // up to twice the first retry delay.
    EXPECT_TRUE(nv::test::waitUntil([&] { return d.queueFile().size() == 1; }, 2 * SaveTrouble::kFirstRetryMs));
    EXPECT_EQ(d.queueFile()[0].toObject().value("id"), "b");
    EXPECT_FALSE(SaveTrouble::shared().owes(&f));
}

TEST(FeedbackTest, OverlongQueueFieldsSpoilTheirItemAndALongServerLineIsCut)
{
    // Starts from an item that reads well and replaces or adds one key, so that field alone
    // decides the result.
    const auto with = [](const char* key, const QJsonValue& value) {
        QJsonObject o = item("x").toJson();
        o.insert(QLatin1String(key), value);
        return o;
    };
    const struct {
        QJsonObject entry;
        bool reads;
    } cases[] = {
        {with("text", QString(Feedback::kMaxText, u't')), true},
        {with("text", QString(Feedback::kMaxText + 1, u't')), false},
        {with("text", QStringLiteral("😀").repeated(Feedback::kMaxText)), true},
        {with("text", QStringLiteral("😀").repeated(Feedback::kMaxText + 1)), false},
        {with("app", QString(1024, u'a')), true},
        {with("app", QString(1025, u'a')), false},
        {with("domain", QString(100'000, u'd')), false},
        {with("email", QString(2000, u'e')), false},
        {with("created", 1e300), true},
    };
    for (const auto& c : cases) {
        // Works on bytes without a file or a Feedback. Each case holds one entry, so spoilt is the
        // exact opposite of the entry being read.
        const Feedback::QueueRead read = Feedback::readQueue(QJsonDocument(QJsonArray{c.entry}).toJson());
        EXPECT_EQ(read.items.size(), c.reads ? 1 : 0) << QJsonDocument(c.entry).toJson().left(80).constData();
        EXPECT_EQ(read.spoilt, !c.reads);
    }

    const QByteArray answer = QJsonDocument(QJsonObject{{"message", QString(10'000, u'm')}}).toJson();
    // A server line of 10,000 characters is cut to its first 500 before it can reach the person.
    EXPECT_EQ(Feedback::outcomeOf(200, answer, false).message, QString(500, u'm'));
    EXPECT_EQ(Feedback::outcomeOf(422, R"({"error":"Too long"})", false).message, "Too long");
}
