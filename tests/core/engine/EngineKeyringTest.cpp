#include "core/engine/Engine.h"
#include "core/engine/EngineKeyring.h"
#include "platform/FolderWatch.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"

#include <QFile>
#include <QThread>

#include <optional>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Long enough for a file just written to count as settled.
void letFilesSettle()
{
    QThread::msleep(unsigned(2 * FileStamp::kSettleNs / 1'000'000));
}

bool ping()
{
    return Engine::control("ping", {}, "yt", 8).ok;
}

} // namespace

TEST(EngineKeyringTest, TheFilesAreReadAgainOnlyWhenTheirStampChanges)
{
    test::SimEngine engine(45, "first-token-of-the-engine");
    EngineKeyring& keyring = EngineKeyring::shared();
    letFilesSettle();
    ASSERT_TRUE(ping());
    const quint64 reads = keyring.reads();
    ASSERT_TRUE(ping());
    ASSERT_TRUE(ping());
    EXPECT_EQ(keyring.reads(), reads);

    // The engine restarts with a new token of the same length, written over the old file.
    engine->stop();
    sim::EngineSim::Options options;
    options.dir = engine.folder().path();
    options.version = 45;
    options.token = "other-token-of-the-engine";
    sim::EngineSim restarted(options);
    ASSERT_TRUE(restarted.start());
    engine.folder().setPort(restarted.port());
    engine.folder().makeCurrent();
    letFilesSettle();
    EXPECT_TRUE(ping());
    EXPECT_EQ(keyring.reads(), reads + 1);
    ASSERT_EQ(restarted.requests().size(), 1);
    EXPECT_TRUE(restarted.requests().first().sealed);
}

TEST(EngineKeyringTest, ARefusalOrAMissingProofDropsTheCachedKeys)
{
    test::SimEngine engine(45);
    EngineKeyring& keyring = EngineKeyring::shared();
    engine->setReply("limit", "set", {{"ok", false}}, 403);
    letFilesSettle();
    ASSERT_TRUE(ping());

    const std::function<void()> refusals[] = {
        [] {
            const EngineResult result = Engine::control("limit", {{"op", "set"}}, "yt", 8);
            EXPECT_FALSE(result.ok);
            ASSERT_TRUE(result.reply);
            EXPECT_EQ(result.reply->status, 403);
        },
        [&] {
            engine->setProof(sim::EngineSim::Proof::Missing);
            EXPECT_FALSE(ping());
            engine->setProof(sim::EngineSim::Proof::Valid);
        },
    };
    for (const auto& refuse : refusals) {
        const quint64 before = keyring.reads();
        refuse();
        EXPECT_EQ(keyring.reads(), before);
        EXPECT_TRUE(ping());
        EXPECT_EQ(keyring.reads(), before + 1);
    }
}

// The folder's watch tells of a new token at once: the very next request uses
// it, with no wait for the file to settle. A token that is a link is followed
// by its stamp instead, since its target may change out of the folder's sight.
TEST(EngineKeyringTest, ANewTokenIsUsedByTheNextRequestEvenThroughALink)
{
    test::SimEngine engine(45, "first-token-of-the-engine");
    if (!platform::FolderWatch(engine.folder().path(), {}).isValid())
        GTEST_SKIP() << "this system gives no folder watches; the keyring stats the files instead";
    EngineKeyring& keyring = EngineKeyring::shared();
    ASSERT_TRUE(ping());

    test::TempDir elsewhere;
    const QString linkPath = engine.folder().path() + QStringLiteral("/app-token");
    std::optional<sim::EngineSim> restarted;
    const auto restartWith = [&](const char* token) {
        engine->stop();
        restarted.reset();
        sim::EngineSim::Options options;
        options.dir = engine.folder().path();
        options.version = 45;
        options.token = token;
        restarted.emplace(options);
        ASSERT_TRUE(restarted->start());
        engine.folder().setPort(restarted->port());
        engine.folder().makeCurrent();
    };

    restartWith("other-token-of-the-engine");
    quint64 reads = keyring.reads();
    EXPECT_TRUE(ping()) << "no wait: the watch saw the write";
    EXPECT_EQ(keyring.reads(), reads + 1);

    // The token becomes a link to a file in another folder, which then changes.
    const QString target = elsewhere.write("token", "other-token-of-the-engine\n");
    ASSERT_TRUE(QFile::remove(linkPath));
    ASSERT_TRUE(QFile::link(target, linkPath));
    EXPECT_TRUE(ping());
    letFilesSettle();
    ASSERT_TRUE(ping());
    reads = keyring.reads();
    restartWith("third-token-of-the-engine!");
    // The stand-in wrote through the link into the other folder.
    ASSERT_EQ(elsewhere.read("token"), "third-token-of-the-engine!\n");
    letFilesSettle();
    EXPECT_TRUE(ping());
    EXPECT_EQ(keyring.reads(), reads + 1);
}
