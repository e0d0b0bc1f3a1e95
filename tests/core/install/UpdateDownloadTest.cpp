/*
 * Runs the update download against a local stub server and checks what it reports and what it
 * leaves on disk. A manifest is built from the bytes that ought to arrive, and the server is then
 * told to send the same bytes or something else. `download` carries out one such run and gathers
 * the failure text, the progress and whether the file remains. An empty failure text means
 * success.
 */
#include "support/HttpStub.h"
#include "core/install/UpdateDownload.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

// At 200,003 bytes the body is large enough to be cut short at 1000 or 5000 bytes in the cases
// below.
const QByteArray kRelease = QByteArray(200'000, 'r') + "end";

UpdateManifest manifestFor(const QString& url, const QByteArray& body)
{
    UpdateManifest m;
    m.version = "1.5";
    m.url = QUrl(url);
    // The hash and size describe `body`, whatever the server sends later. That difference is what
    // the failing cases rely on.
    m.sha256 = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    m.size = body.size();
    return m;
}

struct Outcome {
    QString failure;
    QList<double> fractions;
    bool fileKept = false;
};

Outcome download(HttpStub& server, const HttpStub::Answer& answer, UpdateManifest m, int timeoutMs = 1500)
{
    TempDir dir;
    server.set("/rel.tar.gz", answer);
    QNetworkAccessManager net;
    UpdateDownload d(&net);
    // The spy is attached before `start`, so a signal sent early is still recorded.
    QSignalSpy done(&d, &UpdateDownload::finished);
    Outcome run;
    QObject::connect(&d, &UpdateDownload::progress, [&run](double f) { run.fractions << f; });
    d.start(m, dir.filePath("update.tar.gz"), "Norvale/1.4", timeoutMs);
    // The wait is much longer than the default 1500 ms timeout, so a hanging server is ended by
    // the download itself and its message can be checked.
    EXPECT_TRUE(done.wait(8000));
    run.failure = done.value(0).value(0).toString();
    // Looked up here because the temporary folder goes away when this function returns.
    run.fileKept = QFileInfo::exists(dir.filePath("update.tar.gz"));
    return run;
}

} // namespace

TEST(UpdateDownloadTest, AGoodReleaseArrivesWithProgress)
{
    HttpStub server;
    const Outcome run = download(server, {200, kRelease}, manifestFor(server.url("/rel.tar.gz"), kRelease));
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(run.fileKept);
    ASSERT_FALSE(run.fractions.isEmpty());
    EXPECT_DOUBLE_EQ(run.fractions.last(), 1.0);
    EXPECT_FALSE(server.requests().first().contains("NV-Install"));
}

TEST(UpdateDownloadTest, EveryBadDownloadFailsWithOneSentenceAndLeavesNoFile)
{
    HttpStub server;
    const QString url = server.url("/rel.tar.gz");
    QByteArray changed = kRelease;
    // The length stays the same, so the size check cannot notice this change and the hash has to.
    changed[10] = 'x';
    QByteArray longer = kRelease + QByteArray(100'000, 'x');
    // A complete answer of the wrong length is damaged, while one that ends before its announced
    // length is cut off. That is why 1000 bytes and 5000 bytes lead to different messages: the
    // second announces all 200,003.
    const struct {
        const char* what;
        HttpStub::Answer answer;
        UpdateManifest manifest;
        QString failure;
    } cases[] = {
        {"changed byte", {200, changed}, manifestFor(url, kRelease), UpdateDownload::kDamaged},
        {"shorter", {200, kRelease.left(1000)}, manifestFor(url, kRelease), UpdateDownload::kDamaged},
        {"longer than signed", {200, longer}, manifestFor(url, kRelease), UpdateDownload::kDamaged},
        // No length announced: the reading itself stops past the signed size.
        {"longer, no length", {200, longer, false, -2}, manifestFor(url, kRelease), UpdateDownload::kDamaged},
        {"cut off", {200, kRelease.left(5000), false, kRelease.size()}, manifestFor(url, kRelease),
         "The download was cut off before it was complete. Nothing was installed."},
        {"not found", {404, "gone"}, manifestFor(url, kRelease), "The download server answered HTTP 404."},
        {"hangs", {200, {}, true}, manifestFor(url, kRelease), "The download server stopped answering. Nothing was installed."},
    };
    for (const auto& c : cases) {
        const Outcome run = download(server, c.answer, c.manifest);
        EXPECT_EQ(run.failure, c.failure) << c.what;
        EXPECT_FALSE(run.fileKept) << c.what;
    }
}

TEST(UpdateDownloadTest, TheWorkingFolderIsTheOwnersAlone)
{
    const auto folder = UpdateDownload::makeWorkingFolder();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(QFileInfo(*folder).fileName().startsWith("norvale-update-"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // Any single bit for group or others makes the masked value nonzero and fails the check.
    EXPECT_FALSE(QFileInfo(*folder).permissions() & others);
    EXPECT_TRUE(QFileInfo(*folder).permissions() & QFile::WriteOwner);
    // The folder is not under a `TempDir`, so the test has to remove it.
    QDir(*folder).removeRecursively();
}
