/*
 * Checks where the user's own domain list comes from and how its entries are cleaned. Depending on
 * the engine version and the files in its folder, the list is read from one of two text files or
 * fetched from the engine and kept in CustomListCache. The running version and that cache are
 * shared by the whole process, so the fixture resets both around each test. Folder tests call
 * makeCurrent first, so that the Engine functions look into the temporary folder.
 */
#include "core/engine/CustomListCache.h"
#include "core/engine/EngineCustomList.h"
#include "core/engine/RunningEngine.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QFile>

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Every test starts with no running version and an empty cache, and leaves them so.
class EngineCustomListTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Run before as well as after, so state left by other tests in the same process can't steer
    // the choice of file either.
    static void reset()
    {
        RunningEngine::shared().setVersion(std::nullopt);
        CustomListCache::shared().setEntries({});
    }
};

// Keeps only names and their order, for tests that don't care about the until and allow options.
QStringList domains(const QList<Engine::CustomDomain>& list)
{
    QStringList out;
    for (const auto& entry : list)
        out << entry.domain;
    return out;
}

} // namespace

TEST_F(EngineCustomListTest, TheFileFollowsTheRunningVersion)
{
    test::EngineFolder folder;
    folder.makeCurrent();
    const QString old = folder.path() + "/custom-domains.txt";
    const QString data = folder.path() + "/data/custom-domains.txt";

    // No reported version and no data file: the old place.
    EXPECT_EQ(Engine::customListFile(), old);
    folder.dataFile("custom-domains.txt", "new.com\n");
    // With the version unknown, the presence of the data file decides.
    EXPECT_EQ(Engine::customListFile(), data);
    RunningEngine::shared().setVersion(36);
    EXPECT_EQ(Engine::customListFile(), data);
    RunningEngine::shared().setVersion(35);
    // 35 lies just below the boundary: the old place is used although the data file still exists.
    EXPECT_EQ(Engine::customListFile(), old);

    // A symbolic link is not a regular file.
    RunningEngine::shared().setVersion(40);
    folder.remove("data/custom-domains.txt");
    folder.file("elsewhere.txt", "x.com\n");
    // The link's target is an ordinary readable file, so only a test of the path itself, without
    // following the link, can turn it down.
    ASSERT_TRUE(QFile::link(folder.path() + "/elsewhere.txt", data));
    EXPECT_EQ(Engine::customListFile(), old);
}

TEST_F(EngineCustomListTest, WhenTheEngineMustBeAsked)
{
    test::EngineFolder folder;
    folder.makeCurrent();
    folder.file("custom-domains.txt", "a.com\n");

    RunningEngine::shared().setVersion(40);
    // Version 40 is not enough by itself; norvale_filter.py must be in the folder too.
    EXPECT_FALSE(Engine::customListNeedsEngine());
    folder.file("norvale_filter.py", "");
    EXPECT_TRUE(Engine::customListNeedsEngine()); // even with the old file readable

    RunningEngine::shared().setVersion(30);
    // The filter file is still there, so here the version alone gives the answer.
    EXPECT_FALSE(Engine::customListNeedsEngine());

    // No running version: the installed one decides.
    RunningEngine::shared().setVersion(std::nullopt);
    folder.version("36");
    EXPECT_TRUE(Engine::customListNeedsEngine());
    folder.version("35");
    EXPECT_FALSE(Engine::customListNeedsEngine());
}

TEST_F(EngineCustomListTest, ReadsTheFileInOrder)
{
    test::EngineFolder folder;
    folder.makeCurrent();
    EXPECT_TRUE(Engine::customDomains().isEmpty());

    folder.file("custom-domains.txt", "# my list\n\nb.com allow=5\n  \nA.com until=1767225600\n#c.com\nd.com\n");
    // Comment and blank lines are dropped, options after the name are cut off, and A.com comes
    // back in lower case.
    EXPECT_EQ(domains(Engine::customDomains()), (QStringList{"b.com", "a.com", "d.com"}));

    // Not UTF-8: nothing rather than garbage.
    folder.file("custom-domains.txt", QByteArray("a.com\n\xff\xfe.com\n"));
    // One bad byte sequence discards the whole file, including the a.com line that would read
    // well.
    EXPECT_TRUE(Engine::customDomains().isEmpty());
}

TEST_F(EngineCustomListTest, NewerEnginesAreAskedAndTheAnswerIsKept)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    engine.folder().file("norvale_filter.py", "");
    // A decoy: if stale.com ever turns up below, the file was read where the engine should have
    // been asked.
    engine.folder().file("custom-domains.txt", "stale.com\n");
    RunningEngine::shared().setVersion(40);

    features.setCustomEntries(QJsonDocument::fromJson(
        R"([{"domain": "one.com", "until": 1767225600, "allow": 10}, {"domain": "bad one"}, {"domain": "two.com"}])").array());
    EXPECT_TRUE(Engine::customDomains().isEmpty()); // nothing fetched yet, and the file is not used

    const auto fetched = Engine::fetchCustomDomains();
    ASSERT_TRUE(fetched);
    // An entry that is no domain is left out by itself and doesn't spoil the rest of the answer.
    EXPECT_EQ(domains(*fetched), (QStringList{"one.com", "two.com"}));
    EXPECT_EQ(fetched->first().allowPerDay, 10);
    EXPECT_EQ(Engine::customDomains(), *fetched);

    const auto requests = engine->requests();
    // customDomains was called before and after the fetch, yet there is one request: it answers
    // from the cache and never asks the engine itself.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].action, "custom");
    EXPECT_EQ(requests[0].op, "list");
    EXPECT_EQ(requests[0].host, "www.youtube.com");

    // A refusal or an answer without entries keeps the last list.
    engine->setReply("custom", "list", {{"ok", true}, {"entries", "none"}});
    EXPECT_FALSE(Engine::fetchCustomDomains());
    engine->setReply("custom", "list", {{"ok", false}, {"error", "busy"}});
    EXPECT_FALSE(Engine::fetchCustomDomains());
    EXPECT_EQ(domains(Engine::customDomains()), (QStringList{"one.com", "two.com"}));

    // An empty list is a list.
    engine->setReply("custom", "list", {{"ok", true}, {"entries", QJsonArray()}});
    const auto empty = Engine::fetchCustomDomains();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    // A fetched empty list replaces the two cached names, unlike the failed fetches above, so
    // removing the last domain takes effect.
    EXPECT_TRUE(Engine::customDomains().isEmpty());
}

TEST_F(EngineCustomListTest, AnEngineBelow36DoesNotKnowTheList)
{
    test::SimEngine engine(35);
    sim::FeatureEngine features(engine.sim());
    features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "one.com"}}});
    EXPECT_FALSE(Engine::fetchCustomDomains());
}

TEST_F(EngineCustomListTest, NormalizesWhatWasTyped)
{
    const struct {
        QString typed;
        std::optional<QString> domain;
    } cases[] = {
        {" HTTPS://WWW.Example.com:8443/path?q=1#top ", "example.com"},
        {"user:secret@example.com", "example.com"},
        {"https://me@Example.com/", "example.com"},
        {"example.com.", "example.com"},
        {"example.com...", "example.com"},
        {"localhost", std::nullopt},
        {"xn--80ak6aa92e.com", "xn--80ak6aa92e.com"},
        {"exa_mple.com", std::nullopt},
        {"www.www.example.com", "www.example.com"},
        {"example.com?x=1", "example.com"},
        {"example.com#frag", "example.com"},
        {"sub.example.co.uk/a/b", "sub.example.co.uk"},
        {"\tnews.example.org\n", "news.example.org"},
        {"example.c0m", std::nullopt},
        {"example.c", std::nullopt},
        {"", std::nullopt},
        {"://", std::nullopt},
        {"1.2.3.4", std::nullopt},
        // A line feed left inside by the cuts is no part of a domain.
        {"example.com\n/x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::normalizeDomain(c.typed), c.domain) << c.typed.toStdString();
}
